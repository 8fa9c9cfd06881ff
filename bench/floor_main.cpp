// The floor of the toolkit for the start-up benchmark: a bare QWidget of the given size (the main
// window's, "WIDTHxHEIGHT" as the start-up program prints it), shown the same way and measured by
// the same probe. With "cjk" it also shows one label of Chinese text in the program's Song font
// family, which shows how much of the program's start-up any window with Chinese text pays for
// its font.
//
// Usage: tamrix_bench_floor [WIDTHxHEIGHT [cjk]]

#include <QApplication>
#include <QFont>
#include <QLabel>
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
  if (args.size() > 2 && args[2] == QStringLiteral("cjk")) {
    auto* label = new QLabel(QStringLiteral("解一元二次方程："), &window);
    QFont font;
    font.setFamilies(
        {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN")});
    font.setPointSizeF(10.5);
    label->setFont(font);
    label->move(16, 8);
  }
  window.show();
  new tamrix::bench::FirstPaintProbe(window);
  return app.exec();
}
