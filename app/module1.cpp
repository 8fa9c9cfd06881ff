#include "app/module1.h"

#include <QApplication>

#include "app/model/menu_commands.h"
#include "app/typed_page.h"
#include "app/view/chinese_desktop.h"
#include "solvers/press/panel_handlers.h"

namespace tamrix {

Program::Program() : window_(form_) {
  ConnectPanelHandlers(form_);
  ConnectMenuHandlers(form_);
  form_.Equation().SetSolver(SolveForPage);
}

int Module1(int argc, char** argv, const std::function<void(view::MainWindow&)>& before_loop) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tamrix"));
  // Lets the desktop match the window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tamrix.Tamrix"));
  view::PrepareChineseDesktop(app);
  Program program;
  view::MainWindow& window = program.Window();
  window.show();
  window.activateWindow();
  if (before_loop) before_loop(window);
  // Unloading frmMain, by Exit or by its close box, closes the last window and ends the loop.
  return QApplication::exec();
}

}  // namespace tamrix
