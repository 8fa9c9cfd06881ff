// tamrix-drive: runs the real program and drives its main window from a script on standard input,
// writing what a user would see as JSON lines on standard output. The steps and the lines are
// described in tests/e2e/README.md.

#include <QByteArray>
#include <QtGlobal>
#include <chrono>

#include "app/module1.h"
#include "tools/tamrix-drive/driver.h"
#include "tools/tamrix-drive/json_text.h"
#include "tools/tamrix-drive/script_input.h"
#include "tools/tamrix-drive/watchdog.h"

int main(int argc, char** argv) {
  using namespace tamrix::drive;
  // Without a display of its own the driver draws offscreen; QT_QPA_PLATFORM chooses another.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  Watchdog watchdog(std::chrono::seconds(60));
  ScriptInput input;
  watchdog.Arm("starting the program");
  const int code = tamrix::Module1(
      argc, argv, [&](tamrix::view::MainWindow& window) { new Driver(window, input, watchdog); });
  watchdog.Disarm();
  WriteLine(JsonLine({{"exit", code}}));
  return 0;
}
