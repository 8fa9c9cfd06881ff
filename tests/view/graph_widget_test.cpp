// The graph on the pages of 解题过程, rendered offscreen at the scale the test runs at
// (QT_SCALE_FACTOR; ctest runs it at 1 and 2): the markers sit on the roots' pixels, no curve is
// drawn outside the plot, the wheel, a drag, a double click and the keys move the view, and a
// screen reader is told what the graph shows.

#include "app/view/graph_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "app/module1.h"
#include "app/view/focus_frame.h"
#include "app/view/graph_pages.h"
#include "app/view/steps_window.h"
#include "solvers/press/panel_handlers.h"
#include "worked/graphs/typed_graph.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

// A curve's ink: a pixel whose red or green stands well above the other two channels, as the
// panels' dark red, dark green and maroon do and the black, grey and white of everything else
// do not.
bool CurveInk(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  return r - std::max(g, b) > 24 || g - std::max(r, b) > 24;
}

// The ink of a curve in any colour, the navy of the first panel's too: a pixel far from grey.
bool Coloured(QRgb pixel) {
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

 private:
  Graph graph_;
  GraphWidget widget_;
};

}  // namespace

class GraphWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void MarkersSitOnTheRootsAndCurvesStayInThePlot_data();
  void MarkersSitOnTheRootsAndCurvesStayInThePlot();
  void WheelZoomsAboutThePointer();
  void DragPansAndDoubleClickRestores();
  void KeysZoomPanAndRestore();
  void ScreenReaderIsToldWhatTheGraphShows();
  void HollowPointsAreRingsAndPolesAreNotCrossed();
  void FocusFrameIsDrawnWhileTheGraphHasTheKeyboard();
  void PagesFollowTheirPanelsLastSolve();
};

void GraphWidgetTest::MarkersSitOnTheRootsAndCurvesStayInThePlot_data() {
  QTest::addColumn<int>("panel");
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("parabola") << Index(StepsPanel::Quadratic) << QStringList{"2", "-7", "3"};
  QTest::newRow("cubic") << Index(StepsPanel::Cubic) << QStringList{"-7", "6"};
  QTest::newRow("lines") << Index(StepsPanel::System)
                         << QStringList{"3", "4", "", "2", "-3", "", "", "", "", "-10", "-1", ""};
}

void GraphWidgetTest::MarkersSitOnTheRootsAndCurvesStayInThePlot() {
  QFETCH(int, panel);
  QFETCH(QStringList, texts);
  std::vector<std::string> coefficients;
  for (const QString& text : texts) coefficients.push_back(text.toStdString());
  GraphHost host(GraphOf(kPanels[static_cast<std::size_t>(panel)].id, coefficients));
  const QImage image = host.Image();
  const Graph& graph = *host.Widget().Shown();
  QVERIFY(!graph.points.empty());
  for (const GraphPoint& point : graph.points) {
    const QPoint at = host.Device(host.Widget().PixelOf(point.x_nearest, point.y_nearest));
    QCOMPARE(QColor(image.pixel(at)), QColor(Qt::black));
  }
  const QRectF plot = host.Widget().PlotArea();
  const QRect inside(host.Device(plot.topLeft()), host.Device(plot.bottomRight()));
  int in_plot = 0;
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!CurveInk(image.pixel(x, y))) continue;
      (inside.adjusted(-1, -1, 1, 1).contains(x, y) ? in_plot : outside) += 1;
    }
  }
  QVERIFY(in_plot > 100);
  QCOMPARE(outside, 0);
}

void GraphWidgetTest::WheelZoomsAboutThePointer() {
  GraphHost host(GraphOf(StepsPanel::Quadratic, {"1", "-3", "2"}));
  GraphWidget& widget = host.Widget();
  const GraphView before = widget.View();
  const QPointF at = widget.PixelOf(2, 0);
  QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
  QVERIFY(widget.View().hx < before.hx);
  const QPointF still = widget.PixelOf(2, 0);
  QVERIFY(std::abs(still.x() - at.x()) < 1e-6 && std::abs(still.y() - at.y()) < 1e-6);
}

void GraphWidgetTest::DragPansAndDoubleClickRestores() {
  GraphHost host(GraphOf(StepsPanel::Linear, {"2", "-4"}));
  GraphWidget& widget = host.Widget();
  const GraphView before = widget.View();
  const QPoint from = widget.PixelOf(1, -2).toPoint();
  QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(&widget, from + QPoint(40, 0));
  QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 0));
  QVERIFY(widget.View().cx < before.cx);
  QCOMPARE(widget.View().cy, before.cy);
  QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, from);
  QVERIFY(widget.View() == before);
}

void GraphWidgetTest::KeysZoomPanAndRestore() {
  GraphHost host(GraphOf(StepsPanel::Cubic, {"-3", "1"}));
  GraphWidget& widget = host.Widget();
  const GraphView before = widget.View();
  QTest::keyClick(&widget, Qt::Key_Plus);
  QVERIFY(widget.View().hx < before.hx);
  QTest::keyClick(&widget, Qt::Key_Minus);
  QTest::keyClick(&widget, Qt::Key_Minus);
  QVERIFY(widget.View().hx > before.hx);
  QTest::keyClick(&widget, Qt::Key_Right);
  QVERIFY(widget.View().cx > before.cx);
  QTest::keyClick(&widget, Qt::Key_Up);
  QVERIFY(widget.View().cy > before.cy);
  QTest::keyClick(&widget, Qt::Key_Home);
  QVERIFY(widget.View() == before);
}

void GraphWidgetTest::ScreenReaderIsToldWhatTheGraphShows() {
  GraphHost host(GraphOf(StepsPanel::Quadratic, {"1", "-3", "2"}));
  QCOMPARE(host.Widget().accessibleName(), QStringLiteral("一元二次方程的函数图像"));
  QCOMPARE(host.Widget().accessibleDescription(),
           QStringLiteral("抛物线开口向上，顶点 （2 分之 3, 负 4 分之 1），与X轴交于 （1, 0） 和 "
                          "（2, 0），与y轴交于 （0, 2）"));
}

// y = (x² − 4x + 3)/(x² − 1): the root 3, the pole −1 (its dashed asymptote taken away here, so
// that only a stroke of the curve could ink the pole's column) and the hole (1, −1) of the 增根 1.
Graph FractionalWithoutAsymptote() {
  const auto coefficients = [](std::initializer_list<long> values) {
    std::vector<mpq_class> c;
    for (long v : values) c.emplace_back(v);
    return c;
  };
  Graph graph =
      TypedGraph(coefficients({3, -4, 1}), coefficients({-1, 0, 1}), {{"x", "x", "3", "3", 3}},
                 {{"x", "x", "1", "1", 1}}, {{"", "", "−1", "−1", -1}}, "x");
  std::erase_if(graph.curves, [](const GraphCurve& c) { return c.guide; });
  return graph;
}

void GraphWidgetTest::HollowPointsAreRingsAndPolesAreNotCrossed() {
  GraphHost host(FractionalWithoutAsymptote());
  GraphWidget& widget = host.Widget();
  const QImage image = host.Image();
  // The root is a filled marker; the hole shows the paper at its centre inside a dark ring.
  QCOMPARE(QColor(image.pixel(host.Device(widget.PixelOf(3, 0)))), QColor(Qt::black));
  const QPointF hole = widget.PixelOf(1, -1);
  QCOMPARE(QColor(image.pixel(host.Device(hole))), QColor(Qt::white));
  int ring = 0;
  for (double dx = 3; dx <= 6; dx += 0.5) {
    if (qGray(image.pixel(host.Device(hole + QPointF(dx, 0)))) < 96) ++ring;
  }
  QVERIFY(ring > 0);
  // No curve ink in the pole's column over the middle half of the plot, where a line from one
  // branch to the other would cross it.
  const QRectF plot = widget.PlotArea();
  const double pole = widget.PixelOf(-1, 0).x();
  int inked = 0;
  for (double y = plot.top() + plot.height() / 4; y < plot.bottom() - plot.height() / 4; y += 0.5) {
    for (double dx : {-1.0, 0.0, 1.0}) {
      if (Coloured(image.pixel(host.Device(QPointF(pole + dx, y))))) ++inked;
    }
  }
  QCOMPARE(inked, 0);
  // The curve is drawn on both sides of the pole.
  const QRect inside(host.Device(plot.topLeft()), host.Device(plot.bottomRight()));
  int left = 0, right = 0;
  for (int y = inside.top(); y < inside.bottom(); ++y) {
    for (int x = inside.left(); x < inside.right(); ++x) {
      if (Coloured(image.pixel(x, y))) (x < host.Device(QPointF(pole, 0)).x() ? left : right) += 1;
    }
  }
  QVERIFY(left > 100 && right > 100);
}

void GraphWidgetTest::FocusFrameIsDrawnWhileTheGraphHasTheKeyboard() {
  GraphHost host(GraphOf(StepsPanel::Linear, {"2", "-4"}));
  GraphWidget& widget = host.Widget();
  const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
  const auto edge = [&] {
    const QImage image = host.Image();
    const double ratio = widget.devicePixelRatioF();
    // Along the whole edge, the frame's width in.
    const int inner = static_cast<int>(FocusFrames::kWidth * ratio) - 1;
    return std::array{QColor(image.pixel(inner, image.height() / 2)),
                      QColor(image.pixel(image.width() / 2, inner)),
                      QColor(image.pixel(image.width() - 1 - inner, image.height() / 3))};
  };
  widget.setFocus();
  QTRY_VERIFY(widget.hasFocus());
  for (const QColor& c : edge()) QCOMPARE(c, highlight);
  widget.clearFocus();
  QTRY_VERIFY(!widget.hasFocus());
  for (const QColor& c : edge()) QCOMPARE(c, QColor(Qt::white));
}

void GraphWidgetTest::PagesFollowTheirPanelsLastSolve() {
  Program program;
  FrmMain& form = program.Form();
  StepsWindow& steps = program.Window().Steps();
  GraphWidget* linear = GraphOn(steps, StepsPanel::Linear);
  GraphWidget* cubic = GraphOn(steps, StepsPanel::Cubic);
  QVERIFY(linear != nullptr && cubic != nullptr);
  form.SetText(Field::Text10, "-7");
  form.SetText(Field::Text11, "6");
  form.Click(Button::Command3);
  QVERIFY(cubic->Shown() == nullptr);  // nothing is built while the window is closed
  steps.Open();
  QTRY_VERIFY(cubic->Shown() != nullptr);
  QCOMPARE(cubic->Shown()->points.size(), std::size_t{5});
  QVERIFY(linear->Shown() == nullptr);
  form.Click(MenuItem::mnuFileNew);
  QTRY_VERIFY(cubic->Shown() == nullptr);
  steps.close();
}

QTEST_MAIN(GraphWidgetTest)
#include "graph_widget_test.moc"
