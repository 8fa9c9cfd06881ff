// The program's start-up as the user meets it: Module1 shows the real main window, and the probe
// reports its first paint and quits.

#include "app/module1.h"
#include "bench/first_paint_probe.h"

int main(int argc, char** argv) {
  return tamrix::Module1(argc, argv, [](tamrix::view::MainWindow& window) {
    new tamrix::bench::FirstPaintProbe(window);
  });
}
