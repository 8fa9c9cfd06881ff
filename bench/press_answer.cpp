// Slow presses in the real window, every coefficient of the panel a decimal a megabyte long: the
// linear panel (where making the answer costs more than the solve) and the linear system of three
// unknowns (where the solve costs most). For each, first the
// press through the model on the calling thread and the making of its answer after it; then, for
// each press in the window, the time from the click to its roots shown in the result fields, then
// to its answer shown as their tooltip, and the longest the window's thread spent away from its
// events meanwhile (the click itself included).
//
// Usage: QT_QPA_PLATFORM=offscreen tamrix_bench_press_answer [PRESSES]   (default 3)

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/model/panel_table.h"
#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "solvers/press/panel_handlers.h"
#include "tests/support/random.h"

namespace {

using namespace tamrix;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Case {
  const char* name;
  Button solve;
  // The leading digit of each coefficient, in the order the panel takes them.
  std::string leading;
};

void SetCoefficients(FrmMain& form, const Case& c) {
  const PanelControls& panel = PanelOf(c.solve);
  for (std::size_t k = 0; k < c.leading.size(); ++k) {
    form.SetText(panel.coefficients[k], testing::MegabyteDecimal(c.leading[k], 20 + k));
  }
}

// The press through the model, then its answer made.
void PressThroughTheModel(const Case& c) {
  FrmMain form;
  ConnectPanelHandlers(form);
  SetCoefficients(form, c);
  const auto start = Clock::now();
  form.Click(c.solve);
  const auto pressed = Clock::now();
  static_cast<void>(form.Description(PanelOf(c.solve).results.front().field));
  std::printf("%s\nthrough the model: press %.1f ms, its answer %.1f ms after\n", c.name,
              Milliseconds(pressed - start), Milliseconds(Clock::now() - pressed));
}

void PressInTheWindow(Program& program, const Case& c, int presses) {
  FrmMain& form = program.Form();
  const PanelControls& panel = PanelOf(c.solve);
  auto* solve = program.Window().findChild<QPushButton*>(QString::fromUtf8(Name(c.solve)));
  // Out of the coefficient fields, which take texts this long from the model alone.
  solve->setFocus();
  SetCoefficients(form, c);
  auto* shown =
      program.Window().findChild<QLineEdit*>(QString::fromUtf8(Name(panel.results.front().field)));
  std::printf("%8s  %14s  %15s  %16s\n", "press", "roots shown/ms", "answer shown/ms",
              "longest away/ms");
  for (int i = 1; i <= presses; ++i) {
    for (const ResultSlot& slot : panel.results) {
      form.SetText(slot.field, "0");
      form.SetDescription(slot.field, "");
    }
    QApplication::processEvents();
    const auto start = Clock::now();
    QTest::mouseClick(solve, Qt::LeftButton);
    auto turn = Clock::now();
    double longest = Milliseconds(turn - start);
    double roots = 0.0;
    while (shown->toolTip().isEmpty()) {
      QApplication::processEvents(QEventLoop::AllEvents, 1);
      const auto now = Clock::now();
      longest = std::max(longest, Milliseconds(now - turn));
      turn = now;
      if (roots == 0.0 && shown->text() != QStringLiteral("0") && !program.Window().Computing()) {
        roots = Milliseconds(now - start);
      }
    }
    if (roots == 0.0) roots = Milliseconds(turn - start);
    std::printf("%8d  %14.1f  %15.1f  %16.1f\n", i, roots, Milliseconds(turn - start), longest);
    std::fflush(stdout);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  view::PrepareChineseDesktop(app);
  const int presses = argc > 1 ? std::atoi(argv[1]) : 3;
  Program program;
  program.Window().show();
  static_cast<void>(QTest::qWaitForWindowExposed(&program.Window()));
  for (const Case& c : {Case{"linear", Button::Command1, "31"},
                        Case{"linear system, three unknowns", Button::Command4, "211312141135"}}) {
    PressThroughTheModel(c);
    PressInTheWindow(program, c, presses);
  }
  return 0;
}
