#pragma once
// Module1: the program's startup, the one place that knows every layer. It creates frmMain,
// connects the Click handlers of the panels and the menus, and hands the model to its view. The
// executable and the driver both start the program through Module1.

#include <functional>

#include "app/model/frm_main.h"
#include "app/view/main_window.h"

namespace tamrix {

// frmMain in its design state with every handler connected, shown by its main window (not yet on
// screen). The window goes before the model it presents.
class Program {
 public:
  Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  FrmMain& Form() { return form_; }
  view::MainWindow& Window() { return window_; }

 private:
  FrmMain form_;
  view::MainWindow window_;
};

// Creates the application and the Program, shows the main window centred on the screen with the
// focus in Text1 and runs the event loop until the window is unloaded. `before_loop`, when given,
// is called with the shown window just before the event loop starts.
int Module1(int argc, char** argv, const std::function<void(view::MainWindow&)>& before_loop = {});

}  // namespace tamrix
