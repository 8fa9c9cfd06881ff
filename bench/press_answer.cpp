// A slow press in the real window: the linear-system panel, three unknowns, every coefficient a
// decimal a megabyte long. For each press, the time from the click to its roots shown in the result
// fields, then to its answer shown as their tooltip, and the longest the window's thread spent
// away from its events meanwhile (the click itself included).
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

#include "app/model/panel_table.h"
#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "tests/support/random.h"

namespace {

using namespace tamrix;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

constexpr std::array kSystemFields = {Field::Text13, Field::Text14, Field::Text15, Field::Text9,
                                      Field::Text16, Field::Text17, Field::Text18, Field::Text25,
                                      Field::Text19, Field::Text20, Field::Text21, Field::Text26};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  view::PrepareChineseDesktop(app);
  const int presses = argc > 1 ? std::atoi(argv[1]) : 3;
  Program program;
  program.Window().show();
  static_cast<void>(QTest::qWaitForWindowExposed(&program.Window()));
  FrmMain& form = program.Form();
  const char leading[] = "211312141135";
  for (std::size_t k = 0; k < kSystemFields.size(); ++k) {
    form.SetText(kSystemFields[k], testing::MegabyteDecimal(leading[k], 20 + k));
  }
  const PanelControls& panel = PanelOf(Button::Command4);
  const Field last = panel.results.back().field;
  auto* shown = program.Window().findChild<QLineEdit*>(QString::fromUtf8(Name(last)));
  auto* solve = program.Window().findChild<QPushButton*>("Command4");

  std::printf("%8s  %14s  %14s  %16s\n", "press", "roots shown/ms", "answer shown/ms",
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
    std::printf("%8d  %14.1f  %14.1f  %16.1f\n", i, roots, Milliseconds(turn - start), longest);
    std::fflush(stdout);
  }
  return 0;
}
