// The windows' frame rules under a real window manager: openbox on a private X server, started by
// under_openbox.sh. Openbox offers maximize on every resizable window and minimize on every
// dialog, whatever the program asks for; wmctrl and xdotool send the requests that a user's clicks
// on those buttons send.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/main_window.h"
#include "view_fixture.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

QString WindowId(const QWidget* window) {
  return QStringLiteral("0x%1").arg(window->winId(), 0, 16);
}

// Runs an X tool to its end; fails the test if it cannot be run or reports an error.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    QTest::qFail(qPrintable(program + " " + arguments.join(' ') +
                            " failed: " + QString::fromLocal8Bit(process.readAllStandardError())),
                 __FILE__, __LINE__);
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// An X property of the window, as xprop prints it.
QString Property(const QWidget* window, const char* name) {
  return Run("xprop", {"-id", WindowId(window), name});
}

// How long the window manager may take to carry a request out on a busy machine.
constexpr int kPatience = 20000;

QString Describe(const QRect& rect) {
  return QStringLiteral("%1x%2+%3+%4")
      .arg(rect.width())
      .arg(rect.height())
      .arg(rect.x())
      .arg(rect.y());
}

// The numbers in an X tool's output line that begins with `label`.
QList<int> NumbersAfter(const QString& output, const QString& label) {
  QList<int> numbers;
  for (const QString& line : output.split('\n')) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(label)) continue;
    for (const QString& word : trimmed.mid(label.size()).split(QRegularExpression("[^0-9-]+"))) {
      if (!word.isEmpty()) numbers << word.toInt();
    }
  }
  return numbers;
}

// The window's frame as the window manager has put it on the X server; empty before the window
// manager has framed the window. (Qt's own idea of the frame may lag behind.)
QRect XFrame(const QWidget* window) {
  const QList<int> extents =
      NumbersAfter(Property(window, "_NET_FRAME_EXTENTS"), "_NET_FRAME_EXTENTS(CARDINAL) =");
  if (extents.size() != 4) return {};
  const QString info = Run("xwininfo", {"-id", WindowId(window)});
  const QList<int> x = NumbersAfter(info, "Absolute upper-left X:");
  const QList<int> y = NumbersAfter(info, "Absolute upper-left Y:");
  const QList<int> width = NumbersAfter(info, "Width:");
  const QList<int> height = NumbersAfter(info, "Height:");
  if (x.size() != 1 || y.size() != 1 || width.size() != 1 || height.size() != 1) return {};
  // _NET_FRAME_EXTENTS: left, right, top, bottom
  return {x[0] - extents[0], y[0] - extents[2], width[0] + extents[0] + extents[1],
          height[0] + extents[2] + extents[3]};
}

bool Framed(const QWidget* window) {
  return !XFrame(window).isEmpty();
}

// Records the window states that a window has passed through.
class StateLog : public QObject {
 public:
  explicit StateLog(QWidget& window) : window_(window) { window.installEventFilter(this); }
  bool Seen(Qt::WindowState state) const { return seen_.testFlag(state); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
      seen_ |= window_.windowState();
    }
    return false;
  }

 private:
  QWidget& window_;
  Qt::WindowStates seen_;
};

// Runs `body` with the modal window that `open` shows once it is framed, then closes it. A modal
// window that is not framed in time is closed all the same, and the test fails.
void WithFramedModal(const std::function<void()>& open, const std::function<void(QWidget*)>& body) {
  bool ran = false;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (!ran && modal->isVisible() && Framed(modal)) {
      ran = true;
      body(modal);
    } else if (!ran && waited.elapsed() < kPatience) {
      return;
    }
    poll.stop();
    modal->close();
  });
  poll.start(20);
  open();
  QVERIFY2(ran, "the modal window was not framed in time");
}

}  // namespace

class WindowManagerTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void mainWindowDoesNotStayEnlarged_data();
  void mainWindowDoesNotStayEnlarged();
  void aboutWindowStaysWithItsOwner();
  void messageBoxStaysWithItsOwnerAndReadsChinese();

 private:
  // Minimizes `modal` as its title bar's button would, and checks that it and the main window are
  // both shown again, the modal window active.
  void MinimizeAndSeeBothBack(QWidget* modal);
};

void WindowManagerTest::initTestCase() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    QSKIP("runs on an X server with a window manager: see under_openbox.sh");
  }
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
  // One main window for every test, as a user has it.
  QVERIFY(Start(Shown::Exposed));
  QTRY_VERIFY2_WITH_TIMEOUT(
      Framed(window_),
      qPrintable("openbox never framed the main window, at " + Describe(window_->geometry())),
      kPatience);
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, kPatience);
}

void WindowManagerTest::cleanupTestCase() {
  End();
}

void WindowManagerTest::mainWindowDoesNotStayEnlarged_data() {
  QTest::addColumn<QString>("request");
  QTest::addColumn<Qt::WindowState>("state");
  QTest::addColumn<QString>("property");
  QTest::newRow("maximize") << "add,maximized_vert,maximized_horz" << Qt::WindowMaximized
                            << "_NET_WM_STATE_MAXIMIZED";
  QTest::newRow("full screen") << "add,fullscreen" << Qt::WindowFullScreen
                               << "_NET_WM_STATE_FULLSCREEN";
}

void WindowManagerTest::mainWindowDoesNotStayEnlarged() {
  QFETCH(QString, request);
  QFETCH(Qt::WindowState, state);
  QFETCH(QString, property);
  const QRect before = window_->geometry();
  StateLog log(*window_);
  Run("wmctrl", {"-i", "-r", WindowId(window_), "-b", request});
  QTRY_VERIFY2_WITH_TIMEOUT(log.Seen(state), "the window manager did not carry the request out",
                            kPatience);
  QTRY_VERIFY_WITH_TIMEOUT(!(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)),
                           kPatience);
  QTRY_VERIFY_WITH_TIMEOUT(!Property(window_, "_NET_WM_STATE").contains(property), kPatience);
  QTRY_COMPARE_WITH_TIMEOUT(window_->geometry(), before, kPatience);
}

void WindowManagerTest::MinimizeAndSeeBothBack(QWidget* modal) {
  StateLog modal_log(*modal);
  // A busy window manager now and then drops the request; a user would click again.
  for (int attempt = 0; attempt < 4 && !modal_log.Seen(Qt::WindowMinimized); ++attempt) {
    Run("xdotool", {"windowminimize", WindowId(modal)});
    (void)QTest::qWaitFor([&modal_log] { return modal_log.Seen(Qt::WindowMinimized); },
                          kPatience / 4);
  }
  QVERIFY2(modal_log.Seen(Qt::WindowMinimized), "the window manager did not minimize it");
  for (QWidget* window : {modal, static_cast<QWidget*>(window_)}) {
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(Property(window, "WM_STATE").contains("Normal"), kPatience);
  }
  QTRY_VERIFY_WITH_TIMEOUT(modal->isVisible(), kPatience);
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == modal, kPatience);
}

void WindowManagerTest::aboutWindowStaysWithItsOwner() {
  WithFramedModal([this] { window_->Model().Click(MenuItem::mnuHelpAbout); },
                  [this](QWidget* about) {
                    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
                    // Centred over the main window, frame over frame (once the window manager has
                    // told the program where both frames are).
                    const auto offset = [this, about] {
                      return XFrame(about).center() - XFrame(window_).center();
                    };
                    QTRY_VERIFY2_WITH_TIMEOUT(
                        offset().manhattanLength() <= 3,
                        qPrintable(QStringLiteral("%1 is not centred over %2")
                                       .arg(Describe(XFrame(about)), Describe(XFrame(window_)))),
                        kPatience);
                    // It asks for neither minimize nor maximize (the Motif functions; bit 8 is
                    // minimize, 16 maximize), and with its fixed size openbox offers no maximize.
                    const QStringList motif =
                        Property(about, "_MOTIF_WM_HINTS").split('=').last().split(',');
                    QVERIFY(motif.size() >= 2);
                    const uint functions = motif[1].trimmed().toUInt(nullptr, 16);
                    QVERIFY2(!(functions & (8 | 16)), qPrintable(motif.join(',')));
                    QVERIFY(!Property(about, "_NET_WM_ALLOWED_ACTIONS").contains("MAXIMIZE"));
                    MinimizeAndSeeBothBack(about);
                  });
  QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_, kPatience);
  QVERIFY(!window_->isMinimized());
}

void WindowManagerTest::messageBoxStaysWithItsOwnerAndReadsChinese() {
  WithFramedModal([this] { window_->Model().ShowMessage(MessageKind::Plain, "计算正确"); },
                  [this](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    QVERIFY(box != nullptr);
                    // On X the style decorates dialog buttons with icons; OK shows its text alone.
                    QAbstractButton* ok = box->button(QMessageBox::Ok);
                    QCOMPARE(ok->text(), QStringLiteral("确定"));
                    QVERIFY(ok->icon().isNull());
                    MinimizeAndSeeBothBack(box);
                  });
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
