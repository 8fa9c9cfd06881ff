#include "app/view/module1.h"

#include <QApplication>

#include "app/view/main_window.h"

namespace tamrix::view {

int Module1(int argc, char** argv, const std::function<void(MainWindow&)>& before_loop) {
  QApplication app(argc, argv);
  MainWindow window;
  window.show();
  if (before_loop) before_loop(window);
  return app.exec();
}

}  // namespace tamrix::view
