// The program's startup as a whole: Module1 shows the main window centred with the focus in Text1,
// runs the event loop, and Ctrl+X from a field ends the loop and with it the program.

#include "app/module1.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

int failures = 0;

void Check(bool passed, const char* what) {
  if (passed) return;
  std::fprintf(stderr, "FAIL: %s\n", what);
  ++failures;
}

}  // namespace

int main(int argc, char** argv) {
  bool checked = false;
  const int code = tamrix::Module1(argc, argv, [&checked](tamrix::view::MainWindow& window) {
    Check(QApplication::applicationName() == QStringLiteral("Tamrix"), "application name");
    Check(window.isVisible(), "the window is shown");
    const QPoint offset =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    Check(offset.manhattanLength() <= 1, "the window's frame is centred on the screen");
    // Nothing may keep the loop from ending; a program that hangs fails here instead.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
    QTimer::singleShot(0, [&window, &checked] {
      Check(QTest::qWaitForWindowActive(&window), "the window becomes active");
      QWidget* focus = QApplication::focusWidget();
      Check(focus != nullptr && focus->objectName() == QStringLiteral("Text1"), "focus in Text1");
      checked = true;
      if (focus != nullptr) QTest::keyClick(focus, Qt::Key_X, Qt::ControlModifier);
    });
  });
  Check(checked, "the event loop ran");
  Check(code == 0, "Exit ends the event loop with exit code 0");
  return failures == 0 ? 0 : 1;
}
