// The steps of the page 输入方程: `equation "TEXT"` types an equation into the page's field and
// solves it as a user would, `graph equation` reports the page's graph.

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "app/model/equation_page.h"
#include "app/view/equation_page_view.h"
#include "app/view/graph_pages.h"
#include "app/view/main_window.h"
#include "app/view/steps_window.h"
#include "tools/tamrix-drive/driver.h"
#include "tools/tamrix-drive/json_text.h"
#include "tools/tamrix-drive/user_actions.h"

namespace tamrix::drive {
namespace {

// For these kinds the answer lies in `solutions`, one list of values per solution; for all others
// Roots reads `roots`.
bool IsSystem(const std::string& kind) {
  return kind == "system" || kind == "system-quadratic";
}
bool IsInequality(const std::string& kind) {
  return kind == "inequality" || kind == "inequality-system";
}

// Keeps the member in the output with null as its value, so a reader finds the same members
// whether or not there is a text.
Json OrNull(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// A system's roots are its solutions, one object each: {"x":E,"y":E,…}.
Json Roots(const EquationSolution& solution) {
  Json roots = Json::array();
  if (IsSystem(solution.kind)) {
    for (const std::vector<EquationValue>& values : solution.solutions) {
      Json object = Json::object();
      for (const EquationValue& value : values) object[value.unknown] = OrNull(value.exact);
      roots.push_back(std::move(object));
    }
    return roots;
  }
  for (const EquationRoot& root : solution.roots) {
    roots.push_back(
        {{"label", root.label}, {"exact", OrNull(root.exact)}, {"decimal", root.decimal}});
  }
  return roots;
}

Json Intervals(const EquationSolution& solution) {
  Json intervals = Json::array();
  for (const EquationInterval& interval : solution.intervals) {
    // An end without a text is written as null, and its closed flag is written all the same.
    intervals.push_back({{"from", OrNull(interval.from)},
                         {"from_closed", interval.from_closed},
                         {"to", OrNull(interval.to)},
                         {"to_closed", interval.to_closed}});
  }
  return intervals;
}

}  // namespace

void Driver::Equation(const StepArguments& arguments) {
  const QList<uint> characters = arguments.text.toUcs4();
  // TypeText takes no control characters, so the text is checked before any key is sent and a
  // refused step leaves the page as it was. Space (0x20) passes, while tab, line feed and DEL
  // (0x7F) do not.
  if (std::any_of(characters.begin(), characters.end(),
                  [](uint c) { return c < 0x20 || c == 0x7F; })) {
    Error("equation: the text holds a control character");
    return;
  }
  view::StepsWindow& steps = window_->Steps();
  view::EquationPageView& page = steps.Equation();
  // The menu item's shortcut, pressed in the main window, opens the window on the page with the
  // keyboard in its field.
  PressKeys(*window_->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_E));
  // Keys go to the window and land in its focus widget, so typing starts only once the window is
  // exposed, has the focus (waited for up to a second) and has the page's field as its focus
  // widget.
  if (!QTest::qWaitForWindowExposed(&steps) ||
      !QTest::qWaitFor([&steps] { return QGuiApplication::focusWindow() == steps.windowHandle(); },
                       1000) ||
      steps.focusWidget() != page.Field()) {
    Error("equation: the field of 输入方程 did not take the keyboard");
    return;
  }
  QWindow& keyboard = *steps.windowHandle();
  // Empties the field first; otherwise the text would be added to what an earlier step left there.
  PressKeys(keyboard, QKeySequence(QKeySequence::SelectAll));
  PressKeys(keyboard, QKeySequence(Qt::Key_Delete));
  TypeText(keyboard, arguments.text);
  bool shown = false;
  // Connected before the click, so that a solution shown while the click is still being handled is
  // not missed.
  const QMetaObject::Connection seen = QObject::connect(
      &page, &view::EquationPageView::SolutionShown, this, [&shown] { shown = true; });
  Click(*page.SolveButton());
  // As a user waits for the steps to appear.
  static_cast<void>(QTest::qWaitFor([&shown] { return shown; }, 60000));
  // The lambda holds a reference to the local `shown`, so the connection must not outlive this
  // call.
  QObject::disconnect(seen);
  const EquationSolution* solution = window_->Model().Equation().Last();
  // The wait can also end by its 60-second limit; `shown` is then false, and whatever Last() gives
  // is not reported as this equation's answer.
  if (!shown || solution == nullptr) {
    Error("equation: no solution was shown");
    return;
  }
  Json answer = {{"text", solution->text},
                 {"kind", solution->kind},
                 {"roots", Roots(*solution)},
                 {"steps", solution->steps.lines},
                 {"message", OrNull(solution->message)}};
  // Only the inequality kinds get this member, and it comes last in the object.
  if (IsInequality(solution->kind)) answer["solution"] = Intervals(*solution);
  WriteLine(JsonLine({{"equation", std::move(answer)}}));
}

void Driver::EquationGraph() {
  // While the page is computing, no line is written; the step is left to RunAgainWhenBuilt.
  if (window_->Steps().Equation().Computing()) {
    RunAgainWhenBuilt();
    return;
  }
  WriteLine(JsonLine({{"graph", GraphLine("equation", *view::EquationGraphOn(window_->Steps()))}}));
}

}  // namespace tamrix::drive
