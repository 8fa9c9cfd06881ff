// The builds of the worked steps and graphs that run apart from the model's thread: prepared from
// the panel's last solve, run anywhere, and kept only while that solve is still the panel's last.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/graph.h"
#include "app/model/worked_steps.h"
#include "recording_presenter.h"
#include "solvers/press/panel_handlers.h"

namespace tamrix {
namespace {

using testing::FormFixture;

constexpr StepsPanel kLinear = StepsPanel::Linear;

void SolveLinear(FrmMain& form, const std::string& constant) {
  form.SetText(Field::Text1, "2");
  form.SetText(Field::Text2, constant);
  form.Click(Button::Command1);
}

TEST(WorkedBuilds, NothingToBuildBeforeASolveAndOnceBuilt) {
  FormFixture f;
  FrmMain& form = f.form;
  ASSERT_NE(form.Steps().Built(kLinear), nullptr);
  EXPECT_TRUE(form.Steps().Built(kLinear)->lines.empty());
  EXPECT_EQ(form.Steps().PrepareBuild(kLinear), nullptr);
  EXPECT_EQ(form.Graphs().Built(kLinear, form.Steps())->graph, nullptr);
  EXPECT_EQ(form.Graphs().PrepareBuild(kLinear, form.Steps()), nullptr);
  SolveLinear(form, "-4");
  EXPECT_EQ(form.Steps().Built(kLinear), nullptr);
  EXPECT_FALSE(form.Graphs().Built(kLinear, form.Steps()));
  const std::shared_ptr<StepsBuild> steps = form.Steps().PrepareBuild(kLinear);
  const std::shared_ptr<GraphBuild> graph = form.Graphs().PrepareBuild(kLinear, form.Steps());
  ASSERT_NE(steps, nullptr);
  ASSERT_NE(graph, nullptr);
  // Not run: nothing to keep.
  EXPECT_FALSE(form.Steps().Keep(*steps));
  EXPECT_FALSE(form.Graphs().Keep(*graph, form.Steps()));
  steps->Run();
  graph->Run();
  EXPECT_TRUE(form.Steps().Keep(*steps));
  EXPECT_TRUE(form.Graphs().Keep(*graph, form.Steps()));
  EXPECT_EQ(form.Steps().Built(kLinear)->lines.front(), "2X − 4 = 0");
  EXPECT_EQ(form.Graphs().Built(kLinear, form.Steps())->graph->points.at(0).x_nearest, 2);
  EXPECT_EQ(form.Steps().PrepareBuild(kLinear), nullptr);
  EXPECT_EQ(form.Graphs().PrepareBuild(kLinear, form.Steps()), nullptr);
}

// What happens between a build's preparing and its keeping, and what the page then has.
struct Between {
  const char* name;
  void (*change)(FrmMain& form);
  // The first line of the steps kept, or empty for none.
  std::string steps;
};

TEST(WorkedBuilds, ABuildOfASolveSinceReplacedIsNotKept) {
  const Between cases[] = {
      {"nothing", [](FrmMain&) {}, "2X − 4 = 0"},
      {"solved again", [](FrmMain& form) { SolveLinear(form, "-6"); }, ""},
      {"Reset", [](FrmMain& form) { form.Click(MenuItem::mnuFileNew); }, ""},
      {"another panel solved", [](FrmMain& form) { form.Click(Button::Command3); }, "2X − 4 = 0"},
  };
  for (const Between& c : cases) {
    SCOPED_TRACE(c.name);
    FormFixture f;
    FrmMain& form = f.form;
    SolveLinear(form, "-4");
    const std::shared_ptr<StepsBuild> steps = form.Steps().PrepareBuild(kLinear);
    const std::shared_ptr<GraphBuild> graph = form.Graphs().PrepareBuild(kLinear, form.Steps());
    c.change(form);
    steps->Run();
    graph->Run();
    const bool current = !c.steps.empty();
    EXPECT_EQ(form.Steps().Current(*steps), current);
    EXPECT_EQ(form.Steps().Keep(*steps), current);
    EXPECT_EQ(form.Graphs().Keep(*graph, form.Steps()), current);
    if (current) {
      EXPECT_EQ(form.Steps().Built(kLinear)->lines.front(), c.steps);
    } else {
      // Still to be built for the solve that replaced it, or nothing after Reset.
      const WorkedSteps* built = form.Steps().Built(kLinear);
      EXPECT_TRUE(built == nullptr || built->lines.empty());
      const std::optional<GraphBook::Shown> shown = form.Graphs().Built(kLinear, form.Steps());
      EXPECT_TRUE(!shown || shown->graph == nullptr);
    }
  }
}

}  // namespace
}  // namespace tamrix
