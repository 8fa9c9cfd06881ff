// The floor of the toolkit for the start-up benchmark: a bare QWidget of the given size (the main
// window's, "WIDTHxHEIGHT" as the start-up program prints it), shown the same way and measured by
// the same probe.
//
// Usage: tamrix_bench_floor [WIDTHxHEIGHT]

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "bench/first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int width = 404, height = 462;
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) {
    const QStringList size = args[1].split('x');
    if (size.size() == 2) {
      width = size[0].toInt();
      height = size[1].toInt();
    }
  }
  QWidget window;
  window.resize(width, height);
  window.show();
  new tamrix::bench::FirstPaintProbe(window);
  return app.exec();
}
