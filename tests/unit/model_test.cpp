// frmMain as a model: its design state, its operations and the menu commands' effects.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/model/menu_commands.h"
#include "app/model/press_job.h"
#include "recording_presenter.h"
#include "threads/interruption.h"

namespace tamrix::testing {
namespace {

// A press as the window makes it: prepared, run on a copy and applied.
void PressApart(FrmMain& form, Button button) {
  const std::unique_ptr<PressJob> job = PressJob::Prepare(form, button);
  job->Run(CancelToken());
  job->Apply(form);
}

TEST(FrmMainDesignState, FieldsButtonsAndSurface) {
  FormFixture f;
  for (Field field : kCoefficientFields) EXPECT_EQ(f.form.Text(field), "") << Name(field);
  for (Field field : kResultFields) EXPECT_EQ(f.form.Text(field), "0") << Name(field);
  for (Button button : {Button::Command1, Button::Command2, Button::Command3, Button::Command4})
    EXPECT_TRUE(f.form.Enabled(button)) << Name(button);
  for (Button button : kCheckButtons) EXPECT_FALSE(f.form.Enabled(button)) << Name(button);
  for (Field field : kResultFields) EXPECT_EQ(f.form.Description(field), "") << Name(field);
  EXPECT_TRUE(f.form.PrintedLines().empty());
}

TEST(FrmMainControls, NamesAreTheDesignNamesBothWays) {
  for (int number = 1; number <= kFieldCount; ++number) {
    const auto field = static_cast<Field>(number);
    EXPECT_EQ(Name(field), "Text" + std::to_string(number));
    EXPECT_EQ(ValueIn(kFieldNames, Name(field)), field);
  }
  for (int number = 1; number <= kButtonCount; ++number) {
    const auto button = static_cast<Button>(number);
    EXPECT_EQ(Name(button), "Command" + std::to_string(number));
    EXPECT_EQ(ValueIn(kButtonNames, Name(button)), button);
  }
  EXPECT_EQ(ValueIn(kMenuItemNames, "mnuFileExit"), MenuItem::mnuFileExit);
  EXPECT_EQ(Name(MenuItem::mnuHelpAbout), "mnuHelpAbout");
  EXPECT_EQ(ValueIn(kFieldNames, "Text27"), std::nullopt);
  EXPECT_EQ(ValueIn(kButtonNames, "Text1"), std::nullopt);
}

TEST(FrmMainOperations, DisabledButtonRaisesNoClick) {
  FormFixture f;
  f.Type(Field::Text1, "0");
  EXPECT_TRUE(f.Press(Button::Command6).empty());  // disabled at start
  EXPECT_EQ(f.Press(Button::Command1), std::vector{Plain("一次项系数不能为0！")});
  EXPECT_TRUE(f.form.Enabled(Button::Command6));
}

// A coefficient field whose reading stops before the end of its text says so in its description,
// and its value stays what the reading gives.
TEST(FrmMainOperations, ACoefficientFieldNamesWhatItDoesNotRead) {
  FormFixture f;
  const std::string after =
      "”未读入，本系数只取它前面的数；分数、括号等可在“查看 → 输入方程”中输入";
  f.Type(Field::Text1, "1/3");
  EXPECT_EQ(f.form.Description(Field::Text1), "“/3" + after);
  f.Type(Field::Text2, "-1");
  EXPECT_EQ(f.form.Description(Field::Text2), "");
  f.Press(Button::Command1);
  EXPECT_EQ(f.form.Text(Field::Text3), "1.");
  f.Type(Field::Text1, "2x(x + 1) − 3 = 0 and more");
  EXPECT_EQ(f.form.Description(Field::Text1), "“x(x + 1) − 3 = 0 and…" + after);
  f.Type(Field::Text1, "2");
  EXPECT_EQ(f.form.Description(Field::Text1), "");
  f.Type(Field::Text4, "1,5");
  f.form.Click(MenuItem::mnuFileNew);
  EXPECT_EQ(f.form.Description(Field::Text4), "");
}

TEST(FrmMainOperations, PrintLineStacksLinesDownwards) {
  FormFixture f;
  f.form.PrintLine("first");
  f.form.PrintLine("second");
  EXPECT_EQ(f.form.PrintedLines(), (std::vector<std::string>{"first", "second"}));
}

TEST(FrmMainOperations, MessagesCarryTheApplicationTitle) {
  FormFixture f;
  f.form.ShowMessage(MessageKind::Warning, "x");
  EXPECT_EQ(f.presenter.messages, std::vector{Warning("x")});
}

// A solve leaves its answer to be made: nothing of it is worked out inside the press, and the
// fields that share it make it once, when it is first asked for.
TEST(FrmMainOperations, AnswersAreMadeWhenFirstAskedFor) {
  FormFixture f;
  f.Type(Field::Text4, "1");
  f.Type(Field::Text5, "0");
  f.Type(Field::Text6, "-2");
  f.Press(Button::Command2);
  EXPECT_EQ(f.form.Text(Field::Text7), "1.4142135623731");
  EXPECT_TRUE(f.form.DescriptionPending(Field::Text7));
  EXPECT_TRUE(f.form.DescriptionPending(Field::Text8));
  EXPECT_EQ(f.form.Description(Field::Text8),
            "X1 = √2 ≈ 1.4142135623731\nX2 = -√2 ≈ -1.4142135623731");
  EXPECT_FALSE(f.form.DescriptionPending(Field::Text8));
  EXPECT_EQ(f.form.Description(Field::Text7), f.form.Description(Field::Text8));
  int made = 0;
  f.form.SetDescriptionWhenAsked(std::array{Field::Text3}, [&made] {
    ++made;
    return std::string("X = 2");
  });
  EXPECT_EQ(made, 0);
  EXPECT_EQ(f.form.Description(Field::Text3), "X = 2");
  EXPECT_EQ(f.form.Description(Field::Text3), "X = 2");
  EXPECT_EQ(made, 1);
  f.form.SetDescriptionWhenAsked(std::array{Field::Text3}, [&made] {
    ++made;
    return std::string("X = 3");
  });
  f.form.SetDescription(Field::Text3, "");
  EXPECT_EQ(f.form.Description(Field::Text3), "");
  EXPECT_EQ(made, 1);
}

// A press run apart leaves its answer to be made: the window gets the very answer the copy was
// given, shared by the panel's fields, and another press carries it along without making it.
TEST(FrmMainOperations, APressRunApartMakesNoAnswer) {
  FormFixture f;
  f.Type(Field::Text4, "1");
  f.Type(Field::Text5, "0");
  f.Type(Field::Text6, "-2");
  PressApart(f.form, Button::Command2);
  EXPECT_EQ(f.form.Text(Field::Text7), "1.4142135623731");
  const std::shared_ptr<PendingDescription> answer = f.form.PendingDescriptionOf(Field::Text7);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(f.form.PendingDescriptionOf(Field::Text8), answer);
  EXPECT_FALSE(answer->Made());
  f.Type(Field::Text1, "2");
  f.Type(Field::Text2, "-4");
  PressApart(f.form, Button::Command1);
  EXPECT_TRUE(f.form.DescriptionPending(Field::Text3));
  EXPECT_EQ(f.form.PendingDescriptionOf(Field::Text7), answer);
  EXPECT_FALSE(answer->Made());
  EXPECT_EQ(f.form.Description(Field::Text7),
            "X1 = √2 ≈ 1.4142135623731\nX2 = -√2 ≈ -1.4142135623731");
  EXPECT_EQ(f.form.Description(Field::Text3), "X = 2");
}

// Asked for on several threads at once, a description is made once, and every one gets it; a
// making cancelled on the way leaves it to the next to ask.
TEST(PendingDescriptionMaking, OnceWhicheverThreadAsks) {
  std::atomic<int> makings = 0;
  PendingDescription pending([&makings] {
    ++makings;
    StopIfCancelled();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::string("X = 2");
  });
  CancelToken cancelled;
  cancelled.Cancel();
  {
    const CancelScope scope(cancelled);
    EXPECT_THROW(pending.Get(), Cancelled);
  }
  EXPECT_FALSE(pending.Made());
  std::vector<std::string> got(4);
  {
    std::vector<std::jthread> askers;
    for (std::string& each : got) askers.emplace_back([&pending, &each] { each = pending.Get(); });
  }
  EXPECT_TRUE(pending.Made());
  EXPECT_EQ(makings, 2);
  EXPECT_EQ(got, std::vector<std::string>(4, "X = 2"));
  EXPECT_EQ(pending.Get(), "X = 2");
  EXPECT_EQ(makings, 2);
}

TEST(MenuCommands, ResetRestoresEveryFieldAndNothingElse) {
  FormFixture f;
  for (Field field : kCoefficientFields) f.Type(field, "7");
  for (Field field : kResultFields) f.Type(field, "1.");
  f.Type(Field::Text13, "?");  // as the linear system solver leaves it after a refusal
  f.Type(Field::Text24, "");   // and a solved system in two unknowns
  f.form.SetEnabled(Button::Command7, true);
  f.form.PrintLine("line");
  f.presenter.log.clear();
  f.form.Click(MenuItem::mnuFileNew);
  for (Field field : kCoefficientFields) EXPECT_EQ(f.form.Text(field), "") << Name(field);
  for (Field field : kResultFields) EXPECT_EQ(f.form.Text(field), "0") << Name(field);
  // The coefficient fields first, then the result fields, each in the order of the design.
  std::vector<std::string> order;
  for (const char* name :
       {"Text9",  "Text25", "Text26", "Text1",  "Text2",  "Text4",  "Text5",  "Text6",  "Text10",
        "Text11", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20",
        "Text21", "Text3",  "Text7",  "Text8",  "Text12", "Text23", "Text22", "Text24"})
    order.push_back("text " + std::string(name));
  EXPECT_EQ(f.presenter.log, order);
  EXPECT_TRUE(f.form.Enabled(Button::Command7));
  EXPECT_FALSE(f.form.Enabled(Button::Command5));
  // Printed lines stay, and the next one goes below them.
  f.form.PrintLine("next");
  EXPECT_EQ(f.form.PrintedLines(), (std::vector<std::string>{"line", "next"}));
  EXPECT_TRUE(f.presenter.messages.empty());
}

TEST(MenuCommands, ResetClearsTheResultFieldsDescriptions) {
  FormFixture f;
  for (Field field : kResultFields) f.form.SetDescription(field, "X = 2");
  f.form.Click(MenuItem::mnuFileNew);
  for (Field field : kResultFields) EXPECT_EQ(f.form.Description(field), "") << Name(field);
}

TEST(MenuCommands, ExitUnloadsAndAboutOpensTheAboutWindow) {
  FormFixture f;
  f.form.Click(MenuItem::mnuHelpAbout);
  EXPECT_EQ(f.presenter.log, std::vector<std::string>{"about"});
  f.form.Click(MenuItem::mnuFileExit);
  EXPECT_FALSE(f.form.Loaded());
  f.form.Click(MenuItem::mnuFileExit);
  EXPECT_EQ(f.presenter.log, (std::vector<std::string>{"about", "unload"}));
}

// Results that no longer belong to their panel's fields: a panel solved, and its typed
// coefficients.
struct SolvedPanel {
  const PanelControls& panel;
  std::vector<std::pair<Field, std::string>> typed;
};

const std::vector<SolvedPanel>& SolvedPanels() {
  static const std::vector<SolvedPanel> panels = {
      {kPanels[0], {{Field::Text1, "2"}, {Field::Text2, "-4"}}},
      {kPanels[1], {{Field::Text4, "1"}, {Field::Text5, "-3"}, {Field::Text6, "2"}}},
      {kPanels[2], {{Field::Text10, "-15"}, {Field::Text11, "-4"}}},
      {kPanels[3],
       {{Field::Text13, "1"},
        {Field::Text14, "1"},
        {Field::Text9, "-3"},
        {Field::Text16, "1"},
        {Field::Text17, "-1"},
        {Field::Text25, "-1"}}},
  };
  return panels;
}

std::vector<bool> StaleOf(const FrmMain& form, const PanelControls& panel) {
  std::vector<bool> stale;
  for (const ResultSlot& slot : panel.results) stale.push_back(form.Stale(slot.field));
  return stale;
}

TEST(FrmMainStaleResults, FromAnEditOrARefusalUntilTheNextSolve) {
  for (const SolvedPanel& p : SolvedPanels()) {
    SCOPED_TRACE(p.panel.name);
    FormFixture f;
    const std::vector<bool> none(p.panel.results.size(), false);
    const std::vector<bool> all(p.panel.results.size(), true);
    // Before any solve the "0" is no root: nothing is stale, edited or refused.
    f.Type(p.panel.coefficients[0], "0");
    f.Press(p.panel.solve);
    EXPECT_EQ(StaleOf(f.form, p.panel), none);

    for (const auto& [field, text] : p.typed) f.Type(field, text);
    f.Press(p.panel.solve);
    EXPECT_EQ(StaleOf(f.form, p.panel), none);
    std::vector<std::string> solved_texts;
    for (const ResultSlot& slot : p.panel.results) solved_texts.push_back(f.form.Text(slot.field));
    const bool check_enabled = f.form.Enabled(p.panel.check);

    // The same text again is no edit; another text is, in any coefficient of the panel.
    f.Type(p.typed.back().first, p.typed.back().second);
    EXPECT_EQ(StaleOf(f.form, p.panel), none);
    f.Type(p.panel.coefficients.back(), "7");
    EXPECT_EQ(StaleOf(f.form, p.panel), all);
    // The texts and the check's enabling stay as they are; no other panel is touched.
    for (std::size_t i = 0; i < p.panel.results.size(); ++i) {
      EXPECT_EQ(f.form.Text(p.panel.results[i].field), solved_texts[i]);
    }
    EXPECT_EQ(f.form.Enabled(p.panel.check), check_enabled);
    for (const PanelControls& other : kPanels) {
      if (&other == &p.panel) continue;
      for (const ResultSlot& slot : other.results) EXPECT_FALSE(f.form.Stale(slot.field));
    }

    // A refused solve leaves them stale, and so does typing the first coefficients back: only a
    // solve makes its results the fields' again.
    f.Type(p.panel.coefficients[0], "1E400");
    EXPECT_FALSE(f.Press(p.panel.solve).empty());
    for (const auto& [field, text] : p.typed) f.Type(field, text);
    f.Type(p.panel.coefficients.back(), p.typed.back().second);
    EXPECT_EQ(StaleOf(f.form, p.panel), all);
    f.Press(p.panel.solve);
    EXPECT_EQ(StaleOf(f.form, p.panel), none);

    // Reset's "0" is no root of anything.
    f.Type(p.panel.coefficients[0], "5");
    f.form.Click(MenuItem::mnuFileNew);
    EXPECT_EQ(StaleOf(f.form, p.panel), none);
  }
}

TEST(FrmMainStaleResults, ASolveRunApartMarksTheWindowAsADirectOneDoes) {
  // The window runs a press on a copy and applies what it did: how the solve ended goes with it.
  FormFixture f;
  f.Type(Field::Text1, "2");
  f.Type(Field::Text2, "-4");
  PressApart(f.form, Button::Command1);
  EXPECT_EQ(f.form.Text(Field::Text3), "2.");
  EXPECT_FALSE(f.form.Stale(Field::Text3));
  f.Type(Field::Text2, "-6");
  EXPECT_TRUE(f.form.Stale(Field::Text3));
  f.Type(Field::Text1, "0");
  PressApart(f.form, Button::Command1);
  EXPECT_TRUE(f.form.Stale(Field::Text3));
  f.Type(Field::Text1, "2");
  PressApart(f.form, Button::Command1);
  EXPECT_EQ(f.form.Text(Field::Text3), "3.");
  EXPECT_FALSE(f.form.Stale(Field::Text3));
  // A check run apart leaves the state as it is.
  f.Type(Field::Text2, "-8");
  PressApart(f.form, Button::Command6);
  EXPECT_TRUE(f.form.Stale(Field::Text3));
}

// A check of roots that the fast path wrote for the coefficients as they stand takes them as they
// are shown; an edit since, even one undone, or an exact solve makes the check solve again.
TEST(FrmMainStaleResults, TheFastSolveShownIsKnownUntilAnEdit) {
  FormFixture f;
  const PanelControls& linear = ControlsOf(StepsPanel::Linear);
  f.Type(Field::Text1, "2");
  f.Type(Field::Text2, "-4");
  PressApart(f.form, Button::Command1);
  EXPECT_TRUE(f.form.ShowsFastSolve(linear));
  f.Type(Field::Text1, "3");
  EXPECT_FALSE(f.form.ShowsFastSolve(linear));
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain("计算可能有误，请刷新后再试。")});
  f.Type(Field::Text1, "2");
  EXPECT_FALSE(f.form.ShowsFastSolve(linear));
  PressApart(f.form, Button::Command1);
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain("计算正确")});
  // A coefficient too long for the fast path: the exact path solves, and nothing is known.
  f.Type(Field::Text1, "2.000000000000000000000000000001");
  PressApart(f.form, Button::Command1);
  EXPECT_FALSE(f.form.ShowsFastSolve(linear));
  f.form.Click(MenuItem::mnuFileNew);
  EXPECT_FALSE(f.form.ShowsFastSolve(linear));
}

}  // namespace
}  // namespace tamrix::testing
