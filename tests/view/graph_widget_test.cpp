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
#include "app/view/graph_pages.h"
#include "app/view/steps_window.h"
#include "solvers/press/panel_handlers.h"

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
           QStringLiteral(
               "抛物线开口向上，顶点 (3/2, −1/4)，与X轴交于 (1, 0) 和 (2, 0)，与y轴交于 (0, 2)"));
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
