// The graphs of typed systems in two unknowns and of inequalities: the lines and conics with their
// crossings, traced accurately at every zoom; the number line of a 解集; a 解集 marked under its
// curve.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/model/graph_view.h"
#include "worked/graphs/inequality_graph.h"
#include "worked/graphs/plane_graph.h"
#include "worked/graphs/typed_graph.h"

using namespace tamrix;

namespace {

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

GraphValue Value(std::string exact, double nearest) {
  return {std::move(exact), "", nearest};
}

PlaneSolution At(double x, double y) {
  const auto text = [](double v) {
    const long n = std::lround(v);
    return n < 0 ? "−" + std::to_string(-n) : std::to_string(n);
  };
  return {Value(text(x), x), Value(text(y), y)};
}

bool InView(const GraphView& view, double x, double y) {
  return view.XMin() < x && x < view.XMax() && view.YMin() < y && y < view.YMax();
}

// The distance in pixels from the pixel p to the nearest of the pieces' segments.
double Nearest(const std::vector<std::vector<Pixel>>& pieces, Pixel p) {
  double nearest = HUGE_VAL;
  for (const auto& piece : pieces) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Pixel a = piece[i];
      const Pixel b = i + 1 < piece.size() ? piece[i + 1] : a;
      const double dx = b.x - a.x;
      const double dy = b.y - a.y;
      const double length = dx * dx + dy * dy;
      const double share =
          length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
      nearest = std::min(nearest, std::hypot(a.x + share * dx - p.x, a.y + share * dy - p.y));
    }
  }
  return nearest;
}

// How far in pixels the farthest sample lies from the conic: |F| / |∇F| at it, seen from the view's
// centre.
double Farthest(const Conic& conic, const PlotFrame& frame,
                const std::vector<std::vector<Pixel>>& pieces) {
  const LocalConic f = LocalConicOf(conic, frame.view.cx, frame.view.cy);
  const long double sx = 2 * frame.view.hx / frame.width;
  const long double sy = 2 * frame.view.hy / frame.height;
  double farthest = 0;
  for (const auto& piece : pieces) {
    for (const Pixel& p : piece) {
      const long double t = (p.x - frame.width / 2) * sx;
      const long double u = (frame.height / 2 - p.y) * sy;
      const long double gx = (f.a10 + 2 * f.a20 * t + f.a11 * u) * sx;
      const long double gy = (f.a01 + 2 * f.a02 * u + f.a11 * t) * sy;
      farthest =
          std::max(farthest, static_cast<double>(std::fabs(f.At(t, u)) / std::hypot(gx, gy)));
    }
  }
  return farthest;
}

struct SystemCase {
  std::vector<PlaneEquation> equations;
  std::vector<PlaneSolution> solutions;
  std::vector<GraphCurve::Kind> kinds;
  std::string description;
};

class PlaneSystems : public testing::TestWithParam<SystemCase> {};

}  // namespace

// Each equation's line or conic labelled with its equation, each crossing marked with its exact
// coordinates inside the default view with the origin, and the description naming them all.
TEST_P(PlaneSystems, DrawEachCurveAndMarkEachCrossing) {
  const SystemCase& c = GetParam();
  const Graph graph = PlaneSystemGraph("x", "y", c.equations, c.solutions);
  EXPECT_EQ(graph.x_axis, "x");
  EXPECT_EQ(graph.y_axis, "y");
  EXPECT_EQ(graph.accessible_name, "输入方程组的图像");
  EXPECT_EQ(graph.note, "");
  ASSERT_EQ(graph.curves.size(), c.kinds.size());
  for (std::size_t k = 0; k < c.kinds.size(); ++k) {
    EXPECT_EQ(graph.curves[k].kind, c.kinds[k]) << k;
    EXPECT_EQ(graph.curves[k].label, c.equations[k].text);
    EXPECT_EQ(graph.curves[k].line, static_cast<int>(k));
  }
  ASSERT_EQ(graph.points.size(), c.solutions.size());
  const GraphView view = DefaultView(graph);
  EXPECT_TRUE(InView(view, 0, 0));
  for (std::size_t k = 0; k < c.solutions.size(); ++k) {
    const GraphPoint& p = graph.points[k];
    EXPECT_EQ(p.label, "交点");
    EXPECT_EQ(PointText(p), "(" + *c.solutions[k].x.exact + ", " + *c.solutions[k].y.exact + ")");
    EXPECT_TRUE(InView(view, p.x_nearest, p.y_nearest)) << k;
    // Every curve passes through every crossing, seen close up and from afar.
    for (double half : {10.0, 1e-3, 1e-9}) {
      const PlotFrame frame{{p.x_nearest, p.y_nearest, half, half}, 400, 300};
      for (const GraphCurve& curve : graph.curves) {
        EXPECT_LT(Nearest(SampleCurve(curve, frame), {200, 150}), 1.0) << k << " " << half;
      }
    }
  }
  EXPECT_EQ(graph.description, c.description);
}

using K = GraphCurve::Kind;
INSTANTIATE_TEST_SUITE_P(
    TypedSystems, PlaneSystems,
    testing::Values(
        SystemCase{{Equation("x + y = 3", {-3, 1, 1, 0, 0, 0}),
                    Equation("x − y = 1", {-1, 1, -1, 0, 0, 0})},
                   {At(2, 1)},
                   {K::Rational, K::Rational},
                   "直线 x 加 y 等于 3 和 直线 x 减 y 等于 1 交于 （2, 1）"},
        SystemCase{
            {Equation("x + y = 5", {-5, 1, 1, 0, 0, 0}), Equation("xy = 6", {-6, 0, 0, 0, 1, 0})},
            {At(2, 3), At(3, 2)},
            {K::Rational, K::Conic},
            "直线 x 加 y 等于 5 和 双曲线 xy 等于 6 交于 （2, 3） 和 （3, 2）"},
        SystemCase{
            {Equation("x² + y² = 25", {-25, 0, 0, 1, 0, 1}),
             Equation("x + y = 7", {-7, 1, 1, 0, 0, 0})},
            {At(3, 4), At(4, 3)},
            {K::Conic, K::Rational},
            "圆 x 的平方 加 y 的平方 等于 25 和 直线 x 加 y 等于 7 交于 （3, 4） 和 （4, 3）"},
        SystemCase{
            {Equation("y = x²", {0, 0, -1, 1, 0, 0}), Equation("y = x + 2", {2, 1, -1, 0, 0, 0})},
            {At(-1, 1), At(2, 4)},
            {K::Conic, K::Rational},
            "抛物线 y 等于 x 的平方 和 直线 y 等于 x 加 2 交于 （负 1, 1） 和 （2, 4）"},
        SystemCase{
            {Equation("x² + 4y² = 8", {-8, 0, 0, 1, 0, 4}), Equation("x = 2", {-2, 1, 0, 0, 0, 0})},
            {At(2, 1), At(2, -1)},
            {K::Conic, K::Vertical},
            "椭圆 x 的平方 加 4y 的平方 等于 8 和 直线 x 等于 2 交于 （2, 1） 和 （2, 负 1）"},
        // (x − y)² = 0 is the line y = x.
        SystemCase{{Equation("x² − 2xy + y² = 0", {0, 0, 0, 1, -2, 1}),
                    Equation("x + y = 2", {-2, 1, 1, 0, 0, 0})},
                   {At(1, 1)},
                   {K::Rational, K::Rational},
                   "直线 x 的平方 减 2xy 加 y 的平方 等于 0 和 直线 x 加 y 等于 2 交于 （1, 1）"}));

// The conic's trace lies within a fraction of a pixel of the curve and crosses the whole view, at
// every zoom, wherever the view's centre is.
TEST(PlaneConics, TracesLieOnTheCurveAtEveryZoom) {
  // x² + y² = 25 about (3, 4), and xy = 6 about (2, 3) far out and close in.
  const Conic circle{Equation("", {-25, 0, 0, 1, 0, 1}).c};
  const Conic hyperbola{Equation("", {-6, 0, 0, 0, 1, 0}).c};
  for (const auto& [conic, x, y] : {std::tuple{&circle, 3.0, 4.0}, {&hyperbola, 2.0, 3.0}}) {
    for (double half : {100.0, 1.0, 1e-6, 1e-12}) {
      const PlotFrame frame{{x, y, half, half}, 400, 300};
      GraphCurve curve;
      curve.kind = GraphCurve::Kind::Conic;
      curve.conic = std::make_shared<const Conic>(*conic);
      const auto pieces = SampleCurve(curve, frame);
      ASSERT_FALSE(pieces.empty()) << half;
      EXPECT_LT(Farthest(*conic, frame, pieces), 0.05) << half;
      EXPECT_LT(Nearest(pieces, {200, 150}), 0.5) << half;
    }
  }
  // Seen whole, the circle is one closed polyline.
  GraphCurve curve;
  curve.kind = GraphCurve::Kind::Conic;
  curve.conic = std::make_shared<const Conic>(circle);
  const auto pieces = SampleCurve(curve, {{0, 0, 8, 8}, 300, 300});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_LT(std::hypot(pieces[0].front().x - pieces[0].back().x,
                       pieces[0].front().y - pieces[0].back().y),
            1e-9);
}

TEST(PlaneSystemNotes, SayWhyThereIsNoCrossing) {
  // A circle the line misses: the view takes in both.
  const Graph apart = PlaneSystemGraph(
      "x", "y",
      {Equation("x² + y² = 1", {-1, 0, 0, 1, 0, 1}), Equation("x + y = 5", {-5, 1, 1, 0, 0, 0})},
      {});
  EXPECT_EQ(apart.note, "图像没有交点，方程组没有实数解。");
  EXPECT_EQ(apart.description, "圆 x 的平方 加 y 的平方 等于 1 和 直线 x 加 y 等于 5 没有交点");
  const GraphView view = DefaultView(apart);
  for (const auto& [x, y] : {std::pair{-1.0, 0.0}, {1.0, 0.0}, {0.0, 5.0}, {5.0, 0.0}}) {
    EXPECT_TRUE(InView(view, x, y)) << x << " " << y;
  }
  // A hyperbola the line misses: the view takes in its vertices, (√6, √6) and (−√6, −√6).
  const GraphView hyperbola = DefaultView(PlaneSystemGraph(
      "x", "y",
      {Equation("xy = 6", {-6, 0, 0, 0, 1, 0}), Equation("x + y = 1", {-1, 1, 1, 0, 0, 0})}, {}));
  EXPECT_TRUE(InView(hyperbola, std::sqrt(6.0), std::sqrt(6.0)));
  EXPECT_TRUE(InView(hyperbola, -std::sqrt(6.0), -std::sqrt(6.0)));
  // Two equations that are one.
  const Graph one = PlaneSystemGraph(
      "a", "b",
      {Equation("a + b = 2", {-2, 1, 1, 0, 0, 0}), Equation("2a + 2b = 4", {-4, 2, 2, 0, 0, 0})},
      {});
  EXPECT_EQ(one.note, "两直线重合，方程组有无数组解。");
  EXPECT_EQ(one.x_axis, "a");
  EXPECT_EQ(one.y_axis, "b");
  // A solution beyond the doubles.
  const Graph far = PlaneSystemGraph("x", "y", {Equation("x = y", {0, 1, -1, 0, 0, 0})},
                                     {{Value("10^400", HUGE_VAL), Value("10^400", HUGE_VAL)}});
  EXPECT_TRUE(far.curves.empty());
  EXPECT_EQ(far.note, "数值超出范围，不能作图。");
}

namespace {

std::optional<SolutionBound> Bound(std::string exact, double nearest, bool closed) {
  return SolutionBound{Value(std::move(exact), nearest), closed};
}

struct LineCase {
  std::vector<SolutionInterval> set;
  std::vector<GraphInterval> intervals;
  // Each bound marked: its value, and whether hollow.
  std::vector<std::pair<std::string, bool>> bounds;
  std::string note;
  std::string description;
};

class NumberLines : public testing::TestWithParam<LineCase> {};

}  // namespace

TEST_P(NumberLines, MarkEachBoundFilledOrHollowAndTheSetBetween) {
  const LineCase& c = GetParam();
  const Graph graph = NumberLineGraph("x", c.set);
  EXPECT_EQ(graph.kind, Graph::Kind::NumberLine);
  EXPECT_TRUE(graph.Drawn());
  EXPECT_EQ(graph.accessible_name, "不等式解集的数轴表示");
  EXPECT_EQ(graph.x_axis, "x");
  ASSERT_EQ(graph.intervals.size(), c.intervals.size());
  for (std::size_t k = 0; k < c.intervals.size(); ++k) {
    EXPECT_EQ(graph.intervals[k].from, c.intervals[k].from) << k;
    EXPECT_EQ(graph.intervals[k].to, c.intervals[k].to) << k;
    EXPECT_EQ(graph.intervals[k].from_closed, c.intervals[k].from_closed) << k;
    EXPECT_EQ(graph.intervals[k].to_closed, c.intervals[k].to_closed) << k;
  }
  const GraphView view = DefaultView(graph);
  EXPECT_TRUE(InView(view, 0, 0));
  ASSERT_EQ(graph.points.size(), c.bounds.size());
  for (std::size_t k = 0; k < c.bounds.size(); ++k) {
    const GraphPoint& p = graph.points[k];
    EXPECT_EQ(p.label, "端点");
    EXPECT_EQ(p.x.text, c.bounds[k].first);
    EXPECT_EQ(p.hollow, c.bounds[k].second) << k;
    EXPECT_EQ(p.y_nearest, 0.0);
    EXPECT_TRUE(InView(view, p.x_nearest, 0)) << k;
  }
  EXPECT_EQ(graph.note, c.note);
  EXPECT_EQ(graph.description, c.description);
}

constexpr double kInf = HUGE_VAL;
INSTANTIATE_TEST_SUITE_P(
    Inequalities, NumberLines,
    testing::Values(
        // 3x − 2 > x + 4
        LineCase{{{Bound("3", 3, false), std::nullopt}},
                 {{3, kInf, false, false}},
                 {{"3", true}},
                 "",
                 "数轴上表示解集 x 大于 3，3 处为空心点"},
        // 2x − 1 < 3，x + 1 ≥ 0
        LineCase{{{Bound("−1", -1, true), Bound("2", 2, false)}},
                 {{-1, 2, true, false}},
                 {{"−1", false}, {"2", true}},
                 "",
                 "数轴上表示解集 负 1 小于等于 x 小于 2，负 1 处为实心点，2 处为空心点"},
        // (x − 1)/(x + 2) ≥ 0
        LineCase{{{std::nullopt, Bound("−2", -2, false)}, {Bound("1", 1, true), std::nullopt}},
                 {{-kInf, -2, false, false}, {1, kInf, true, false}},
                 {{"−2", true}, {"1", false}},
                 "",
                 "数轴上表示解集 x 小于 负 2 或 x 大于等于 1，负 2 处为空心点，1 处为实心点"},
        // (x − 1)² > 0: the one bound marked once.
        LineCase{{{std::nullopt, Bound("1", 1, false)}, {Bound("1", 1, false), std::nullopt}},
                 {{-kInf, 1, false, false}, {1, kInf, false, false}},
                 {{"1", true}},
                 "",
                 "数轴上表示解集 x 小于 1 或 x 大于 1，1 处为空心点"},
        // x² ≤ 0
        LineCase{{{Bound("0", 0, true), Bound("0", 0, true)}},
                 {{0, 0, true, true}},
                 {{"0", false}},
                 "",
                 "数轴上表示解集 x 等于 0，0 处为实心点"},
        // x² + 1 < 0, x² + 1 > 0
        LineCase{{}, {}, {}, "不等式无解，数轴上没有要表示的部分。", "数轴上表示解集 无解"},
        LineCase{{{std::nullopt, std::nullopt}},
                 {{-kInf, kInf, false, false}},
                 {},
                 "解集是全体实数，整条数轴都要表示。",
                 "数轴上表示解集 全体实数"}));

TEST(NumberLineViews, OpenOnTheBoundsOrFromMinusFiveToFive) {
  const Graph bare = NumberLineGraph("x", {});
  const GraphView view = DefaultView(bare);
  EXPECT_LT(view.XMin(), -5);
  EXPECT_GT(view.XMax(), 5);
  EXPECT_LT(view.XMax(), 10);
  const Graph far = NumberLineGraph("t", {{Bound("100", 100, true), std::nullopt}});
  EXPECT_TRUE(InView(DefaultView(far), 100, 0));
  EXPECT_EQ(far.x_axis, "t");
  // A bound that is not exact is labelled by its decimal, marked ≈ when said.
  const Graph surd = NumberLineGraph(
      "x",
      {{SolutionBound{{std::nullopt, "1.41421356237310", std::sqrt(2.0)}, false}, std::nullopt}});
  EXPECT_EQ(surd.points[0].x.brief, "1.41421356237310");
  EXPECT_FALSE(surd.points[0].x.exact);
  EXPECT_EQ(surd.description.find("数轴上表示解集 x 大于 "), 0u);
  const Graph beyond = NumberLineGraph("x", {{Bound("10^400", HUGE_VAL, true), std::nullopt}});
  EXPECT_FALSE(beyond.Drawn());
  EXPECT_EQ(beyond.note, "数值超出范围，不能作图。");
}

// x² − 4x + 3 < 0 under its parabola: the interval (1, 3) marked, said after the curve.
TEST(InequalityCurves, MarkTheSolutionSetOnTheAxis) {
  const std::vector<mpq_class> numerator = {3, -4, 1};
  const Graph curve = TypedGraph(
      numerator, {1}, {{"x1", "x₁", "1", "1", 1}, {"x2", "x₂", "3", "3", 3}}, {}, {}, "x");
  const Graph graph = WithSolutionSet(curve, "x", {{Bound("1", 1, false), Bound("3", 3, false)}});
  EXPECT_EQ(graph.kind, Graph::Kind::Plane);
  EXPECT_EQ(graph.accessible_name, "输入不等式的函数图像");
  ASSERT_EQ(graph.intervals.size(), 1u);
  EXPECT_EQ(graph.intervals[0].from, 1);
  EXPECT_EQ(graph.intervals[0].to, 3);
  EXPECT_EQ(graph.points.size(), 2u);
  EXPECT_EQ(graph.description, curve.description + "，解集 1 小于 x 小于 3 在x轴上加粗表示");
  // A graph with nothing to draw stays as it is.
  const Graph nothing = WithSolutionSet(TypedGraph({}, {1}, {}, {}, {}, "x"), "x", {});
  EXPECT_TRUE(nothing.intervals.empty());
  EXPECT_EQ(nothing.accessible_name, "输入方程的函数图像");
}
