#include "worked/graphs/plane_graph.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/model/graph_text.h"
#include "numtext/exact_real.h"
#include "worked/graphs/sentences.h"
#include "worked/graphs/typed_graph_text.h"
#include "worked/steps/renderings.h"

namespace tamrix {
namespace {

namespace tt = typed_graph_text;

using Coefficients = std::array<std::array<mpq_class, 3>, 3>;

// How far beyond the rest a line's crossing of an axis may lie and still be taken into the view, in
// multiples of the farthest coordinate of the crossings and the conics' own points.
constexpr double kShapeReach = 4;

bool Quadratic(const Coefficients& c) {
  return c[2][0] != 0 || c[1][1] != 0 || c[0][2] != 0;
}

// The symmetric matrix of the conic (x, y, 1) M (x, y, 1)ᵀ = 0.
Coefficients MatrixOf(const Coefficients& c) {
  const mpq_class h = c[1][1] / 2, g = c[1][0] / 2, f = c[0][1] / 2;
  return {{{c[2][0], h, g}, {h, c[0][2], f}, {g, f, c[0][0]}}};
}

mpq_class Determinant(const Coefficients& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The line a·x + b·y + d = 0.
struct Line {
  mpq_class a, b, d;
};

// The line of an equation of degree 1, or of a conic that is a line squared, λ(αx + βy + γ)² (its
// matrix of rank 1, any nonzero row of it the line); nothing for any other conic.
std::optional<Line> LineOf(const Coefficients& c) {
  if (!Quadratic(c)) return Line{c[1][0], c[0][1], c[0][0]};
  const Coefficients m = MatrixOf(c);
  for (int i = 0; i < 3; ++i) {
    for (int k = i + 1; k < 3; ++k) {
      for (int j = 0; j < 3; ++j) {
        for (int l = j + 1; l < 3; ++l) {
          if (m[i][j] * m[k][l] - m[i][l] * m[k][j] != 0) return std::nullopt;
        }
      }
    }
  }
  for (const auto& row : m) {
    if (row[0] != 0 || row[1] != 0) return Line{row[0], row[1], row[2]};
  }
  return std::nullopt;
}

// What a conic that is no line is: a circle, an ellipse, a parabola or a hyperbola; another curve
// for a pair of lines, a single point or no point at all.
std::string_view KindOf(const Coefficients& c) {
  const mpq_class determinant = Determinant(MatrixOf(c));
  const mpq_class discriminant = c[1][1] * c[1][1] - 4 * c[2][0] * c[0][2];
  if (determinant == 0) return tt::kOtherCurve;
  if (sgn(discriminant) > 0) return tt::kHyperbola;
  if (discriminant == 0) return tt::kParabola;
  if (sgn(determinant * (c[2][0] + c[0][2])) > 0) return tt::kOtherCurve;  // no real point
  return c[1][1] == 0 && c[2][0] == c[0][2] ? tt::kCircle : tt::kEllipse;
}

std::optional<double> Nearest(const mpq_class& value) {
  const std::optional<double> nearest = ExactReal(value).NearestDouble();
  if (!nearest || std::fabs(*nearest) > kDrawableLimit) return std::nullopt;
  return nearest;
}

// The line's curve: the function y = −(a·x + d)/b, or the vertical line x = −d/a; nothing where
// it has no line or lies beyond what a graph can show.
std::optional<GraphCurve> LineCurve(const Line& line) {
  GraphCurve curve;
  if (line.b != 0) {
    curve.kind = GraphCurve::Kind::Rational;
    curve.rational = std::make_shared<const RationalFunction>(
        RationalFunction{{-line.d / line.b, -line.a / line.b}, {1}});
    return curve;
  }
  if (line.a == 0) return std::nullopt;
  const std::optional<double> x = Nearest(-line.d / line.a);
  if (!x) return std::nullopt;
  curve.kind = GraphCurve::Kind::Vertical;
  curve.x = *x;
  return curve;
}

// Where the line crosses the axes.
void AxisCrossings(const Line& line, std::vector<std::array<double, 2>>& points) {
  if (line.b != 0) {
    if (const auto y = Nearest(-line.d / line.b)) points.push_back({0.0, *y});
  }
  if (line.a != 0) {
    if (const auto x = Nearest(-line.d / line.a)) points.push_back({*x, 0.0});
  }
}

// The real roots of k2·s² + k1·s + k0, in doubles.
std::vector<double> RootsOf(double k2, double k1, double k0) {
  if (k2 == 0) return k1 != 0 ? std::vector<double>{-k0 / k1} : std::vector<double>{};
  const double discriminant = k1 * k1 - 4 * k2 * k0;
  if (!(discriminant >= 0)) return {};
  const double root = std::sqrt(discriminant);
  return {(-k1 - root) / (2 * k2), (-k1 + root) / (2 * k2)};
}

// The points of A·s² + B·s·w + C·w² + D·s + E·w + F = 0 where ∂/∂w is zero: for s = x and w = y
// where the tangent is vertical, for s = y and w = x where it is horizontal; in doubles, for the
// view.
void TangentPoints(const Coefficients& c, bool horizontal,
                   std::vector<std::array<double, 2>>& points) {
  const mpq_class& a = horizontal ? c[0][2] : c[2][0];
  const mpq_class& b = c[1][1];
  const mpq_class& cc = horizontal ? c[2][0] : c[0][2];
  const mpq_class& d = horizontal ? c[0][1] : c[1][0];
  const mpq_class& e = horizontal ? c[1][0] : c[0][1];
  if (cc == 0) return;
  // w = −(B·s + E)/(2C) on the curve where (B·s + E)² − 4C(A·s² + D·s + F) = 0.
  const mpq_class k2 = b * b - 4 * a * cc;
  const mpq_class k1 = 2 * b * e - 4 * cc * d;
  const mpq_class k0 = e * e - 4 * cc * c[0][0];
  for (double s : RootsOf(k2.get_d(), k1.get_d(), k0.get_d())) {
    const double w = -(b.get_d() * s + e.get_d()) / (2 * cc.get_d());
    if (!std::isfinite(s) || !std::isfinite(w)) continue;
    points.push_back(horizontal ? std::array{w, s} : std::array{s, w});
  }
}

// The value of the left side at (x, y), exactly.
mpq_class ValueAt(const Coefficients& c, const mpq_class& x, const mpq_class& y) {
  return c[0][0] + x * (c[1][0] + c[2][0] * x + c[1][1] * y) + y * (c[0][1] + c[0][2] * y);
}

// The vertices of a central conic: where its axes through the centre (x0, y0) meet it, at
// (x0, y0) ± t·d for each axis's direction d, t² = −F(x0, y0)/Q(d), Q the part of degree 2; in
// doubles, for the view.
void Vertices(const Coefficients& c, const mpq_class& x0, const mpq_class& y0,
              std::vector<std::array<double, 2>>& points) {
  const double a = c[2][0].get_d();
  const double b = c[1][1].get_d();
  const double cc = c[0][2].get_d();
  const double f = ValueAt(c, x0, y0).get_d();
  const double angle = std::atan2(b, a - cc) / 2;
  for (const auto& [dx, dy] : {std::pair{std::cos(angle), std::sin(angle)},
                               std::pair{-std::sin(angle), std::cos(angle)}}) {
    const double t = std::sqrt(-f / (a * dx * dx + b * dx * dy + cc * dy * dy));
    if (!std::isfinite(t)) continue;
    for (const double s : {t, -t}) {
      points.push_back({x0.get_d() + s * dx, y0.get_d() + s * dy});
    }
  }
}

// A conic's own points for the view: where its tangent is vertical or horizontal, and its centre
// and vertices.
void ConicShape(const Coefficients& c, std::vector<std::array<double, 2>>& points) {
  TangentPoints(c, false, points);
  TangentPoints(c, true, points);
  const mpq_class determinant = 4 * c[2][0] * c[0][2] - c[1][1] * c[1][1];
  if (determinant == 0) return;
  const mpq_class x0 = (c[1][1] * c[0][1] - 2 * c[0][2] * c[1][0]) / determinant;
  const mpq_class y0 = (c[1][1] * c[1][0] - 2 * c[2][0] * c[0][1]) / determinant;
  const auto x = Nearest(x0);
  const auto y = Nearest(y0);
  if (!x || !y) return;
  points.push_back({*x, *y});
  Vertices(c, x0, y0, points);
}

// Whether two equations of degree 1 are one: each a multiple of the other.
bool Proportional(const Coefficients& p, const Coefficients& q) {
  std::optional<mpq_class> ratio;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if ((p[i][j] == 0) != (q[i][j] == 0)) return false;
      if (p[i][j] == 0) continue;
      const mpq_class r = p[i][j] / q[i][j];
      if (ratio && *ratio != r) return false;
      ratio = r;
    }
  }
  return ratio.has_value();
}

Graph Nothing(std::string_view note) {
  return Unplotted(tt::kSystemName, note);
}

double Farthest(const std::vector<std::array<double, 2>>& points) {
  double farthest = 1.0;
  for (const auto& [x, y] : points) farthest = std::max({farthest, std::fabs(x), std::fabs(y)});
  return farthest;
}

// Each equation's curve, named for the description, with the points of its shape for the view;
// false where a curve lies beyond what a graph can show.
struct Curves {
  std::vector<std::string> said;
  std::vector<std::array<double, 2>> own;       // the conics' points
  std::vector<std::array<double, 2>> crossing;  // where the lines cross the axes
};
bool AddCurves(const std::vector<PlaneEquation>& equations, Graph& graph, Curves& curves) {
  for (std::size_t k = 0; k < equations.size(); ++k) {
    const Coefficients& c = equations[k].c;
    std::optional<GraphCurve> curve;
    std::string_view kind = tt::kLine;
    if (const std::optional<Line> line = LineOf(c)) {
      if (line->a == 0 && line->b == 0) continue;  // no unknown left: no curve
      curve = LineCurve(*line);
      if (!curve) return false;
      AxisCrossings(*line, curves.crossing);
    } else {
      kind = KindOf(c);
      curve = GraphCurve{};
      curve->kind = GraphCurve::Kind::Conic;
      curve->conic = std::make_shared<const Conic>(Conic{c});
      ConicShape(c, curves.own);
    }
    curve->line = static_cast<int>(k);
    curve->label = equations[k].text;
    graph.curves.push_back(*curve);
    curves.said.push_back(std::string(kind) + tt::kBlank + equations[k].text);
  }
  return true;
}

bool Coincident(const std::vector<PlaneEquation>& equations) {
  for (std::size_t k = 0; k < equations.size(); ++k) {
    for (std::size_t l = k + 1; l < equations.size(); ++l) {
      const Coefficients& p = equations[k].c;
      const Coefficients& q = equations[l].c;
      if (!Quadratic(p) && !Quadratic(q) && Proportional(p, q)) return true;
    }
  }
  return false;
}

}  // namespace

Graph PlaneSystemGraph(std::string_view x_unknown, std::string_view y_unknown,
                       const std::vector<PlaneEquation>& equations,
                       const std::vector<PlaneSolution>& solutions) {
  const bool drawable = std::all_of(solutions.begin(), solutions.end(), [](const PlaneSolution& s) {
    return Drawable(s.x) && Drawable(s.y);
  });
  if (!drawable) return Nothing(graph_text::kOutOfRange);
  Graph graph;
  // Drawn in the system panel's colours, one for each equation.
  graph.panel = StepsPanel::System;
  graph.accessible_name = tt::kSystemName;
  graph.x_axis = x_unknown;
  graph.y_axis = y_unknown;
  Curves curves;
  if (!AddCurves(equations, graph, curves)) return Nothing(graph_text::kOutOfRange);
  std::vector<std::string> crossings;
  std::vector<std::array<double, 2>> kept = curves.own;
  for (const PlaneSolution& s : solutions) {
    graph.points.push_back({std::string(graph_text::kIntersection), "", TextOf(s.x), TextOf(s.y),
                            s.x.nearest, s.y.nearest});
    crossings.push_back(CoordinatesText(graph.points.back()));
    kept.push_back({s.x.nearest, s.y.nearest});
  }
  // A line's crossing of an axis far beyond the crossings would leave them a speck; without a
  // crossing, it shows where the line runs.
  const double reach = solutions.empty() ? HUGE_VAL : kShapeReach * Farthest(kept);
  for (const auto& p : curves.crossing) {
    if (std::fabs(p[0]) <= reach && std::fabs(p[1]) <= reach) kept.push_back(p);
  }
  graph.shape_points = std::move(kept);
  const bool coincident = solutions.empty() && Coincident(equations);
  if (solutions.empty()) graph.note = coincident ? graph_text::kCoincident : tt::kNoCrossingNote;
  std::string said = Listed(curves.said);
  if (coincident) {
    said += graph_text::kComma + graph.note;
  } else {
    said += tt::kBlank + (crossings.empty() ? std::string(tt::kNoCrossing)
                                            : std::string(tt::kCrossAt) + Listed(crossings));
  }
  graph.description = steps::SpokenOf(said);
  return graph;
}

}  // namespace tamrix
