// The steps and the graph of 解题过程 built apart from the window's thread, on the offscreen
// platform, with builders of the test's own that wait until the test lets them end: the page and
// its graph say 正在生成… while a slow build is under way, 复制 copies nothing meanwhile, and the
// steps and the graph follow once built; a build of a solve that a new solve or Reset has replaced
// is never shown.

#include "app/view/worked_builds.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "app/view/graph_pages.h"
#include "app/view/graph_widget.h"
#include "app/view/math_objects.h"
#include "app/view/screen_reader.h"
#include "app/view/steps_window.h"
#include "app/view/view_texts.h"
#include "solvers/press/panel_handlers.h"
#include "view_fixture.h"
#include "worked/steps/steps.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

// Holds the builds that pass it until it is opened. Shared with the builders' threads, which may
// outlive a test.
class Gate {
 public:
  void Pass() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
  }
  void Open() {
    {
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

QString Joined(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << QString::fromStdString(line);
  return joined.join(QLatin1Char('\n'));
}

}  // namespace

class WorkedBuildsTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void pageSaysBuildingUntilTheSlowStepsAndGraphArrive_data();
  void pageSaysBuildingUntilTheSlowStepsAndGraphArrive();
  void aBuildOfAReplacedSolveIsNeverShown_data();
  void aBuildOfAReplacedSolveIsNeverShown();

 private:
  StepsWindow& Steps() { return window_->Steps(); }
  QTextBrowser& Page() { return *Steps().Browser(StepsPanel::Linear); }
  GraphWidget& Graph() { return *GraphOn(Steps(), StepsPanel::Linear); }
  // The linear panel's builders wait at the gate for the solve of the constant `slow`, and build
  // every other at once.
  void SlowFor(const std::string& slow) {
    Model().Steps().SetBuilder(StepsPanel::Linear,
                               [gate = gate_, slow, passed = passed_](const auto& texts) {
                                 if (texts[1] == slow) {
                                   gate->Pass();
                                   *passed = true;
                                 }
                                 return LinearSteps(texts);
                               });
    Model().Graphs().SetBuilder([gate = gate_, slow](StepsPanel panel, const auto& texts) {
      if (texts[1] == slow) gate->Pass();
      return GraphOf(panel, texts);
    });
  }
  void SolveLinear(const QString& constant) {
    Model().SetText(Field::Text1, "2");
    Model().SetText(Field::Text2, constant.toStdString());
    Press("Command1");
  }

  // What was announced at the focus, where, in order.
  QList<QPair<QWidget*, QString>> announced_;
  std::shared_ptr<Gate> gate_;
  std::shared_ptr<std::atomic<bool>> passed_;
};

void WorkedBuildsTest::initTestCase() {
  WatchAnnouncements([this](QWidget& at, const QString& text) {
    announced_ << QPair<QWidget*, QString>(&at, text);
  });
}

void WorkedBuildsTest::init() {
  announced_.clear();
  QVERIFY(Start());
  gate_ = std::make_shared<Gate>();
  passed_ = std::make_shared<std::atomic<bool>>(false);
}

void WorkedBuildsTest::cleanup() {
  gate_->Open();
  End();
}

void WorkedBuildsTest::pageSaysBuildingUntilTheSlowStepsAndGraphArrive_data() {
  // Whether the builds' ends reach the page as queued calls, or another reader (the driver) takes
  // them first by asking for the steps and the graph before the loop turns.
  QTest::addColumn<bool>("read_first");
  QTest::newRow("told") << false;
  QTest::newRow("read first") << true;
}

void WorkedBuildsTest::pageSaysBuildingUntilTheSlowStepsAndGraphArrive() {
  QFETCH(bool, read_first);
  SlowFor("-4");
  SolveLinear("-4");
  Find<QAction>("mnuViewSteps")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&Steps()));
  const QString building = Q(text::kStepsBuilding);
  QCOMPARE(ShownText(*Page().document()), building);
  QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(&Page())->textInterface();
  QCOMPARE(read->text(0, read->characterCount()), building);
  QVERIFY(Graph().Building());
  QCOMPARE(Graph().Shown(), nullptr);
  QCOMPARE(Graph().accessibleName(), building);
  // Nothing to copy until the steps are on the page.
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::mouseClick(Steps().findChild<QPushButton*>("copySteps"), Qt::LeftButton);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
  Page().setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), &Page());

  gate_->Open();
  if (read_first) {
    WorkedBuilds& builds = Steps().Builds();
    const QDeadlineTimer limit(10000);
    while ((builds.Steps(StepsPanel::Linear) == nullptr ||
            builds.Graph(StepsPanel::Linear).building) &&
           !limit.hasExpired()) {
      std::this_thread::yield();
    }
    QVERIFY(!builds.Building());
  }
  const WorkedSteps expected = LinearSteps({"2", "-4"});
  QTRY_COMPARE(ShownText(*Page().document()), Joined(expected.lines));
  // The page had the focus: its first step is said there, as a screen reader heard 正在生成….
  QCOMPARE(
      announced_,
      (QList<QPair<QWidget*, QString>>{{&Page(), QString::fromStdString(expected.spoken[0])}}));
  QTRY_VERIFY(Graph().Shown() != nullptr);
  QVERIFY(!Graph().Building());
  QCOMPARE(Graph().Shown()->points.at(0).x_nearest, 2.0);
  QVERIFY(Graph().accessibleName() != building);
  QVERIFY(!Steps().Builds().Building());
  QTest::mouseClick(Steps().findChild<QPushButton*>("copySteps"), Qt::LeftButton);
  QCOMPARE(QApplication::clipboard()->text(), Joined(expected.lines));
}

void WorkedBuildsTest::aBuildOfAReplacedSolveIsNeverShown_data() {
  QTest::addColumn<bool>("reset");
  QTest::newRow("solved again") << false;
  QTest::newRow("Reset") << true;
}

void WorkedBuildsTest::aBuildOfAReplacedSolveIsNeverShown() {
  QFETCH(bool, reset);
  SlowFor("-4");
  SolveLinear("-4");
  Find<QAction>("mnuViewSteps")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&Steps()));
  QCOMPARE(ShownText(*Page().document()), Q(text::kStepsBuilding));
  QString shown;
  if (reset) {
    Find<QAction>("mnuFileNew")->trigger();
    shown = Q(text::kStepsNothingYet);
  } else {
    SolveLinear("-6");
    shown = Joined(LinearSteps({"2", "-6"}).lines);
  }
  QTRY_COMPARE(ShownText(*Page().document()), shown);
  // The replaced build goes on now (unless it notices it was cancelled); what it made would be
  // shown within the next turns of the loop.
  gate_->Open();
  QTRY_VERIFY(*passed_);
  QTest::qWait(100);
  QCOMPARE(ShownText(*Page().document()), shown);
  QCOMPARE(Graph().Shown() == nullptr, reset);
  if (!reset) QCOMPARE(Graph().Shown()->points.at(0).x_nearest, 3.0);
  // Turning away and back shows the same.
  Steps().OpenOn(StepsPanel::Cubic);
  Steps().OpenOn(StepsPanel::Linear);
  QCOMPARE(ShownText(*Page().document()), shown);
  QCOMPARE(Model().Steps().Built(StepsPanel::Linear)->lines.empty(), reset);
}

QTEST_MAIN(WorkedBuildsTest)
#include "worked_builds_test.moc"
