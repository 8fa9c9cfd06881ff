// The floor of the toolkit for the start-up benchmark: a bare QWidget of the given size (the main
// window's, "WIDTHxHEIGHT" as the start-up program prints it), shown the same way and measured by
// the same probe. With "cjk" it also shows a few labels of the window's Chinese and Latin texts,
// one in each font that the window's first paint draws with (宋体 at 9, 10.5, 12 and 14.25
// points, regular and bold, from the program's own font list): what any window with this text in
// these fonts pays for them.
//
// Usage: tamrix_bench_floor [WIDTHxHEIGHT [cjk]]

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "app/view/design_look.h"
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
    struct Text {
      const char* text;
      double points;
      bool bold;
    };
    int top = 8;
    for (const Text& text :
         {Text{"控制(C) 帮助(H) 状态 2026/12/22", 9, false}, Text{"解一元二次方程：", 10.5, false},
          Text{"解得", 10.5, false}, Text{"X+ =0", 12, true}, Text{"X + =0", 14.25, true},
          Text{"0 X=", 10.5, true}, Text{"0 -4", 9, true}}) {
      auto* label = new QLabel(QString::fromUtf8(text.text), &window);
      label->setFont(tamrix::view::SongFont(text.points, text.bold));
      label->move(16, top);
      top += 28;
    }
  }
  window.show();
  new tamrix::bench::FirstPaintProbe(window);
  return app.exec();
}
