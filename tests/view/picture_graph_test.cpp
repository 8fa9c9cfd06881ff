// The pictures of typed systems and inequalities, rendered offscreen at the scale the test runs at
// (QT_SCALE_FACTOR; ctest runs it at 1 and 2): a number line's bounds filled or hollow under the
// bars of its 解集, moved only sideways; a system's conic and line through their marked crossings;
// the 解集 of an inequality shaded on the axis under its parabola.

#include <QApplication>
#include <QTest>

#include "app/typed_page.h"
#include "app/view/graph_widget.h"
#include "graph_host.h"
#include "worked/graphs/inequality_graph.h"
#include "worked/graphs/plane_graph.h"
#include "worked/graphs/typed_graph.h"
#include "worked/typed/typed_solver.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

GraphValue Value(std::string text, double nearest) {
  return {std::move(text), "", nearest};
}

// Σ c[i][j] xⁱyʲ = 0 from {c00, c10, c01, c20, c11, c02}.
PlaneEquation Equation(std::string text, std::array<long, 6> c) {
  PlaneEquation e{{}, std::move(text)};
  e.c[0][0] = c[0];
  e.c[1][0] = c[1];
  e.c[0][1] = c[2];
  e.c[2][0] = c[3];
  e.c[1][1] = c[4];
  e.c[0][2] = c[5];
  return e;
}

// How far above the axis a number line's bars run, in the widget's pixels.
constexpr double kBarAbove = 18;

}  // namespace

class PictureGraphTest : public QObject {
  Q_OBJECT

 private slots:
  void NumberLineBoundsAreFilledOrHollowUnderTheBars();
  void NumberLineMovesSidewaysOnly();
  void SystemConicAndLinePassThroughTheirCrossings();
  void InequalityIsShadedOnTheAxisUnderItsCurve();
  void TypedAnswersHaveTheirPictures();
};

// −1 ≤ x < 2 and x ≥ 4: the included bounds filled, the excluded one the paper inside a ring; the
// bars above the set and not above the gap between.
void PictureGraphTest::NumberLineBoundsAreFilledOrHollowUnderTheBars() {
  GraphHost host(NumberLineGraph(
      "x", {{SolutionBound{Value("−1", -1), true}, SolutionBound{Value("2", 2), false}},
            {SolutionBound{Value("4", 4), true}, std::nullopt}}));
  GraphWidget& widget = host.Widget();
  QVERIFY(!widget.PlotArea().isEmpty());
  const QImage image = host.Image();
  QCOMPARE(QColor(image.pixel(host.Device(widget.PixelOf(-1, 0)))), QColor(Qt::black));
  QCOMPARE(QColor(image.pixel(host.Device(widget.PixelOf(4, 0)))), QColor(Qt::black));
  const QPointF open = widget.PixelOf(2, 0);
  QCOMPARE(QColor(image.pixel(host.Device(open))), QColor(Qt::white));
  QVERIFY(QColor(image.pixel(host.Device(open + QPointF(5, 0)))).lightness() < 128);
  const auto bar_at = [&](double x) {
    return host.ColouredNear(image, widget.PixelOf(x, 0) - QPointF(0, kBarAbove), 1);
  };
  QVERIFY(bar_at(0.5));
  QVERIFY(!bar_at(3));
  QVERIFY(bar_at(5));
  // Nothing of the bars below the axis.
  QVERIFY(!host.ColouredNear(image, widget.PixelOf(0.5, 0) + QPointF(0, kBarAbove), 2));
}

void PictureGraphTest::NumberLineMovesSidewaysOnly() {
  GraphHost host(NumberLineGraph("x", {{SolutionBound{Value("3", 3), false}, std::nullopt}}));
  GraphWidget& widget = host.Widget();
  widget.setFocus();
  const GraphView opened = widget.View();
  QTest::keyClick(&widget, Qt::Key_Up);
  QCOMPARE(widget.View(), opened);
  QTest::keyClick(&widget, Qt::Key_Right);
  QVERIFY(widget.View().cx > opened.cx);
  QCOMPARE(widget.View().cy, opened.cy);
  QTest::keyClick(&widget, Qt::Key_Plus);
  QVERIFY(widget.View().hx < opened.hx);
  QCOMPARE(widget.View().cy, opened.cy);
  // The bound stays on the axis where it is drawn.
  const QImage image = host.Image();
  QCOMPARE(QColor(image.pixel(host.Device(widget.PixelOf(3, 0)))), QColor(Qt::white));
}

// x² + y² = 25 and x + y = 7: the crossings marked, the circle drawn all round.
void PictureGraphTest::SystemConicAndLinePassThroughTheirCrossings() {
  GraphHost host(PlaneSystemGraph(
      "x", "y",
      {Equation("x² + y² = 25", {-25, 0, 0, 1, 0, 1}), Equation("x + y = 7", {-7, 1, 1, 0, 0, 0})},
      {{Value("3", 3), Value("4", 4)}, {Value("4", 4), Value("3", 3)}}));
  GraphWidget& widget = host.Widget();
  const QImage image = host.Image();
  for (const auto& [x, y] : {std::pair{3.0, 4.0}, {4.0, 3.0}}) {
    QCOMPARE(QColor(image.pixel(host.Device(widget.PixelOf(x, y)))), QColor(Qt::black));
  }
  for (const auto& [x, y] : {std::pair{-5.0, 0.0}, {0.0, -5.0}, {-3.0, -4.0}, {0.0, 7.0}}) {
    QVERIFY2(host.ColouredNear(image, widget.PixelOf(x, y), 1.5), qPrintable(QString::number(x)));
  }
  QVERIFY(!host.ColouredNear(image, widget.PixelOf(0, 0), 3));
}

// x² − 4x + 3 < 0: the axis shaded from 1 to 3, and not beyond.
void PictureGraphTest::InequalityIsShadedOnTheAxisUnderItsCurve() {
  const Graph curve = TypedGraph(
      {3, -4, 1}, {1}, {{"x1", "x₁", "1", "1", 1}, {"x2", "x₂", "3", "3", 3}}, {}, {}, "x");
  GraphHost host(WithSolutionSet(
      curve, "x", {{SolutionBound{Value("1", 1), false}, SolutionBound{Value("3", 3), false}}}));
  GraphWidget& widget = host.Widget();
  const QImage image = host.Image();
  QVERIFY(Coloured(image.pixel(host.Device(widget.PixelOf(2, 0)))));
  QVERIFY(!Coloured(image.pixel(host.Device(widget.PixelOf(-0.3, 0)))));
}

// The page's graph of what the typed solver answers: a system in two unknowns in their plane,
// labelled with its equations as the steps write them; a linear inequality on a number line, a
// quadratic one under its parabola.
void PictureGraphTest::TypedAnswersHaveTheirPictures() {
  using Value = typed::TypedAnswer::Value;
  typed::TypedAnswer system = typed::SolveTyped("x+y=3, x-y=1");
  const Graph plane = GraphOfAnswer(system);
  QCOMPARE(plane.curves.size(), std::size_t{2});
  QCOMPARE(plane.curves[0].label, std::string("x + y = 3"));
  QCOMPARE(plane.curves[1].label, std::string("x − y = 1"));
  QCOMPARE(plane.points.size(), std::size_t{1});
  QCOMPARE(PointText(plane.points[0]), std::string("(2, 1)"));
  system.unknowns = {"x", "y", "z"};
  QCOMPARE(GraphOfAnswer(system).note, std::string(graph_text::kThreeUnknowns));

  typed::TypedAnswer inequality;
  inequality.text = "2x - 6 > 0";
  inequality.kind = "inequality";
  inequality.unknowns = {"x"};
  inequality.numerator = {-6, 2};
  inequality.denominator = {1};
  inequality.solution = {{Value{"3", "3", 3}, false, std::nullopt, false}};
  const Graph line = GraphOfAnswer(inequality);
  QCOMPARE(line.kind, Graph::Kind::NumberLine);
  QCOMPARE(line.points.size(), std::size_t{1});
  QVERIFY(line.points[0].hollow);
  inequality.numerator = {3, -4, 1};
  inequality.solution = {{Value{"1", "1", 1}, false, Value{"3", "3", 3}, false}};
  const Graph parabola = GraphOfAnswer(inequality);
  QCOMPARE(parabola.kind, Graph::Kind::Plane);
  QCOMPARE(parabola.intervals.size(), std::size_t{1});
  QCOMPARE(parabola.points.size(), std::size_t{2});
  QCOMPARE(PointText(parabola.points[0]), std::string("x₁ = 1"));
  QCOMPARE(PointText(parabola.points[1]), std::string("x₂ = 3"));
  QCOMPARE(parabola.note, std::string());
  // The axis takes the unknown's letter as typed, also where no root names it.
  QCOMPARE(GraphOfAnswer(typed::SolveTyped("t² < 1")).x_axis, std::string("t"));
  QCOMPARE(GraphOfAnswer(typed::SolveTyped("2s > 1")).x_axis, std::string("s"));
  // A refusal has no plot, and says so rather than asking for a solve.
  const Graph refused = GraphOfAnswer(typed::SolveTyped("x + = 1"));
  QVERIFY(!refused.Drawn());
  QCOMPARE(refused.note, std::string("输入的内容没有解出，这里不作图。"));
}

QTEST_MAIN(PictureGraphTest)
#include "picture_graph_test.moc"
