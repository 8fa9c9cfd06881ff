// The graphs of the panels: their marked points with the labels and coordinates shown, the
// sentence under them and the screen reader's description; the default view, zoom and pan, the
// ticks, the sampled curves and the placed labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/graph_view.h"
#include "solvers/press/panel_handlers.h"
#include "tests/support/mp_reference.h"
#include "worked/graphs/panel_graphs.h"
#include "worked/graphs/typed_graph.h"

namespace tamrix::testing {
namespace {

// ∛2 rounded correctly to a double, as the graph's nearest double of the root is; a library's cbrt
// may be an ulp away from it.
const double kCubeRootOfTwo = Cbrt(Big(2.0)).ToDouble();

struct MarkedPoint {
  std::string label;  // the driver's
  std::string text;   // the label shown
  double x, y;
};

struct GraphCase {
  const char* name;
  StepsPanel panel;
  std::vector<std::string> texts;  // the coefficient fields in the panel table's order
  std::vector<MarkedPoint> points;
  std::string note;
  std::string description;
};

class PanelGraph : public ::testing::TestWithParam<GraphCase> {};

TEST_P(PanelGraph, MarksEveryPointOfTheAnswerInsideTheDefaultView) {
  const GraphCase& c = GetParam();
  const Graph graph = GraphOf(c.panel, c.texts);
  ASSERT_EQ(graph.points.size(), c.points.size());
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    SCOPED_TRACE(c.points[i].label);
    EXPECT_EQ(graph.points[i].label, c.points[i].label);
    EXPECT_EQ(PointText(graph.points[i]), c.points[i].text);
    EXPECT_EQ(graph.points[i].x_nearest, c.points[i].x);
    EXPECT_EQ(graph.points[i].y_nearest, c.points[i].y);
  }
  EXPECT_EQ(graph.note, c.note);
  EXPECT_EQ(graph.description, c.description);
  if (graph.curves.empty()) return;

  // Every marked point and the origin inside, a margin of the view on every side, and no more room
  // than the margins around them and the points of the curve's shape.
  const GraphView view = DefaultView(graph);
  double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
  for (const GraphPoint& p : graph.points) {
    xlo = std::min(xlo, p.x_nearest);
    xhi = std::max(xhi, p.x_nearest);
    ylo = std::min(ylo, p.y_nearest);
    yhi = std::max(yhi, p.y_nearest);
  }
  const double margin = kViewMargin * 0.999;
  EXPECT_LE(view.XMin(), xlo - margin * 2 * view.hx);
  EXPECT_GE(view.XMax(), xhi + margin * 2 * view.hx);
  EXPECT_LE(view.YMin(), ylo - margin * 2 * view.hy);
  EXPECT_GE(view.YMax(), yhi + margin * 2 * view.hy);
  for (const auto& [x, y] : graph.shape_points) {
    xlo = std::min(xlo, x);
    xhi = std::max(xhi, x);
    ylo = std::min(ylo, y);
    yhi = std::max(yhi, y);
  }
  if (xhi > xlo) {
    EXPECT_LE(2 * view.hx, (xhi - xlo) / (1 - 2 * kViewMargin) * 1.0001);
  }
  if (yhi > ylo) {
    EXPECT_LE(2 * view.hy, (yhi - ylo) / (1 - 2 * kViewMargin) * 1.0001);
  }
}

constexpr auto kLinear = StepsPanel::Linear;
constexpr auto kQuadratic = StepsPanel::Quadratic;
constexpr auto kCubic = StepsPanel::Cubic;
constexpr auto kSystem = StepsPanel::System;

// The system's fields in the panel's order, a, b and c of each row, then the three d: two rows in X
// and Y, the third row empty.
std::vector<std::string> TwoRows(std::string a1, std::string b1, std::string d1, std::string a2,
                                 std::string b2, std::string d2) {
  return {a1, b1, "", a2, b2, "", "", "", "", d1, d2, ""};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelGraph,
    ::testing::Values(
        GraphCase{"Line",
                  kLinear,
                  {"2", "-4"},
                  {{"X", "X = 2", 2, 0}, {"y轴交点", "y轴交点 (0, −4)", 0, -4}},
                  "",
                  "直线与X轴交于 （2, 0），与y轴交于 （0, 负 4）"},
        GraphCase{"LineWithFractionRoot",
                  kLinear,
                  {"3", "-2"},
                  {{"X", "X = 2/3", 2.0 / 3, 0}, {"y轴交点", "y轴交点 (0, −2)", 0, -2}},
                  "",
                  "直线与X轴交于 （3 分之 2, 0），与y轴交于 （0, 负 2）"},
        GraphCase{"HorizontalLine",
                  kLinear,
                  {"0", "3"},
                  {{"y轴交点", "y轴交点 (0, 3)", 0, 3}},
                  "一次项系数为0：直线与X轴平行，没有交点，方程无解。",
                  "一次项系数为0 直线与X轴平行，没有交点，方程无解。直线与y轴交于 （0, 3）"},
        GraphCase{"ParabolaWithTwoRoots",
                  kQuadratic,
                  {"1", "-3", "2"},
                  {{"X1", "X₁ = 2", 2, 0},
                   {"X2", "X₂ = 1", 1, 0},
                   {"顶点", "顶点 (3/2, −1/4)", 1.5, -0.25},
                   {"y轴交点", "y轴交点 (0, 2)", 0, 2}},
                  "",
                  "抛物线开口向上，顶点 （2 分之 3, 负 4 分之 1），与X轴交于 （1, 0） 和 （2, 0），"
                  "与y轴交于 （0, 2）"},
        GraphCase{"ParabolaOpeningDown",
                  kQuadratic,
                  {"-1", "3", "-2"},
                  {{"X1", "X₁ = 1", 1, 0},
                   {"X2", "X₂ = 2", 2, 0},
                   {"顶点", "顶点 (3/2, 1/4)", 1.5, 0.25},
                   {"y轴交点", "y轴交点 (0, −2)", 0, -2}},
                  "",
                  "抛物线开口向下，顶点 （2 分之 3, 4 分之 1），与X轴交于 （1, 0） 和 （2, 0），"
                  "与y轴交于 （0, 负 2）"},
        GraphCase{"ParabolaTouchingTheAxis",
                  kQuadratic,
                  {"1", "-6", "9"},
                  {{"X1", "X₁ = 3", 3, 0},
                   {"X2", "X₂ = 3", 3, 0},
                   {"顶点", "顶点 (3, 0)", 3, 0},
                   {"y轴交点", "y轴交点 (0, 9)", 0, 9}},
                  "",
                  "抛物线开口向上，顶点 （3, 0），与X轴相切于 （3, 0），与y轴交于 （0, 9）"},
        GraphCase{"ParabolaWithSurdRoots",
                  kQuadratic,
                  {"1", "-4", "-7"},
                  {{"X1", "X₁ = 2 + √11", 2 + std::sqrt(11.0), 0},
                   {"X2", "X₂ = 2 − √11", 2 - std::sqrt(11.0), 0},
                   {"顶点", "顶点 (2, −11)", 2, -11},
                   {"y轴交点", "y轴交点 (0, −7)", 0, -7}},
                  "",
                  "抛物线开口向上，顶点 （2, 负 11），与X轴交于 （2 减 根号 11, 0） 和 "
                  "（2 加 根号 11, 0），与y轴交于 （0, 负 7）"},
        GraphCase{
            "ParabolaMissingTheAxis",
            kQuadratic,
            {"1", "1", "1"},
            {{"顶点", "顶点 (−1/2, 3/4)", -0.5, 0.75}, {"y轴交点", "y轴交点 (0, 1)", 0, 1}},
            "抛物线与X轴没有交点，方程没有实数根。",
            "抛物线开口向上，顶点 （负 2 分之 1, 4 分之 3），与X轴没有交点，与y轴交于 （0, 1）"},
        // As the panel does, a zero leading coefficient reads as 1.
        GraphCase{"ZeroLeadingCoefficient",
                  kQuadratic,
                  {"", "2", "1"},
                  {{"X1", "X₁ = −1", -1, 0},
                   {"X2", "X₂ = −1", -1, 0},
                   {"顶点", "顶点 (−1, 0)", -1, 0},
                   {"y轴交点", "y轴交点 (0, 1)", 0, 1}},
                  "",
                  "抛物线开口向上，顶点 （负 1, 0），与X轴相切于 （负 1, 0），与y轴交于 （0, 1）"},
        GraphCase{"CubicWithThreeRationalRoots",
                  kCubic,
                  {"-7", "6"},
                  {{"X1", "X₁ = 2", 2, 0},
                   {"X2", "X₂ = 1", 1, 0},
                   {"X3", "X₃ = −3", -3, 0},
                   {"极大值点", "极大值点 (−√21/3, (54 + 14√21)/9)", -1.5275252316519468,
                    13.128451081042417},
                   {"极小值点", "极小值点 (√21/3, (54 − 14√21)/9)", 1.5275252316519468,
                    -1.1284510810424178}},
                  "",
                  "三次函数的图像与X轴交于 （负 3, 0）、（1, 0） 和 （2, 0），"
                  "极大值点 （负 3 分之 根号 21, 9 分之 （54 加 14 根号 21）），"
                  "极小值点 （3 分之 根号 21, 9 分之 （54 减 14 根号 21））"},
        GraphCase{
            "CubicWithADoubleRoot",
            kCubic,
            {"-3", "-2"},
            {{"X1", "X₁ = 2", 2, 0},
             {"X2", "X₂ = −1", -1, 0},
             {"X3", "X₃ = −1", -1, 0},
             {"极大值点", "极大值点 (−1, 0)", -1, 0},
             {"极小值点", "极小值点 (1, −4)", 1, -4}},
            "",
            "三次函数的图像与X轴交于 （2, 0），与X轴相切于 （负 1, 0），极大值点 （负 1, 0），"
            "极小值点 （1, 负 4）"},
        // The simple root, which the field shows, is X1 also where it is the smallest.
        GraphCase{
            "CubicWithTheSimpleRootSmallest",
            kCubic,
            {"-3", "2"},
            {{"X1", "X₁ = −2", -2, 0},
             {"X2", "X₂ = 1", 1, 0},
             {"X3", "X₃ = 1", 1, 0},
             {"极大值点", "极大值点 (−1, 4)", -1, 4},
             {"极小值点", "极小值点 (1, 0)", 1, 0}},
            "",
            "三次函数的图像与X轴交于 （负 2, 0），与X轴相切于 （1, 0），极大值点 （负 1, 4），"
            "极小值点 （1, 0）"},
        GraphCase{"CubicWithOneRealRoot",
                  kCubic,
                  {"0", "-2"},
                  {{"X1", "X₁ = ∛2", kCubeRootOfTwo, 0}},
                  "",
                  "三次函数的图像与X轴交于 （三次根号 2, 0）"},
        // Three irrational roots without a short exact form: their decimals, not exact, shorter
        // in the labels than in the description.
        GraphCase{"CubicWithoutExactForms",
                  kCubic,
                  {"-3", "1"},
                  {{"X1", "X₁ ≈ 1.53209", 1.532088886237956, 0},
                   {"X2", "X₂ ≈ 0.347296", 0.34729635533386072, 0},
                   {"X3", "X₃ ≈ −1.87939", -1.8793852415718169, 0},
                   {"极大值点", "极大值点 (−1, 3)", -1, 3},
                   {"极小值点", "极小值点 (1, −1)", 1, -1}},
                  "",
                  "三次函数的图像与X轴交于 （约等于 负 1.87938524157182, 0）、"
                  "（约等于 0.347296355333861, 0） 和 （约等于 1.53208888623796, 0），"
                  "极大值点 （负 1, 3），极小值点 （1, 负 1）"},
        // The same scaled by 10¹⁵: decimals beyond 10¹⁵ with a power of ten, and in a label as
        // soon as its six digits would be followed by zeros.
        GraphCase{
            "CubicWithLargeRoots",
            kCubic,
            {"-3E30", "1E45"},
            {{"X1", "X₁ ≈ 1.53209×10¹⁵", 1532088886237956, 0},
             {"X2", "X₂ ≈ 3.47296×10¹⁴", 347296355333860.69, 0},
             {"X3", "X₃ ≈ −1.87939×10¹⁵", -1879385241571816.8, 0},
             {"极大值点",
              "极大值点 (−1000000000000000, 3000000000000000000000000000000000000000000000)", -1e15,
              3e45},
             {"极小值点",
              "极小值点 (1000000000000000, −1000000000000000000000000000000000000000000000)", 1e15,
              -1e45}},
            "",
            "三次函数的图像与X轴交于 （约等于 负 1.87938524157182 乘 10 的 15 次方, 0）、"
            "（约等于 347296355333861, 0） 和 （约等于 1.53208888623796 乘 10 的 15 次方, 0），"
            "极大值点 （负 1000000000000000, 3000000000000000000000000000000000000000000000），"
            "极小值点 （1000000000000000, 负 1000000000000000000000000000000000000000000000）"},
        GraphCase{"IntersectingLines",
                  kSystem,
                  TwoRows("3", "4", "-10", "2", "-3", "-1"),
                  {{"交点", "交点 (2, 1)", 2, 1}},
                  "",
                  "两条直线交于 （2, 1）"},
        // The panel solves rows 1 and 2 when no Z is typed; a third row takes no part.
        GraphCase{"ThirdRowTakingNoPart",
                  kSystem,
                  {"1", "1", "", "1", "-1", "", "5", "7", "", "-3", "-1", "100"},
                  {{"交点", "交点 (2, 1)", 2, 1}},
                  "第三个方程不参与求解，这里不画它。",
                  "两条直线交于 （2, 1），第三个方程不参与求解，这里不画它。"},
        GraphCase{"VerticalAndHorizontalLines",
                  kSystem,
                  TwoRows("1", "0", "-2", "0", "1", "-3"),
                  {{"交点", "交点 (2, 3)", 2, 3}},
                  "",
                  "两条直线交于 （2, 3）"},
        GraphCase{"ParallelLines",
                  kSystem,
                  TwoRows("1", "1", "-1", "2", "2", "-5"),
                  {},
                  "两直线平行，没有交点，方程组无解。",
                  "两直线平行，没有交点，方程组无解。"},
        GraphCase{"CoincidentLines",
                  kSystem,
                  TwoRows("1", "1", "-1", "2", "2", "-2"),
                  {},
                  "两直线重合，方程组有无数组解。",
                  "两直线重合，方程组有无数组解。"},
        GraphCase{"RowWithoutALine",
                  kSystem,
                  TwoRows("1", "1", "-1", "", "", ""),
                  {},
                  "第2个方程中X、Y的系数都是0，它不表示直线。",
                  "第2个方程中X、Y的系数都是0，它不表示直线。"},
        GraphCase{"ThreeUnknowns",
                  kSystem,
                  {"1", "1", "1", "1", "-1", "1", "2", "1", "-1", "-6", "-2", "-1"},
                  {},
                  "三元一次方程的图像是空间中的平面，画不到平面直角坐标系里，这里不作图。",
                  "三元一次方程的图像是空间中的平面，画不到平面直角坐标系里，这里不作图。"},
        GraphCase{"OutOfRange",
                  kQuadratic,
                  {"1", "1E400", "1"},
                  {},
                  "数值超出范围，不能作图。",
                  "数值超出范围，不能作图。"},
        // Every number is a double, but the vertex lies beyond what a view can hold.
        GraphCase{"BeyondTheDrawable",
                  kQuadratic,
                  {"1", "0", "-1E305"},
                  {},
                  "数值超出范围，不能作图。",
                  "数值超出范围，不能作图。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphCurves, CoincidentLinesAreDrawnOnceParallelOnesTwice) {
  EXPECT_EQ(GraphOf(kSystem, TwoRows("1", "1", "-1", "2", "2", "-2")).curves.size(), 1u);
  EXPECT_EQ(GraphOf(kSystem, TwoRows("1", "1", "-1", "2", "2", "-5")).curves.size(), 2u);
  EXPECT_TRUE(GraphOf(kSystem, {"1", "1", "1", "1", "-1", "1", "2", "1", "-1", "-6", "-2", "-1"})
                  .curves.empty());
}

TEST(GraphCurves, TheParabolaHasItsAxisOfSymmetryAsADashedGuideLabelledExactly) {
  const Graph graph = GraphOf(kQuadratic, {"2", "-7", "3"});
  ASSERT_EQ(graph.curves.size(), 2u);
  EXPECT_FALSE(graph.curves[0].guide);
  EXPECT_EQ(graph.curves[0].label, "");
  EXPECT_TRUE(graph.curves[1].guide);
  EXPECT_EQ(graph.curves[1].kind, GraphCurve::Kind::Vertical);
  EXPECT_EQ(graph.curves[1].x, 1.75);
  EXPECT_EQ(graph.curves[1].label, "X = 7/4");
  EXPECT_EQ(GraphOf(kQuadratic, {"-3", "1", "0"}).curves[1].label, "X = 1/6");
  EXPECT_EQ(GraphOf(kQuadratic, {"1", "0", "-4"}).curves[1].label, "X = 0");
}

// Each line of a system is labelled with its equation moved to aX + bY = −d, as the steps write
// it; a line without an intersection too.
TEST(GraphCurves, TheLinesOfASystemAreLabelledWithTheirEquations) {
  const struct {
    std::vector<std::string> texts;
    std::vector<std::string> labels;
  } cases[] = {
      {TwoRows("3", "4", "-10", "2", "-3", "-1"), {"3X + 4Y = 10", "2X − 3Y = 1"}},
      {TwoRows("1", "0", "-2", "0", "-1", "3"), {"X = 2", "−Y = −3"}},
      {TwoRows("0.5", "-1", "", "1", "1", "0.25"), {"0.5X − Y = 0", "X + Y = −0.25"}},
      {TwoRows("1", "1", "-1", "2", "2", "-5"), {"X + Y = 1", "2X + 2Y = 5"}},
  };
  for (const auto& c : cases) {
    const Graph graph = GraphOf(kSystem, c.texts);
    std::vector<std::string> labels;
    for (const GraphCurve& curve : graph.curves) labels.push_back(curve.label);
    EXPECT_EQ(labels, c.labels);
  }
}

// The coefficients of X² − 2X + 0.9999999999999999 round to doubles whose parabola has its roots
// 5 % off the true ones, 1 ± 1E-8; seen from the view's centre the curve goes through them.
TEST(GraphCurves, PassThroughTheirRootsWhereTheCoefficientsRoundBadly) {
  const Graph graph = GraphOf(kQuadratic, {"1", "-2", "0.9999999999999999"});
  ASSERT_EQ(graph.points.size(), 4u);
  const GraphView view{1.0, 0.0, 2e-8, 1e-16};
  const PlotFrame frame{view, 400, 300};
  for (int i = 0; i < 2; ++i) {
    const double root = graph.points[static_cast<std::size_t>(i)].x_nearest;
    const auto c = LocalCoefficients(graph.curves[0], root, 0.0);
    EXPECT_LT(std::fabs(c[0]), 1e-3 * view.hy) << "the curve misses X" << i + 1;
  }
  const std::vector<std::vector<Pixel>> pieces = SampleCurve(graph.curves[0], frame);
  ASSERT_FALSE(pieces.empty());
  for (int i = 0; i < 2; ++i) {
    const double x = frame.PixelX(graph.points[static_cast<std::size_t>(i)].x_nearest);
    const double y = frame.PixelY(0);
    double nearest = 1e9;
    for (const auto& piece : pieces) {
      for (const Pixel& p : piece) nearest = std::min(nearest, std::hypot(p.x - x, p.y - y));
    }
    EXPECT_LT(nearest, 1.0) << "X" << i + 1 << " is not on the drawn curve";
  }
}

TEST(GraphCurves, SamplesLieInThePlotAndFollowTheCurveWithinHalfAPixel) {
  const Graph graph = GraphOf(kCubic, {"-7", "6"});
  for (const GraphView& view : {DefaultView(graph), GraphView{0, 0, 0.01, 1e4},
                                GraphView{1e3, 0, 1, 1e9}, GraphView{0, 0, 1e3, 1}}) {
    const PlotFrame frame{view, 300, 200};
    const auto c = LocalCoefficients(graph.curves[0], view.cx, view.cy);
    for (const auto& piece : SampleCurve(graph.curves[0], frame)) {
      ASSERT_GE(piece.size(), 2u);
      for (std::size_t i = 0; i < piece.size(); ++i) {
        const Pixel& p = piece[i];
        EXPECT_TRUE(p.x >= 0 && p.x <= 300 && p.y >= 0 && p.y <= 200);
        if (i + 1 == piece.size()) continue;
        // The curve halfway along each chord lies within half a pixel of it.
        const Pixel& q = piece[i + 1];
        const double mx = (p.x + q.x) / 2;
        const double t = frame.X(mx) - view.cx;
        const double my = frame.PixelY(((c[3] * t + c[2]) * t + c[1]) * t + c[0] + view.cy);
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        if (length > 0) {
          EXPECT_LT(std::fabs((mx - p.x) * (q.y - p.y) - (my - p.y) * (q.x - p.x)) / length, 0.5);
        }
      }
    }
  }
}

// Coefficients at the ends of the doubles still open on a view that can be drawn and zoomed.
TEST(GraphView, OpensOnAViewOfPositiveExtentAtTheEndsOfTheDoubles) {
  for (const Graph& graph :
       {GraphOf(kLinear, {"2.2250738585072014E-308", "5E-324"}),
        GraphOf(kQuadratic, {"5E-324", "5E-324", "0"}), GraphOf(kCubic, {"-1E200", "1E299"}),
        GraphOf(kSystem, TwoRows("1E-300", "1", "0", "1", "1E-300", "0"))}) {
    SCOPED_TRACE(graph.description);
    const GraphView view = DefaultView(graph);
    EXPECT_TRUE(std::isfinite(view.cx) && std::isfinite(view.cy));
    EXPECT_GT(view.hx, 0);
    EXPECT_GT(view.hy, 0);
    EXPECT_TRUE(std::isfinite(view.hx) && std::isfinite(view.hy));
    EXPECT_NE(Zoomed(view, view.cx, view.cy, 2), view);
  }
}

TEST(GraphView, ZoomKeepsThePointUnderThePointerAndPanMovesByShares) {
  const GraphView view{1, 2, 4, 3};
  const GraphView in = Zoomed(view, 3, -1, 0.5);
  EXPECT_EQ(in, (GraphView{2, 0.5, 2, 1.5}));
  // (3, −1) lies at the same share of the view as before.
  EXPECT_DOUBLE_EQ((3 - view.XMin()) / (2 * view.hx), (3 - in.XMin()) / (2 * in.hx));
  EXPECT_EQ(Zoomed(in, 3, -1, 2), view);
  EXPECT_EQ(Panned(view, 0.25, -0.5), (GraphView{3, -1, 4, 3}));
}

TEST(GraphView, ZoomStopsWhereDoublesCanNoLongerTellTicksApart) {
  GraphView view{1e6, 1, 1e-3, 1};
  for (int i = 0; i < 200; ++i) view = Zoomed(view, view.cx, view.cy, 0.5);
  EXPECT_GE(view.hx, 1e6 * 1e-12);
  EXPECT_LT(view.hx, 1e6 * 4e-12);
  for (int i = 0; i < 2000; ++i) view = Zoomed(view, 0, 0, 2);
  EXPECT_LE(view.hx, 1e300);
  EXPECT_TRUE(std::isfinite(view.cx) && std::isfinite(view.hy));
}

struct TickCase {
  const char* name;
  double lo, hi;
  std::vector<std::string> texts;
};

class GraphTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(GraphTicks, StepOneTwoOrFiveTimesAPowerOfTenWrittenExactly) {
  const TickCase& c = GetParam();
  std::vector<std::string> texts;
  for (const Tick& tick : Ticks(c.lo, c.hi, 400, 60)) texts.push_back(tick.text);
  EXPECT_EQ(texts, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphTicks,
    ::testing::Values(
        TickCase{"Halves", -0.2, 2.2, {"0", "0.5", "1", "1.5", "2"}},
        TickCase{"Twos", -5, 5, {"−4", "−2", "0", "2", "4"}},
        TickCase{"Fives", -7.5, 7.5, {"−5", "0", "5"}},
        TickCase{
            "Millions", -3e7, 3e7, {"−3×10⁷", "−2×10⁷", "−1×10⁷", "0", "1×10⁷", "2×10⁷", "3×10⁷"}},
        TickCase{"Millionths",
                 -3e-6,
                 3e-6,
                 {"−3×10⁻⁶", "−2×10⁻⁶", "−1×10⁻⁶", "0", "1×10⁻⁶", "2×10⁻⁶", "3×10⁻⁶"}},
        TickCase{"CloseAroundOne",
                 0.99999998,
                 1.00000002,
                 {"0.99999998", "0.99999999", "1", "1.00000001", "1.00000002"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphView, PointerCoordinatesToThePrecisionOfAPixel) {
  EXPECT_EQ(CoordinateText(1.2345, 0.01), "1.23");
  EXPECT_EQ(CoordinateText(-0.5, 0.01), "−0.50");
  EXPECT_EQ(CoordinateText(-0.001, 0.01), "0");
  EXPECT_EQ(CoordinateText(1234.6, 2), "1235");
  // From 10¹⁵ on, and below 10⁻⁴ where a pixel is finer than 10⁻¹², with a power of ten, as the
  // ticks are written.
  EXPECT_EQ(CoordinateText(1.5123e15, 1e13), "1.51×10¹⁵");
  EXPECT_EQ(CoordinateText(-2e300, 1e298), "−2×10³⁰⁰");
  EXPECT_EQ(CoordinateText(-2.5e-20, 1e-22), "−2.5×10⁻²⁰");
  EXPECT_EQ(CoordinateText(999999999999999.0, 1), "999999999999999");
}

TEST(GraphMarkers, PointsAtOnePlaceShareAMarkerAndALabel) {
  const std::vector<Marker> markers = Markers(GraphOf(kQuadratic, {"1", "0", "0"}));
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].lines,
            (std::vector<std::string>{"X₁ = X₂ = 0", "顶点 (0, 0)", "y轴交点 (0, 0)"}));
}

TEST(GraphMarkers, LabelsOverlapNeitherEachOtherNorAMarkerAndStayInThePlot) {
  // Four markers close together and labels larger than the gaps between them.
  const std::vector<Pixel> markers = {{100, 100}, {108, 100}, {116, 100}, {104, 108}};
  const std::vector<Pixel> sizes(4, Pixel{60, 16});
  const auto boxes = PlaceLabels(markers, sizes, 5, 300, 200);
  std::vector<Box> placed;
  for (const auto& box : boxes) {
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->x >= 0 && box->y >= 0 && box->x + box->width <= 300 &&
                box->y + box->height <= 200);
    for (const Pixel& m : markers) EXPECT_FALSE(box->Overlaps({m.x - 5, m.y - 5, 10, 10}));
    for (const Box& other : placed) EXPECT_FALSE(box->Overlaps(other));
    placed.push_back(*box);
  }
  // A label nearly as wide as the plot, beside a marker near its edge, stands above it.
  const auto wide = PlaceLabels({{40, 100}}, {{280, 16}}, 5, 300, 200);
  ASSERT_TRUE(wide[0].has_value());
  EXPECT_LT(wide[0]->y + wide[0]->height, 100 - 5);
  EXPECT_TRUE(wide[0]->x >= 0 && wide[0]->x + wide[0]->width <= 300);
  // A marker outside the plot has no label.
  EXPECT_FALSE(PlaceLabels({{-10, 50}}, {{20, 10}}, 5, 300, 200)[0].has_value());
}

TEST(GraphMarkers, LabelsKeepClearOfTheFixedTextsOrAreLeftOut) {
  // A tick's number where the first place would be: the label goes elsewhere, clear of it.
  const Box number{108, 70, 40, 20};
  const auto moved = PlaceLabels({{100, 100}}, {{30, 16}}, 5, 300, 200, {}, {number});
  ASSERT_TRUE(moved[0].has_value());
  EXPECT_FALSE(moved[0]->Overlaps(number));
  // Texts all around the marker, farther than any ring reaches: no label.
  const Box everywhere{0, 0, 300, 200};
  EXPECT_FALSE(PlaceLabels({{150, 100}}, {{30, 16}}, 5, 300, 200, {}, {everywhere})[0]);
}

TEST(GraphMarkers, ALineIsLabelledNearAnEndClearOfItselfAndOfObstacles) {
  // A vertical line down the middle of a 300 × 200 plot: its label beside it near the top.
  const std::vector<std::vector<Pixel>> vertical = {{{150, 0}, {150, 200}}};
  const auto top = PlaceLineLabel(vertical, {60, 16}, 300, 200, {}, {});
  ASSERT_TRUE(top.has_value());
  EXPECT_LT(top->y + top->height, 50);
  EXPECT_TRUE(top->x >= 150 || top->x + top->width <= 150);
  // A rising line sampled every pixel: the label covers none of its samples.
  std::vector<Pixel> rising;
  for (double x = 0; x <= 300; ++x) rising.push_back({x, 200 - x * 2 / 3});
  const auto beside = PlaceLineLabel({rising}, {60, 16}, 300, 200, {}, rising);
  ASSERT_TRUE(beside.has_value());
  for (const Pixel& p : rising) {
    EXPECT_FALSE(p.x > beside->x && p.x < beside->x + beside->width && p.y > beside->y &&
                 p.y < beside->y + beside->height);
  }
  // Obstacles along the top: the label goes lower down; over the whole plot, nowhere.
  const Box band{0, 0, 300, 60};
  const auto lower = PlaceLineLabel(vertical, {60, 16}, 300, 200, {band}, {});
  ASSERT_TRUE(lower.has_value());
  EXPECT_FALSE(lower->Overlaps(band));
  EXPECT_FALSE(PlaceLineLabel(vertical, {60, 16}, 300, 200, {{0, 0, 300, 200}}, {}));
  EXPECT_FALSE(PlaceLineLabel({}, {60, 16}, 300, 200, {}, {}));
}

TEST(GraphBookTest, BuildsOnceASolveAndAfreshForTheNextOne) {
  FrmMain form;
  ConnectPanelHandlers(form);
  int builds = 0;
  form.Graphs().SetBuilder([&](StepsPanel panel, const std::vector<std::string>& texts) {
    ++builds;
    return GraphOf(panel, texts);
  });
  EXPECT_EQ(form.Graphs().Of(kLinear, form.Steps()).graph, nullptr);
  form.SetText(Field::Text1, "2");
  form.SetText(Field::Text2, "-4");
  form.Click(Button::Command1);
  EXPECT_EQ(builds, 0) << "a press builds no graph";
  const GraphBook::Shown first = form.Graphs().Of(kLinear, form.Steps());
  ASSERT_NE(first.graph, nullptr);
  EXPECT_EQ(first.graph->points[0].x_nearest, 2);
  EXPECT_EQ(form.Graphs().Of(kLinear, form.Steps()).build, first.build);
  EXPECT_EQ(builds, 1);
  form.SetText(Field::Text2, "-6");
  form.Click(Button::Command1);
  const GraphBook::Shown second = form.Graphs().Of(kLinear, form.Steps());
  EXPECT_NE(second.build, first.build);
  EXPECT_EQ(second.graph->points[0].x_nearest, 3);
  form.Steps().Clear();
  EXPECT_EQ(form.Graphs().Of(kLinear, form.Steps()).graph, nullptr);
}

// A typed root, 增根 or asymptote with a short exact form.
TypedPoint At(std::string label, std::string name, std::string exact, double nearest) {
  return {std::move(label), std::move(name), exact, exact, nearest};
}

std::vector<mpq_class> Coefficients(std::initializer_list<long> values) {
  std::vector<mpq_class> coefficients;
  for (long v : values) coefficients.emplace_back(v);
  return coefficients;
}

// The distance from a pixel to the polylines of a curve.
double Nearest(const std::vector<std::vector<Pixel>>& pieces, Pixel to) {
  double nearest = 1e300;
  for (const auto& piece : pieces) {
    for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
      const Pixel& a = piece[i];
      const Pixel& b = piece[i + 1];
      const double dx = b.x - a.x;
      const double dy = b.y - a.y;
      const double length = dx * dx + dy * dy;
      const double s =
          length > 0 ? std::clamp(((to.x - a.x) * dx + (to.y - a.y) * dy) / length, 0.0, 1.0) : 0;
      nearest = std::min(nearest, std::hypot(a.x + s * dx - to.x, a.y + s * dy - to.y));
    }
  }
  return nearest;
}

// y = x⁵ − 5x³ + 4x = (x + 2)(x + 1)x(x − 1)(x − 2).
Graph QuinticGraph() {
  return TypedGraph(Coefficients({0, 4, 0, -5, 0, 1}), Coefficients({1}),
                    {At("x1", "x₁", "2", 2), At("x2", "x₂", "1", 1), At("x3", "x₃", "0", 0),
                     At("x4", "x₄", "−1", -1), At("x5", "x₅", "−2", -2)},
                    {}, {}, "x");
}

// A screen reader names a system's graph by the unknowns the panel solves for: a Z coefficient
// that is not 0, or beyond the range of a double, makes the system one in three unknowns.
TEST(PanelGraphNames, NameTheSystemByItsUnknowns) {
  for (const auto& [texts, name] : {
           std::pair<std::vector<std::string>, std::string>{
               TwoRows("3", "4", "-10", "2", "-3", "-1"), "二元一次方程组的函数图像"},
           {TwoRows("1E400", "1", "1", "1", "1", "1"), "二元一次方程组的函数图像"},
           {{"1", "1", "1", "1", "-1", "1", "2", "1", "-1", "-6", "-2", "-1"},
            "三元一次方程组的图像"},
           {{"1", "1", "", "1", "-1", "", "2", "1", "1E400", "-6", "-2", "-1"},
            "三元一次方程组的图像"},
       }) {
    const Graph graph = GraphOf(kSystem, texts);
    EXPECT_EQ(graph.accessible_name, name) << texts[8];
  }
}

TEST(TypedGraphs, APolynomialOfDegreeFiveMarksItsRootsInAViewOfItsTurningPoints) {
  const Graph graph = QuinticGraph();
  ASSERT_EQ(graph.curves.size(), 1u);
  EXPECT_EQ(graph.curves[0].kind, GraphCurve::Kind::Rational);
  EXPECT_EQ(graph.x_axis, "x");
  ASSERT_EQ(graph.points.size(), 5u);
  EXPECT_EQ(PointText(graph.points[0]), "x₁ = 2");
  EXPECT_EQ(PointText(graph.points[4]), "x₅ = −2");
  EXPECT_FALSE(graph.points[0].hollow);
  EXPECT_EQ(graph.note, "");
  EXPECT_EQ(graph.accessible_name, "输入方程的函数图像");
  EXPECT_EQ(graph.description,
            "函数图像与x轴交于 （负 2, 0）、（负 1, 0）、（0, 0）、（1, 0） 和 （2, 0）");
  // The roots with the view's margin on either side; the turning points at y = ±3.63 in view, the
  // steep ends (±100 at the view's edges) not.
  const GraphView view = DefaultView(graph);
  EXPECT_LE(view.XMin(), -2 - kViewMargin * 0.999 * 2 * view.hx);
  EXPECT_GE(view.XMax(), 2 + kViewMargin * 0.999 * 2 * view.hx);
  EXPECT_GT(view.YMax(), 3.64);
  EXPECT_LT(view.YMin(), -3.64);
  EXPECT_LT(view.hy, 10);
}

// Seen from the view's centre, the curve goes through a root that no double holds at the narrowest
// zoom, where rounding the coefficients alone would move it by many pixels.
TEST(TypedGraphs, ACurvePassesThroughItsRootsAtEveryZoom) {
  // (3x − 1)(x² + 1)(x − 2)(x + 1) = 3x⁵ − 4x⁴ − 2x³ − 2x² − 5x + 2.
  const Graph graph = TypedGraph(Coefficients({2, -5, -2, -2, -4, 3}), Coefficients({1}),
                                 {At("x1", "x₁", "1/3", 1.0 / 3)}, {}, {}, "x");
  for (double half : {1.0, 1e-6, 4e-13}) {
    const GraphView view{1.0 / 3, 0.0, half, half};
    const PlotFrame frame{view, 400, 300};
    const auto pieces = SampleCurve(graph.curves[0], frame);
    EXPECT_LT(Nearest(pieces, {frame.PixelX(1.0 / 3), frame.PixelY(0)}), 1.0) << half;
  }
}

TEST(TypedGraphs, APolynomialOfDegreeAHundredOpensOnTheSpanOfItsRoots) {
  std::vector<mpq_class> numerator(101);
  numerator[0] = -1;
  numerator[100] = 1;  // x¹⁰⁰ − 1
  const Graph graph = TypedGraph(numerator, Coefficients({1}),
                                 {At("x1", "x₁", "1", 1), At("x2", "x₂", "−1", -1)}, {}, {}, "x");
  const GraphView view = DefaultView(graph);
  // From −1 up to 0 between the roots, not flattened by 1.43¹⁰⁰ ≈ 3.6×10¹⁵ at the view's edges.
  EXPECT_LT(view.hy, 1);
  EXPECT_LT(view.YMin(), -1);
  const PlotFrame frame{view, 400, 300};
  EXPECT_LT(Nearest(SampleCurve(graph.curves[0], frame), {frame.PixelX(1), frame.PixelY(0)}), 1.0);
}

// y = (x² − 4x + 3)/(x² − 1) = (x − 1)(x − 3)/((x − 1)(x + 1)): the root 3, a pole at −1 and a
// hole at (1, −1) where the 增根 1 is.
Graph FractionalGraph() {
  return TypedGraph(Coefficients({3, -4, 1}), Coefficients({-1, 0, 1}), {At("x", "x", "3", 3)},
                    {At("x", "x", "1", 1)}, {At("", "", "1", 1), At("", "", "−1", -1)}, "x");
}

TEST(TypedGraphs, AFractionalEquationHasADashedAsymptoteAndAHollowPointAtItsHole) {
  const Graph graph = FractionalGraph();
  ASSERT_EQ(graph.curves.size(), 2u) << "x = 1 is a hole, not an asymptote";
  EXPECT_EQ(graph.curves[1].kind, GraphCurve::Kind::Vertical);
  EXPECT_TRUE(graph.curves[1].guide);
  EXPECT_EQ(graph.curves[1].x, -1);
  ASSERT_EQ(graph.points.size(), 2u);
  EXPECT_FALSE(graph.points[0].hollow);
  EXPECT_TRUE(graph.points[1].hollow);
  EXPECT_EQ(PointText(graph.points[1]), "增根 x = 1");
  EXPECT_EQ(graph.points[1].x_nearest, 1);
  EXPECT_EQ(graph.points[1].y_nearest, -1);
  EXPECT_EQ(
      graph.description,
      "函数图像与x轴交于 （3, 0），渐近线 x 等于 负 1，增根 x 等于 1（空心点，函数在此无定义）");
  const std::vector<Marker> markers = Markers(graph);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_FALSE(markers[0].hollow);
  EXPECT_TRUE(markers[1].hollow);
  const GraphView view = DefaultView(graph);
  for (const double x : {-1.0, 1.0, 3.0}) {
    EXPECT_TRUE(view.XMin() < x && x < view.XMax()) << x;
  }
  EXPECT_TRUE(view.YMin() < -1 && view.YMax() > 0);
}

// Near x = −1, y = (x − 3)/(x + 1) goes up on the left and down on the right. Seen from far out,
// both branches leave the plot within a pixel of the pole, and no piece crosses it.
TEST(TypedGraphs, TheCurveBreaksAtAPoleAndBothBranchesComeUpToIt) {
  const Graph graph = FractionalGraph();
  for (const GraphView& view : {GraphView{-1, 0, 2, 20}, GraphView{0, 0, 1000, 2}}) {
    SCOPED_TRACE(view.hx);
    const PlotFrame frame{view, 400, 300};
    const double pole = frame.PixelX(-1);
    std::optional<Pixel> left_end, right_start;
    for (const auto& piece : SampleCurve(graph.curves[0], frame)) {
      const bool before = piece.front().x < pole;
      for (const Pixel& p : piece) ASSERT_EQ(p.x < pole, before) << "a piece crosses the pole";
      if (before && (!left_end || piece.back().x > left_end->x)) left_end = piece.back();
      if (!before && (!right_start || piece.front().x < right_start->x))
        right_start = piece.front();
    }
    ASSERT_TRUE(left_end && right_start);
    if (view.hx == 1000) {
      EXPECT_GT(left_end->x, pole - 1);
      EXPECT_EQ(left_end->y, 0) << "the left branch goes up";
      EXPECT_LT(right_start->x, pole + 1);
      EXPECT_EQ(right_start->y, 300) << "the right branch comes up from below";
    }
  }
}

TEST(TypedGraphs, AnExtraneousRootAtAPoleLiesOnTheAxisUnderItsAsymptote) {
  // x/(x − 1)² = 1/(x − 1)²: y = (x − 1)/(x − 1)², still a pole at 1.
  const Graph graph = TypedGraph(Coefficients({-1, 1}), Coefficients({1, -2, 1}), {},
                                 {At("x", "x", "1", 1)}, {At("", "", "1", 1)}, "x");
  ASSERT_EQ(graph.curves.size(), 2u);
  EXPECT_EQ(graph.curves[1].x, 1);
  ASSERT_EQ(graph.points.size(), 1u);
  EXPECT_TRUE(graph.points[0].hollow);
  EXPECT_EQ(graph.points[0].y_nearest, 0);
  EXPECT_EQ(graph.note, "函数图像与x轴没有交点，方程没有实数根。");
}

TEST(TypedGraphs, WhatCannotBeDrawnIsSaid) {
  const Graph zero = TypedGraph(Coefficients({1}), Coefficients({0}), {}, {}, {}, "x");
  EXPECT_TRUE(zero.curves.empty());
  EXPECT_EQ(zero.note, "方程没有可作图的函数。");
  const Graph far = TypedGraph(Coefficients({1, 1}), Coefficients({1}),
                               {At("x", "x", "−1E+305", -1e305)}, {}, {}, "x");
  EXPECT_TRUE(far.curves.empty());
  EXPECT_EQ(far.note, "数值超出范围，不能作图。");
  const Graph identity = TypedGraph(Coefficients({0}), Coefficients({1}), {}, {}, {}, "y");
  ASSERT_EQ(identity.curves.size(), 1u);
  EXPECT_EQ(identity.note, "左边减右边恒等于0：函数图像就是y轴。");
  EXPECT_EQ(identity.description, "左边减右边恒等于0 函数图像就是y轴。");
}

}  // namespace
}  // namespace tamrix::testing
