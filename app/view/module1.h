#pragma once
// Module1: the program's startup, shared by the executable and the driver.

#include <functional>

namespace tamrix::view {

class MainWindow;

// Creates the application, the one frmMain with its view, shows it centred on the screen with the
// focus in Text1 and runs the event loop until the window is unloaded. `before_loop`, when given,
// is called with the shown window just before the event loop starts.
int Module1(int argc, char** argv, const std::function<void(MainWindow&)>& before_loop = {});

}  // namespace tamrix::view
