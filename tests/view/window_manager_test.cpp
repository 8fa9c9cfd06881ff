// The windows' frame rules under a real window manager: openbox on a private X server, started by
// under_openbox.sh. Openbox offers maximize on every resizable window and minimize on every
// dialog, whatever the program asks for; wmctrl and xdotool send the requests that a user's clicks
// on those buttons send.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/view/chinese_desktop.h"
#include "app/view/main_window.h"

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

// Whether the window manager has framed the window: it then knows where the frame is.
bool Framed(const QWidget* window) {
  return window->frameGeometry() != window->geometry();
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

// Runs `body` with the modal window that `open` shows once it is framed, then closes it.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& body) {
  bool ran = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || ran || !modal->isVisible() || !Framed(modal)) return;
    ran = true;
    poll.stop();
    body(modal);
    modal->close();
  });
  poll.start(20);
  open();
  QVERIFY2(ran, "the modal window did not open");
}

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void mainWindowDoesNotStayEnlarged_data();
  void mainWindowDoesNotStayEnlarged();
  void aboutWindowStaysWithItsOwner();
  void messageBoxStaysWithItsOwnerAndReadsChinese();

 private:
  // Minimizes `modal` as its title bar's button would, and checks that it and the main window are
  // both shown again, the modal window active.
  void MinimizeAndSeeBothBack(QWidget* modal);

  std::unique_ptr<MainWindow> window_;
};

void WindowManagerTest::initTestCase() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    QSKIP("runs on an X server with a window manager: see under_openbox.sh");
  }
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
}

void WindowManagerTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QTRY_VERIFY2(Framed(window_.get()), "openbox never framed the main window");
  QTRY_VERIFY(QApplication::activeWindow() == window_.get());
}

void WindowManagerTest::cleanup() {
  window_.reset();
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
  Run("wmctrl", {"-i", "-r", WindowId(window_.get()), "-b", request});
  QTRY_VERIFY2(log.Seen(state), "the window manager did not carry the request out");
  QTRY_VERIFY(!(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
  QTRY_VERIFY(!Property(window_.get(), "_NET_WM_STATE").contains(property));
  QTRY_COMPARE(window_->geometry(), before);
}

void WindowManagerTest::MinimizeAndSeeBothBack(QWidget* modal) {
  StateLog modal_log(*modal);
  Run("xdotool", {"windowminimize", WindowId(modal)});
  QTRY_VERIFY2(modal_log.Seen(Qt::WindowMinimized), "the window manager did not minimize it");
  for (QWidget* window : {modal, static_cast<QWidget*>(window_.get())}) {
    QTRY_VERIFY(!window->isMinimized());
    QTRY_VERIFY(Property(window, "WM_STATE").contains("Normal"));
  }
  QTRY_VERIFY(modal->isVisible());
  QTRY_VERIFY(QApplication::activeWindow() == modal);
}

void WindowManagerTest::aboutWindowStaysWithItsOwner() {
  WithModal(
      [this] { window_->Model().Click(MenuItem::mnuHelpAbout); },
      [this](QWidget* about) {
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        // Centred over the main window, frame over frame.
        const QPoint offset = about->frameGeometry().center() - window_->frameGeometry().center();
        QVERIFY2(
            offset.manhattanLength() <= 3,
            qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
        // It asks for neither minimize nor maximize (the Motif functions; bit 8 is
        // minimize, 16 maximize), and with its fixed size openbox offers no maximize.
        const QStringList motif = Property(about, "_MOTIF_WM_HINTS").split('=').last().split(',');
        QVERIFY(motif.size() >= 2);
        const uint functions = motif[1].trimmed().toUInt(nullptr, 16);
        QVERIFY2(!(functions & (8 | 16)), qPrintable(motif.join(',')));
        QVERIFY(!Property(about, "_NET_WM_ALLOWED_ACTIONS").contains("MAXIMIZE"));
        MinimizeAndSeeBothBack(about);
      });
  QTRY_VERIFY(QApplication::activeWindow() == window_.get());
  QVERIFY(!window_->isMinimized());
}

void WindowManagerTest::messageBoxStaysWithItsOwnerAndReadsChinese() {
  WithModal([this] { window_->Model().ShowMessage(MessageKind::Plain, "计算正确"); },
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
