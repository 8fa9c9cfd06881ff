// Presses that take long, in the real window: the window stays the user's while the computation
// runs, shows that it waits and says when it starts and ends, and Esc or the close box cancels;
// the work made apart from the window's thread on its own; and what a coefficient field takes from
// a paste.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/module1.h"
#include "app/view/background_work.h"
#include "app/view/chinese_desktop.h"
#include "numtext/message.h"
#include "numtext/number_text.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// X³ − 3X + q = 0 with q = 1.99…9 (n nines): two roots within 10^(−n/2) of each other near 1,
// which the solve must tell apart; a million nines take seconds.
std::string NearlyDoubleRoot(std::size_t nines) {
  return "1." + std::string(nines, '9');
}

}  // namespace

class LongPressTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void longSolveLeavesTheWindowThenShows();
  void escapeCancels();
  void closeBoxCancelsAndCloses();
  void workEndsOnTheWindowsThread();
  void workEndedWithinTheWaitIsNotToldAgain();
  void workGivenUpIsNeverTold();
  void workEndedMayDestroyItsWork();
  void pasteBeyondTheLimitIsRefused();
  void pasteDropsControlCharacters();

 private:
  template <class T = QWidget>
  T* Find(std::string_view name) const {
    return program_->Window().findChild<T*>(Q(name));
  }
  void StartCubic(std::size_t nines) {
    program_->Form().SetText(Field::Text10, "-3");
    program_->Form().SetText(Field::Text11, NearlyDoubleRoot(nines));
    QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);
  }
  // What the window shows while it computes the cubic panel's press, or when it does not.
  void VerifyComputing(bool computing) {
    MainWindow& window = program_->Window();
    QCOMPARE(window.Computing(), computing);
    QCOMPARE(Find<QLabel>("Panel1")->text(),
             computing ? QStringLiteral("正在计算…") : QStringLiteral("状态"));
    QCOMPARE(QApplication::overrideCursor() != nullptr, computing);
    if (computing) QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QCOMPARE(Find<QPushButton>("Command3")->isEnabled(), !computing);
    QVERIFY(!Find<QPushButton>("Command8")->isEnabled() || !computing);
    // Another panel's buttons stay the user's.
    QVERIFY(Find<QPushButton>("Command1")->isEnabled());
    for (const char* item : {"mnuFileNew", "mnuFileExit", "mnuHelpAbout"}) {
      QCOMPARE(Find<QAction>(item) != nullptr ? Find<QAction>(item)->isEnabled() : false,
               !computing);
    }
  }

  std::unique_ptr<Program> program_;
};

void LongPressTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
}

void LongPressTest::init() {
  program_ = std::make_unique<Program>();
  MainWindow& window = program_->Window();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // A bare X server has no window manager to activate the window; keys reach it all the same.
  window.activateWindow();
  static_cast<void>(QTest::qWaitForWindowActive(&window));
}

void LongPressTest::cleanup() {
  program_.reset();
}

void LongPressTest::longSolveLeavesTheWindowThenShows() {
  QSignalSpy changed(&program_->Window(), &MainWindow::ComputingChanged);
  // Long enough to outlast the wait on the window's thread, short enough to wait for.
  StartCubic(300'000);
  VerifyComputing(true);
  QCOMPARE(changed.count(), 1);
  QTRY_VERIFY_WITH_TIMEOUT(!program_->Window().Computing(), 120'000);
  QCOMPARE(changed.count(), 2);
  VerifyComputing(false);
  QCOMPARE(Find<QLineEdit>("Text12")->text(), QStringLiteral("1."));
  QVERIFY(Find<QPushButton>("Command8")->isEnabled());
}

void LongPressTest::escapeCancels() {
  QSignalSpy changed(&program_->Window(), &MainWindow::ComputingChanged);
  StartCubic(1'000'000);
  VerifyComputing(true);
  QTest::keyClick(Find<QLineEdit>("Text11"), Qt::Key_Escape);
  VerifyComputing(false);
  QCOMPARE(changed.count(), 2);
  // Nothing of the cancelled press arrives later: the result field and the check button are as
  // they were before it.
  QTest::qWait(300);
  QCOMPARE(Find<QLineEdit>("Text12")->text(), QStringLiteral("0"));
  QVERIFY(!Find<QPushButton>("Command8")->isEnabled());
  QVERIFY(Find<QPushButton>("Command3")->isEnabled());
  QCOMPARE(changed.count(), 2);
}

void LongPressTest::closeBoxCancelsAndCloses() {
  StartCubic(1'000'000);
  VerifyComputing(true);
  QVERIFY(program_->Window().close());
  QVERIFY(!program_->Form().Loaded());
  QVERIFY(!program_->Window().isVisible());
  QVERIFY(!program_->Window().Computing());
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QTest::qWait(300);
  QCOMPARE(program_->Form().Text(Field::Text12), "0");
}

void LongPressTest::workEndsOnTheWindowsThread() {
  BackgroundWork work;
  QThread* worked_on = nullptr;
  QThread* told_on = nullptr;
  work.Start(
      program_->Window(), [&](const CancelToken&) { worked_on = QThread::currentThread(); },
      [&] { told_on = QThread::currentThread(); });
  // Told from the window's event loop, never from Start.
  QCOMPARE(told_on, nullptr);
  QVERIFY(work.Running());
  QTRY_COMPARE(told_on, QThread::currentThread());
  QVERIFY(worked_on != nullptr && worked_on != told_on);
  QVERIFY(!work.Running());
}

void LongPressTest::workEndedWithinTheWaitIsNotToldAgain() {
  BackgroundWork work;
  int told = 0;
  work.Start(
      program_->Window(), [](const CancelToken&) {}, [&] { ++told; });
  QVERIFY(work.EndWithin(std::chrono::seconds(10)));
  QVERIFY(!work.Running());
  QTest::qWait(100);
  QCOMPARE(told, 0);
  // A work that does not end within the wait goes on apart, and is told.
  std::atomic<bool> go{false};
  work.Start(
      program_->Window(), [&](const CancelToken&) { go.wait(false); }, [&] { ++told; });
  QVERIFY(!work.EndWithin(std::chrono::milliseconds(20)));
  go = true;
  go.notify_all();
  QTRY_COMPARE(told, 1);
}

void LongPressTest::workGivenUpIsNeverTold() {
  BackgroundWork work;
  int told = 0;
  // Ended, its end queued for the window's loop, then cancelled before the loop runs.
  work.Start(
      program_->Window(), [](const CancelToken&) {}, [&] { ++told; });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  work.Cancel();
  QVERIFY(!work.Running());
  // Running until cancelled, then given up for another: the first stops at its next question, and
  // only the second is told.
  std::atomic<bool> stopped{false};
  work.Start(
      program_->Window(),
      [&stopped](const CancelToken&) {
        try {
          while (true) StopIfCancelled();
        } catch (const Cancelled&) {
          stopped = true;
          throw;
        }
      },
      [&] { told += 10; });
  work.Start(
      program_->Window(), [](const CancelToken&) {}, [&] { ++told; });
  QTRY_VERIFY(stopped);
  QTRY_COMPARE(told, 1);
  QTest::qWait(100);
  QCOMPARE(told, 1);
}

void LongPressTest::workEndedMayDestroyItsWork() {
  auto work = std::make_unique<BackgroundWork>();
  bool told = false;
  work->Start(
      program_->Window(), [](const CancelToken&) {},
      [&] {
        work.reset();
        told = true;
      });
  QTRY_VERIFY(told);
  QCOMPARE(work, nullptr);
}

void LongPressTest::pasteBeyondTheLimitIsRefused() {
  auto* field = Find<QLineEdit>("Text1");
  field->setFocus();
  QTest::keyClicks(field, "12");
  // The box appears once the field has undone the paste.
  QString told;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer closer;
  connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      icon = box->icon();
      box->accept();
    }
  });
  closer.start(20);
  QApplication::clipboard()->setText(QString(kMaxCoefficientLength - 1, '7'));
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  QTRY_COMPARE(told, Q(msg::kCoefficientTooLong));
  QCOMPARE(icon, QMessageBox::Warning);
  QCOMPARE(field->text(), QStringLiteral("12"));
  QCOMPARE(program_->Form().Text(Field::Text1), "12");

  // The context menu's 粘贴 likewise.
  told.clear();
  emit field->customContextMenuRequested(field->rect().center());
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  const QList<QAction*> items = menu->actions();
  const auto paste = std::find_if(items.begin(), items.end(), [](QAction* item) {
    return item->text().startsWith(QStringLiteral("粘贴"));
  });
  QVERIFY(paste != items.end());
  (*paste)->trigger();
  menu->close();
  QTRY_COMPARE(told, Q(msg::kCoefficientTooLong));
  QCOMPARE(field->text(), QStringLiteral("12"));

  // Up to the limit a paste is taken.
  QApplication::clipboard()->setText(QString(kMaxCoefficientLength - 2, '7'));
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(field->text().size(), kMaxCoefficientLength);
  QCOMPARE(program_->Form().Text(Field::Text1).size(),
           static_cast<std::size_t>(kMaxCoefficientLength));
}

void LongPressTest::pasteDropsControlCharacters() {
  auto* field = Find<QLineEdit>("Text4");
  field->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\u00854\u0007"));
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(field->text(), QStringLiteral("1234"));
  QCOMPARE(program_->Form().Text(Field::Text4), "1234");
}

QTEST_MAIN(LongPressTest)
#include "long_press_test.moc"
