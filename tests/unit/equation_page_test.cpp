// The page 输入方程 as a model, with solvers of the test's own: the history that ↑ and ↓ recall,
// the solve that a later one supersedes or a cancel stops, what the page keeps of its last solve
// and of a text it cannot read.

#include "app/model/equation_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tamrix {
namespace {

TEST(EquationHistory, RecallsLikeAShell) {
  EquationHistory history;
  EXPECT_EQ(history.Older("x"), std::nullopt);  // nothing solved yet
  EXPECT_EQ(history.Newer(), std::nullopt);
  history.Add("x = 1");
  history.Add("x = 2");
  history.Add("x = 2");  // not twice in a row
  history.Add("x = 3");
  EXPECT_EQ(history.Entries(), (std::vector<std::string>{"x = 1", "x = 2", "x = 3"}));

  // ↑ from what is being typed, to the oldest and no further; ↓ back to what was being typed.
  struct Key {
    bool up;
    std::optional<std::string> shown;
  };
  const std::vector<Key> keys = {{true, "x = 3"},      {true, "x = 2"},       {true, "x = 1"},
                                 {true, std::nullopt}, {false, "x = 2"},      {false, "x = 3"},
                                 {false, "2x ="},      {false, std::nullopt}, {true, "x = 3"}};
  bool first = true;
  for (const Key& key : keys) {
    // The field's text at the first ↑ is kept; later texts are the recalled entries.
    const std::optional<std::string> shown =
        key.up ? history.Older(first ? "2x =" : "ignored") : history.Newer();
    first = false;
    EXPECT_EQ(shown, key.shown);
  }
  // A solve starts the recall afresh from the new text, forgetting what was being typed.
  history.Add("x = 1");
  EXPECT_EQ(history.Older("y"), "x = 1");
  EXPECT_EQ(history.Newer(), "y");
  EXPECT_EQ(history.Entries().size(), 4u);
}

EquationSolution Solution(std::string_view text, std::string kind) {
  EquationSolution solution;
  solution.text = text;
  solution.kind = std::move(kind);
  return solution;
}

TEST(EquationPage, ShowsOnlyTheSolveRequestedLast) {
  EquationPage page;
  EXPECT_EQ(page.Prepare("x = 1"), nullptr);  // no solver: nothing to run
  EXPECT_TRUE(page.History().Entries().empty());
  int solved = 0;
  page.SetSolver([&solved](std::string_view text) {
    ++solved;
    return Solution(text, "linear");
  });
  EXPECT_EQ(page.Last(), nullptr);

  const auto first = page.Prepare("x = 1");
  const auto second = page.Prepare("x = 2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(page.Solving(), "x = 2");
  first->Run(CancelToken());
  second->Run(CancelToken());
  EXPECT_EQ(solved, 2);
  EXPECT_FALSE(page.Show(*first));  // superseded
  EXPECT_EQ(page.Last(), nullptr);
  EXPECT_TRUE(page.Show(*second));
  EXPECT_EQ(page.Last()->text, "x = 2");
  EXPECT_EQ(page.Solving(), std::nullopt);
  EXPECT_EQ(page.History().Entries(), (std::vector<std::string>{"x = 1", "x = 2"}));
}

TEST(EquationPage, ACancelledSolveShowsNothing) {
  EquationPage page;
  CancelToken token;
  page.SetSolver([&token](std::string_view text) {
    token.Cancel();  // cancelled while it computes, as the next 求解 does
    StopIfCancelled();
    return Solution(text, "linear");
  });
  const auto solve = page.Prepare("x = 1");
  solve->Run(token);
  EXPECT_TRUE(solve->WasCancelled());
  EXPECT_FALSE(page.Show(*solve));
  EXPECT_EQ(page.Last(), nullptr);
}

TEST(EquationPage, KeepsAFaultyTextWithItsFaultAndShowsNoGraph) {
  EquationPage page;
  page.SetSolver([](std::string_view text) {
    EquationSolution solution = Solution(text, "error");
    solution.message = "第 3 个字符“#”无法识别";
    solution.fault = EquationFault{2, 1};
    return solution;
  });
  const auto solve = page.Prepare("x+#=1");
  solve->Run(CancelToken());
  ASSERT_TRUE(page.Show(*solve));
  const EquationSolution& last = *page.Last();
  EXPECT_EQ(last.text, "x+#=1");
  EXPECT_EQ(last.message, "第 3 个字符“#”无法识别");
  ASSERT_TRUE(last.fault.has_value());
  EXPECT_EQ(last.fault->position, 2u);
  EXPECT_EQ(page.ShownGraph().graph, nullptr);
  // Recalled to be corrected.
  EXPECT_EQ(page.History().Older(""), "x+#=1");
}

TEST(EquationPage, EachSolveIsANewGraph) {
  EquationPage page;
  page.SetSolver([](std::string_view text) {
    EquationSolution solution = Solution(text, "linear");
    solution.graph.curves.push_back({});
    return solution;
  });
  std::vector<unsigned long> builds;
  for (const char* text : {"x = 1", "x = 1"}) {
    const auto solve = page.Prepare(text);
    solve->Run(CancelToken());
    ASSERT_TRUE(page.Show(*solve));
    const GraphBook::Shown shown = page.ShownGraph();
    ASSERT_EQ(shown.graph, &page.Last()->graph);
    builds.push_back(shown.build);
  }
  EXPECT_NE(builds[0], builds[1]);
}

// A number line has no curve, and is shown all the same.
TEST(EquationPage, ShowsANumberLine) {
  EquationPage page;
  page.SetSolver([](std::string_view text) {
    EquationSolution solution = Solution(text, "inequality");
    solution.graph.kind = Graph::Kind::NumberLine;
    return solution;
  });
  const auto solve = page.Prepare("x > 1");
  solve->Run(CancelToken());
  ASSERT_TRUE(page.Show(*solve));
  EXPECT_EQ(page.ShownGraph().graph, &page.Last()->graph);
}

}  // namespace
}  // namespace tamrix
