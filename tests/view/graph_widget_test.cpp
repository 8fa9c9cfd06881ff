// The graph on the pages of 解题过程, rendered offscreen at the scale the test runs at
// (QT_SCALE_FACTOR; ctest runs it at 1 and 2): the markers sit on the roots' pixels, no curve is
// drawn outside the plot, the labels stand clear of the axes' texts and of each other at every
// zoom, the colours read on the paper of a light, a dark and a high-contrast scheme, the wheel, a
// drag, a double click and the keys move the view, a screen reader is told what the graph shows,
// and a page without a plot gives its steps the window's width.

#include "app/view/graph_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>

#include "app/module1.h"
#include "app/view/design_look.h"
#include "app/view/focus_frame.h"
#include "app/view/graph_colours.h"
#include "app/view/graph_pages.h"
#include "app/view/steps_window.h"
#include "graph_host.h"
#include "schemes.h"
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

std::vector<std::string> Texts(const QStringList& texts) {
  std::vector<std::string> coefficients;
  for (const QString& text : texts) coefficients.push_back(text.toStdString());
  return coefficients;
}

const QStringList kSystemTexts = {"3", "4", "", "2", "-3", "", "", "", "", "-10", "-1", ""};

}  // namespace

class GraphWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void MarkersSitOnTheRootsAndCurvesStayInThePlot_data();
  void MarkersSitOnTheRootsAndCurvesStayInThePlot();
  void LabelsStayClearOfTheAxesTextsAndEachOtherAtEveryZoom_data();
  void LabelsStayClearOfTheAxesTextsAndEachOtherAtEveryZoom();
  void ColoursReadInEveryScheme_data();
  void ColoursReadInEveryScheme();
  void WheelZoomsAboutThePointer();
  void DragPansAndDoubleClickRestores();
  void KeysZoomPanAndRestore();
  void ScreenReaderIsToldWhatTheGraphShows();
  void HollowPointsAreRingsAndPolesAreNotCrossed();
  void FocusFrameIsDrawnWhileTheGraphHasTheKeyboard_data();
  void FocusFrameIsDrawnWhileTheGraphHasTheKeyboard();
  void PagesFollowTheirPanelsLastSolve();
  void APageWithoutAPlotGivesItsStepsTheWidth();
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
  GraphHost host(GraphOf(kPanels[static_cast<std::size_t>(panel)].id, Texts(texts)));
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

void GraphWidgetTest::LabelsStayClearOfTheAxesTextsAndEachOtherAtEveryZoom_data() {
  QTest::addColumn<int>("panel");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QStringList>("placed");  // the labels the default view shows
  // The roots lie a million apart, the y-intercept by the origin: zoomed out, every point crowds
  // into the origin's pixels among the axes' numbers.
  QTest::newRow("parabola") << Index(StepsPanel::Quadratic) << QStringList{"1E-6", "1", "1"}
                            << QStringList{"X = −500000", "顶点 (−500000, −249999)"};
  QTest::newRow("lines") << Index(StepsPanel::System) << kSystemTexts
                         << QStringList{"交点 (2, 1)", "3X + 4Y = 10", "2X − 3Y = 1"};
  QTest::newRow("cubic") << Index(StepsPanel::Cubic) << QStringList{"-7", "6"}
                         << QStringList{"X₁ = 2", "X₃ = −3"};
}

void GraphWidgetTest::LabelsStayClearOfTheAxesTextsAndEachOtherAtEveryZoom() {
  QFETCH(int, panel);
  QFETCH(QStringList, texts);
  QFETCH(QStringList, placed);
  GraphHost host(GraphOf(kPanels[static_cast<std::size_t>(panel)].id, Texts(texts)));
  GraphWidget& widget = host.Widget();
  QStringList faults;
  const auto check = [&](const QString& zoom) {
    const GraphWidget::TextBoxes boxes = widget.Texts();
    if (boxes.fixed.empty()) faults << zoom + QStringLiteral(": no tick's number");
    const QRectF plot = widget.PlotArea();
    for (std::size_t i = 0; i < boxes.labels.size(); ++i) {
      const GraphWidget::Text& label = boxes.labels[i];
      const QString at = zoom + QStringLiteral(": ") + label.text;
      if (!plot.contains(label.box)) faults << at + QStringLiteral(" leaves the plot");
      if (label.box.intersects(boxes.readout)) faults << at + QStringLiteral(" under the readout");
      for (const GraphWidget::Text& text : boxes.fixed) {
        if (label.box.intersects(text.box)) faults << at + QStringLiteral(" over ") + text.text;
      }
      for (std::size_t j = 0; j < i; ++j) {
        if (label.box.intersects(boxes.labels[j].box)) {
          faults << at + QStringLiteral(" over ") + boxes.labels[j].text;
        }
      }
    }
    return boxes;
  };
  const GraphWidget::TextBoxes opened = check(QStringLiteral("default"));
  QStringList shown;
  for (const GraphWidget::Text& label : opened.labels) shown << label.text;
  for (const QString& label : placed) {
    if (!shown.contains(label)) faults << QStringLiteral("default: no ") + label;
  }
  for (int step = 1; step <= 40; ++step) {
    QTest::keyClick(&widget, Qt::Key_Minus);
    if (step % 4 == 0) check(QStringLiteral("out %1").arg(step));
  }
  QTest::keyClick(&widget, Qt::Key_Home);
  for (int step = 1; step <= 12; ++step) {
    QTest::keyClick(&widget, Qt::Key_Plus);
    if (step % 3 == 0) check(QStringLiteral("in %1").arg(step));
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void GraphWidgetTest::ColoursReadInEveryScheme_data() {
  QTest::addColumn<QPalette>("scheme");
  QTest::newRow("light") << LightScheme();
  QTest::newRow("dark") << DarkScheme();
  QTest::newRow("high contrast") << HighContrastScheme();
}

// The contrast of every colour of the graph with its paper, the palette's base, by the WCAG
// formula; and they are the colours drawn.
void GraphWidgetTest::ColoursReadInEveryScheme() {
  QFETCH(QPalette, scheme);
  GraphHost host(GraphOf(StepsPanel::System, Texts(kSystemTexts)));
  GraphWidget& widget = host.Widget();
  widget.setPalette(scheme);
  const GraphColours colours = GraphColoursOf(widget.palette());
  QCOMPARE(colours.paper, scheme.color(QPalette::Base));
  QStringList faults;
  const auto expect = [&](const QString& what, QColor colour, double least) {
    const double ratio = ContrastRatio(colour, colours.paper);
    if (ratio < least) faults << QStringLiteral("%1 %2").arg(what).arg(ratio, 0, 'f', 2);
  };
  for (const PanelControls& controls : kPanels) {
    expect(FromUtf8(controls.page), colours.Curve(controls.id, 0), 4.5);
  }
  expect(QStringLiteral("second line"), colours.Curve(StepsPanel::System, 1), 4.5);
  expect(QStringLiteral("ink"), colours.ink, 4.5);
  expect(QStringLiteral("axis"), colours.axis, 4.5);
  expect(QStringLiteral("focus"), colours.focus, 3);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
  QVERIFY(colours.Curve(StepsPanel::System, 0) != colours.Curve(StepsPanel::System, 1));

  widget.clearFocus();
  const QImage image = host.Image();
  QCOMPARE(QColor(image.pixel(host.Device(QPointF(1, 1)))), colours.paper);
  const QPoint crossing = host.Device(widget.PixelOf(2, 1));
  QCOMPARE(QColor(image.pixel(crossing)), colours.ink);
  for (int line = 0; line < 2; ++line) {
    const QRgb curve = colours.Curve(StepsPanel::System, line).rgb();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) == curve ? 1 : 0;
    }
    QVERIFY2(inked > 50, qPrintable(QStringLiteral("line %1: %2 pixels").arg(line).arg(inked)));
  }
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

void GraphWidgetTest::FocusFrameIsDrawnWhileTheGraphHasTheKeyboard_data() {
  QTest::addColumn<QPalette>("scheme");
  QTest::newRow("light") << LightScheme();
  QTest::newRow("dark") << DarkScheme();
  QTest::newRow("high contrast") << HighContrastScheme();
  // A highlight hardly to be told from the paper: the frame is made to stand out all the same.
  QPalette faint = DarkScheme();
  faint.setColor(QPalette::Highlight, QColor(52, 52, 52));
  QTest::newRow("faint highlight") << faint;
}

void GraphWidgetTest::FocusFrameIsDrawnWhileTheGraphHasTheKeyboard() {
  QFETCH(QPalette, scheme);
  GraphHost host(GraphOf(StepsPanel::Linear, {"2", "-4"}));
  GraphWidget& widget = host.Widget();
  widget.setPalette(scheme);
  const GraphColours colours = GraphColoursOf(widget.palette());
  QVERIFY(ContrastRatio(colours.focus, colours.paper) >= 3);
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
  for (const QColor& c : edge()) QCOMPARE(c, colours.focus);
  widget.clearFocus();
  QTRY_VERIFY(!widget.hasFocus());
  for (const QColor& c : edge()) QCOMPARE(c, colours.paper);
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

// A page whose graph has no plot, before its first solve or for a system in three unknowns, shows
// the graph's sentence in a strip under the steps, which have the page's width; a plot stands
// beside them.
void GraphWidgetTest::APageWithoutAPlotGivesItsStepsTheWidth() {
  Program program;
  FrmMain& form = program.Form();
  StepsWindow& steps = program.Window().Steps();
  steps.show();
  QVERIFY(QTest::qWaitForWindowExposed(&steps));
  QTextBrowser* browser = steps.Browser(StepsPanel::System);
  GraphWidget* graph = GraphOn(steps, StepsPanel::System);
  const auto under = [&] {
    const QRect b = browser->geometry();
    const QRect g = graph->geometry();
    return g.top() >= b.bottom() && g.width() >= b.width() - 1 &&
           b.width() >= browser->parentWidget()->width() - 40 && g.height() < b.height() / 2;
  };
  const auto beside = [&] {
    return graph->geometry().left() >= browser->geometry().right() &&
           graph->height() > browser->height() / 2;
  };
  const auto solve = [&](const QStringList& texts) {
    const auto& fields = panel_controls::kSystemCoefficients;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      form.SetText(fields[i], texts[static_cast<qsizetype>(i)].toStdString());
    }
    form.Click(Button::Command4);
  };
  solve(kSystemTexts);
  QTRY_VERIFY(graph->HasPlot());
  QTRY_VERIFY(beside());
  solve({"1", "1", "1", "1", "-1", "1", "2", "1", "-1", "-6", "-2", "-1"});
  QTRY_VERIFY(graph->Shown() != nullptr && !graph->HasPlot());
  QTRY_VERIFY(under());
  QVERIFY(graph->isVisible());
  form.Click(MenuItem::mnuFileNew);
  QTRY_VERIFY(graph->Shown() == nullptr);
  QTRY_VERIFY(under());
  steps.close();
}

QTEST_MAIN(GraphWidgetTest)
#include "graph_widget_test.moc"
