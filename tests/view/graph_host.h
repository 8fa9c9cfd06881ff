#pragma once
// A graph shown on its own widget for the view tests, rendered offscreen at the scale the test runs
// at, and how they tell the ink of a curve in its image.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QTest>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/model/graph.h"
#include "app/view/graph_widget.h"

namespace tamrix::view {

// The ink of a curve or a bar in any colour: a pixel far from grey.
inline bool Coloured(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  return std::max({r, g, b}) - std::min({r, g, b}) > 24;
}

class GraphHost {
 public:
  explicit GraphHost(Graph graph)
      : graph_(std::move(graph)),
        widget_(
            [this] {
              return GraphBook::Shown{&graph_, 1};
            },
            nullptr) {
    widget_.resize(420, 360);
    widget_.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&widget_));
    widget_.Refresh();
  }
  GraphWidget& Widget() { return widget_; }
  QImage Image() { return widget_.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // A point of the widget in the image's device pixels.
  QPoint Device(QPointF at) const {
    const double ratio = widget_.devicePixelRatioF();
    return QPoint(static_cast<int>(std::floor(at.x() * ratio)),
                  static_cast<int>(std::floor(at.y() * ratio)));
  }
  // Whether any pixel within `radius` widget pixels of `at` is coloured.
  bool ColouredNear(const QImage& image, QPointF at, double radius) const {
    for (double dx = -radius; dx <= radius; dx += 0.5) {
      for (double dy = -radius; dy <= radius; dy += 0.5) {
        const QPoint p = Device(at + QPointF(dx, dy));
        if (image.rect().contains(p) && Coloured(image.pixel(p))) return true;
      }
    }
    return false;
  }

 private:
  Graph graph_;
  GraphWidget widget_;
};

}  // namespace tamrix::view
