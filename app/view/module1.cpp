#include "app/view/module1.h"

#include <QApplication>

#include "app/view/chinese_desktop.h"
#include "app/view/main_window.h"

namespace tamrix::view {

int Module1(int argc, char** argv, const std::function<void(MainWindow&)>& before_loop) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tamrix"));
  // Lets the desktop match the window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tamrix.Tamrix"));
  PrepareChineseDesktop(app);
  MainWindow window;
  window.show();
  window.activateWindow();
  if (before_loop) before_loop(window);
  // Unloading frmMain, by Exit or by its close box, closes the last window and ends the loop.
  return QApplication::exec();
}

}  // namespace tamrix::view
