// The window's heartbeat through the slowest page of 解题过程: the cubic X³ − 3X + 1.99…9 with its
// coefficient at the field limit (two real roots 10^(−50000) apart), solved in the real window,
// then 解题过程 opened on its steps and its graph, then Reset and the same solve again with the
// window open. A QTimer ticks every 10 ms on the window's thread; for each stage the longest gap
// between two ticks is printed (the time the window's thread spent away from its events), with the
// time the stage took from its first action to the steps, the graph and the answer all shown.
// With --screen-reader the platform's accessibility is switched on first, as when a screen reader
// runs, so that the window tells it of every change.
//
// Usage: QT_QPA_PLATFORM=offscreen tamrix_bench_heartbeat [ROUNDS] [--screen-reader]
//        (default 3 rounds)

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/model/panel_table.h"
#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/equation_field.h"
#include "app/view/equation_page_view.h"
#include "app/view/graph_pages.h"
#include "app/view/graph_widget.h"
#include "app/view/steps_window.h"
#include "app/view/view_texts.h"
#include "numtext/number_text.h"
#include "worked/typed/parser.h"

namespace {

using namespace tamrix;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kTick{10};
// A stage that has not ended by then is reported as such.
constexpr std::chrono::seconds kGiveUp{120};
// How long a stage goes on after a page is shown, for its rich text to be laid out and painted.
constexpr std::chrono::milliseconds kSettle{300};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The ticks of a 10 ms timer on the window's thread, and the longest gap between two of them.
class Heartbeat {
 public:
  Heartbeat() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(kTick);
  }

  // Runs `act`, then the event loop until `done` holds (asked at every tick); prints the stage.
  void Stage(const char* name, const std::function<void()>& act,
             const std::function<bool()>& done) {
    done_ = done;
    longest_ = Clock::duration::zero();
    const Clock::time_point start = Clock::now();
    started_ = start;
    last_ = start;
    act();
    loop_.exec();
    const Clock::time_point end = Clock::now();
    std::printf("%-34s %10.1f %16.1f%s\n", name, Milliseconds(end - start), Milliseconds(longest_),
                end - start >= kGiveUp ? "  (gave up)" : "");
    std::fflush(stdout);
  }

 private:
  void Tick() {
    const Clock::time_point now = Clock::now();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
    if (loop_.isRunning() && (done_() || now - started_ >= kGiveUp)) loop_.quit();
  }

  QTimer timer_;
  QEventLoop loop_;
  std::function<bool()> done_ = [] { return false; };
  Clock::time_point last_ = Clock::now();
  Clock::time_point started_ = Clock::now();
  Clock::duration longest_{};
};

// The coefficients X³ − 3X + 1.99…9, q as long as a field takes.
void FillNearlyDoubleCubic(FrmMain& form) {
  const PanelControls& cubic = ControlsOf(StepsPanel::Cubic);
  form.SetText(cubic.coefficients[0], "-3");
  form.SetText(cubic.coefficients[1],
               "1." + std::string(static_cast<std::size_t>(kMaxCoefficientLength) - 2, '9'));
}

// Quotients by 2 to 9 summed until the text is as long as 输入方程 reads (10,000 characters).
QString LongTypedEquation() {
  std::string text = "x";
  for (int k = 0; text.size() < typed::kMaxTextLength - 40; ++k) {
    text += " + (" + std::to_string(k % 7 + 1) + "x − " + std::to_string(k % 5) + ")/" +
            std::to_string(k % 8 + 2);
  }
  return QString::fromStdString(text + " = 1");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  view::PrepareChineseDesktop(app);
  int rounds = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--screen-reader") {
      if (QPlatformAccessibility* platform =
              QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(true);
      }
    } else {
      rounds = std::atoi(argv[i]);
    }
  }
  Program program;
  view::MainWindow& window = program.Window();
  window.show();
  static_cast<void>(QTest::qWaitForWindowExposed(&window));
  view::StepsWindow& steps = window.Steps();
  const PanelControls& cubic = ControlsOf(StepsPanel::Cubic);
  auto* solve = window.findChild<QPushButton*>(QString::fromUtf8(Name(cubic.solve)));
  auto* result = window.findChild<QLineEdit*>(QString::fromUtf8(Name(cubic.results[0].field)));
  auto* reset = window.findChild<QAction*>(QString::fromUtf8(Name(MenuItem::mnuFileNew)));
  QTextBrowser& browser = *steps.Browser(StepsPanel::Cubic);
  view::GraphWidget& graph = *view::GraphOn(steps, StepsPanel::Cubic);
  const auto steps_shown = [&] {
    const QString shown = browser.toPlainText();
    return !shown.isEmpty() && shown != QString::fromUtf8(view::text::kStepsNothingYet) &&
           shown != QString::fromUtf8(view::text::kStepsBuilding);
  };
  const auto answered = [&] { return !window.Computing() && !result->toolTip().isEmpty(); };
  const auto all_shown = [&] {
    return answered() && steps.isVisible() && steps_shown() && graph.Shown() != nullptr &&
           !graph.Building();
  };

  view::EquationPageView& typed_page = steps.Equation();
  // When the page showed its solution: the stage goes on for a while after, to take in the
  // layout and painting of its rich text.
  std::optional<Clock::time_point> typed_shown;
  QObject::connect(&typed_page, &view::EquationPageView::SolutionShown,
                   [&typed_shown] { typed_shown = Clock::now(); });

  Heartbeat heartbeat;
  std::printf("%-34s %10s %16s\n", "stage", "took/ms", "longest gap/ms");
  for (int round = 0; round < rounds; ++round) {
    steps.close();
    result->setToolTip({});
    heartbeat.Stage(
        "reset", [&] { reset->trigger(); }, [&] { return !window.Computing(); });
    FillNearlyDoubleCubic(program.Form());
    heartbeat.Stage(
        "solve", [&] { QTest::mouseClick(solve, Qt::LeftButton); }, answered);
    heartbeat.Stage(
        "open 解题过程 on its steps and graph", [&] { steps.OpenOn(StepsPanel::Cubic); },
        all_shown);
    heartbeat.Stage(
        "reset with 解题过程 open", [&] { reset->trigger(); },
        [&] { return graph.Shown() == nullptr; });
    FillNearlyDoubleCubic(program.Form());
    result->setToolTip({});
    heartbeat.Stage(
        "solve with 解题过程 open", [&] { QTest::mouseClick(solve, Qt::LeftButton); }, all_shown);
    steps.close();
    FillNearlyDoubleCubic(program.Form());
    result->setToolTip({});
    heartbeat.Stage(
        "solve, its result focused at once", [&] { QTest::mouseClick(solve, Qt::LeftButton); },
        [&] {
          if (!window.Computing() && !result->hasFocus()) result->setFocus(Qt::TabFocusReason);
          return answered();
        });
    steps.OpenOnEquation();
    typed_page.Field()->SetText(LongTypedEquation());
    typed_shown.reset();
    heartbeat.Stage(
        "solve 10,000 characters on 输入方程",
        [&] { QTest::mouseClick(typed_page.SolveButton(), Qt::LeftButton); },
        [&] { return typed_shown && Clock::now() - *typed_shown > kSettle; });
  }
  return 0;
}
