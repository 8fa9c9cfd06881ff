#include "worked/graphs/panel_graphs.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>

#include "app/model/graph_text.h"
#include "numtext/enclosure.h"
#include "numtext/exact_real.h"
#include "numtext/number_text.h"
#include "solvers/cubic.h"
#include "solvers/linear.h"
#include "solvers/linear_system.h"
#include "solvers/math/exact_forms.h"
#include "solvers/math/roots.h"
#include "solvers/quadratic.h"
#include "worked/graphs/sentences.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"

namespace tamrix {

namespace {

namespace gt = graph_text;

// The coefficients, constant first, exactly and as balls of kBits bits: enough that the curve seen
// from a point of the view keeps its accuracy after any cancellation a view of doubles can show.
struct CurvePolynomial {
  static constexpr slong kBits = 320;

  explicit CurvePolynomial(Polynomial coefficients) : exact(std::move(coefficients)) {
    for (std::size_t k = 0; k < exact.size(); ++k)
      ToBall(balls[static_cast<int>(k)], exact[k], kBits);
  }
  CurvePolynomial(const CurvePolynomial&) = delete;
  CurvePolynomial& operator=(const CurvePolynomial&) = delete;

  Polynomial exact;
  mutable Balls<4> balls;
};

std::array<double, 4> Local(const CurvePolynomial& f, double x0, double y0) {
  std::array<double, 4> local{};
  const int degree = static_cast<int>(f.exact.size()) - 1;
  static constexpr ulong kBinomial[4][4] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}};
  Balls<3> b;
  arb_ptr x = b[0], term = b[1], sum = b[2];
  arb_set_d(x, x0);
  // c_k = Σ_{j ≥ k} C(j, k) a_j x0^(j − k), by Horner's rule for each k.
  for (int k = 0; k <= degree; ++k) {
    arb_zero(sum);
    for (int j = degree; j >= k; --j) {
      arb_mul(sum, sum, x, CurvePolynomial::kBits);
      arb_mul_ui(term, f.balls[j], kBinomial[j][k], CurvePolynomial::kBits);
      arb_add(sum, sum, term, CurvePolynomial::kBits);
    }
    if (k == 0) {
      arb_set_d(term, y0);
      arb_sub(sum, sum, term, CurvePolynomial::kBits);
    }
    local[static_cast<std::size_t>(k)] =
        arb_is_finite(sum) ? arf_get_d(arb_midref(sum), ARF_RND_NEAR) : HUGE_VAL;
  }
  return local;
}

// The magnitude from which a value without an exact form is written m×10ⁿ, as the result fields'
// general texts do.
constexpr long kValuePowerFrom = 15;

// The value rounded once to the given significant digits, written m×10ⁿ from the given magnitude
// on: "1.4142135623731", "2.5×10⁻³⁰⁸".
std::string Rounded(const ExactReal& value, int digits, long power_from) {
  const Decimal rounded = value.RoundSignificant(digits);
  return PowerOfTenText(rounded.negative, rounded.digits.get_str(), rounded.exponent, power_from);
}

// A label's decimal takes the power of ten as soon as its digits would be followed by zeros.
ValueText DecimalText(const ExactReal& value) {
  return {Rounded(value, kShownDigits, kValuePowerFrom), false,
          Rounded(value, kLabelDigits, kLabelDigits)};
}

ValueText TextOf(const std::optional<ExactForm>& form, const ExactReal& value) {
  if (form && !form->text.empty()) {
    std::string text = steps::WithMinusSigns(form->text);
    return {text, true, text};
  }
  return DecimalText(value);
}

ValueText TextOf(const mpq_class& value) {
  return TextOf(RationalForm(value), ExactReal(value));
}

// A point, or nothing when a coordinate is beyond what a graph can show.
std::optional<GraphPoint> Point(std::string label, std::string name, ValueText x_text,
                                const ExactReal& x, ValueText y_text, const ExactReal& y,
                                bool root) {
  const std::optional<double> x_nearest = x.NearestDouble();
  const std::optional<double> y_nearest = y.NearestDouble();
  const auto drawable = [](const std::optional<double>& v) {
    return v && std::fabs(*v) <= kDrawableLimit;
  };
  if (!drawable(x_nearest) || !drawable(y_nearest)) return std::nullopt;
  return GraphPoint{std::move(label),
                    std::move(name),
                    std::move(x_text),
                    std::move(y_text),
                    *x_nearest,
                    *y_nearest,
                    root};
}

std::optional<GraphPoint> Root(std::string label, std::string name, ValueText text,
                               const ExactReal& x) {
  return Point(std::move(label), std::move(name), std::move(text), x, {"0", true, "0"}, ExactReal(),
               true);
}

// Where the curve y = f(X) meets the y axis, (0, f(0)).
std::optional<GraphPoint> YIntercept(const mpq_class& f0) {
  return Point(std::string(gt::kYIntercept), std::string(gt::kYIntercept), {"0", true, "0"},
               ExactReal(), TextOf(f0), ExactReal(f0), false);
}

GraphCurve FunctionCurve(Polynomial coefficients, int line = 0) {
  GraphCurve curve;
  const auto f = std::make_shared<const CurvePolynomial>(std::move(coefficients));
  curve.local = [f](double x0, double y0) { return Local(*f, x0, y0); };
  curve.line = line;
  return curve;
}

GraphCurve VerticalLine(double x, bool guide, int line = 0) {
  GraphCurve curve;
  curve.kind = GraphCurve::Kind::Vertical;
  curve.x = x;
  curve.guide = guide;
  curve.line = line;
  return curve;
}

Graph Nothing(StepsPanel panel, std::string_view name, std::string_view note) {
  Graph graph = Unplotted(name, note);
  graph.panel = panel;
  return graph;
}

// Reads the first N texts as the panels read their fields; nothing when one holds a number beyond
// the range of a double.
template <std::size_t N>
std::optional<std::array<Coefficient, N>> Read(const std::vector<std::string>& texts) {
  std::array<Coefficient, N> values;
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<Coefficient> value = ReadCoefficient(texts.at(i));
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

// The roots' coordinates for the description, from left to right: the distinct roots where the
// curve crosses the X axis, and those where it touches it (a double root).
std::string RootsSaid(const std::vector<GraphPoint>& roots, const std::vector<bool>& touching) {
  std::vector<std::size_t> order(roots.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
    return roots[i].x_nearest < roots[j].x_nearest;
  });
  std::vector<std::string> crossed;
  std::vector<std::string> touched;
  for (std::size_t i : order) {
    const std::string at = CoordinatesText(roots[i]);
    auto& list = touching[i] ? touched : crossed;
    if (std::find(list.begin(), list.end(), at) == list.end()) list.push_back(at);
  }
  std::string said;
  if (!crossed.empty()) said = std::string(gt::kMeetsXAxisAt) + Listed(crossed);
  if (!touched.empty()) {
    said = Clauses({said, std::string(gt::kTouchesXAxisAt) + Listed(touched)});
  }
  return said;
}

}  // namespace

Graph LinearGraph(const std::vector<std::string>& texts) {
  const auto read = Read<2>(texts);
  if (!read) return Nothing(StepsPanel::Linear, gt::kLinearName, gt::kOutOfRange);
  const mpq_class& a = (*read)[0].exact;
  const mpq_class& b = (*read)[1].exact;
  Graph graph;
  graph.panel = StepsPanel::Linear;
  graph.accessible_name = gt::kLinearName;
  graph.curves = {FunctionCurve({b, a})};
  const std::optional<double> intercept = ExactReal(b).NearestDouble();
  if (!intercept) return Nothing(StepsPanel::Linear, gt::kLinearName, gt::kOutOfRange);
  graph.shape_points = {{0.0, *intercept}};
  auto y_intercept = YIntercept(b);
  if (!y_intercept) return Nothing(StepsPanel::Linear, gt::kLinearName, gt::kOutOfRange);
  const std::string meets_y_axis = gt::kMeetsYAxisAt + CoordinatesText(*y_intercept);
  if (a == 0) {
    graph.points = {*y_intercept};
    graph.note = b == 0 ? gt::kLinearIsXAxis : gt::kLinearHorizontal;
    graph.description = steps::SpokenOf(graph.note + gt::kLine + meets_y_axis);
    return graph;
  }
  const ExactReal x = SolveLinear(a, b);
  const mpq_class* rational = x.IfRational();
  auto root = Root("X", "X", rational != nullptr ? TextOf(*rational) : DecimalText(x), x);
  if (!root) return Nothing(StepsPanel::Linear, gt::kLinearName, gt::kOutOfRange);
  graph.points = {*root, *y_intercept};
  graph.description = steps::SpokenOf(
      std::string(gt::kLine) + Clauses({gt::kMeetsXAxisAt + CoordinatesText(*root), meets_y_axis}));
  return graph;
}

Graph QuadraticGraph(const std::vector<std::string>& texts) {
  const auto read = Read<3>(texts);
  if (!read) return Nothing(StepsPanel::Quadratic, gt::kQuadraticName, gt::kOutOfRange);
  const mpq_class a = (*read)[0].exact == 0 ? mpq_class(1) : (*read)[0].exact;
  const mpq_class& b = (*read)[1].exact;
  const mpq_class& c = (*read)[2].exact;
  const auto out_of_range = [] {
    return Nothing(StepsPanel::Quadratic, gt::kQuadraticName, gt::kOutOfRange);
  };
  Graph graph;
  graph.panel = StepsPanel::Quadratic;
  graph.accessible_name = gt::kQuadraticName;

  const QuadraticRoots roots = SolveQuadratic(a, b, c);
  std::vector<bool> touching;
  if (const auto* real = std::get_if<RealRoots>(&roots)) {
    // X1 belongs to +√d: u + √w when a > 0, u − √w when a < 0, as the tooltip lists them.
    const mpq_class d = Discriminant(a, b, c);
    std::array<std::optional<ExactForm>, 2> forms;
    if (ShortCoefficients({&a, &b, &c})) {
      const mpq_class two_a = 2 * a;
      forms = SurdForms(-b / two_a, d / (two_a * two_a), false);
      if (sgn(a) < 0) std::swap(forms[0], forms[1]);
    }
    const bool double_root = d == 0;
    for (int i = 0; i < 2; ++i) {
      const ExactReal& x = i == 0 ? real->x1 : real->x2;
      auto root = Root("X" + std::to_string(i + 1), steps::Subscripted("X", i + 1),
                       TextOf(forms[static_cast<std::size_t>(i)], x), x);
      if (!root) return out_of_range();
      graph.points.push_back(*root);
      touching.push_back(double_root);
    }
  }
  const std::vector<GraphPoint> roots_marked = graph.points;

  // The vertex (−b/(2a), c − b²/(4a)) and the axis of symmetry through it.
  const mpq_class vertex_x = -b / (2 * a);
  const mpq_class vertex_y = c - b * b / (4 * a);
  auto vertex = Point(std::string(gt::kVertex), std::string(gt::kVertex), TextOf(vertex_x),
                      ExactReal(vertex_x), TextOf(vertex_y), ExactReal(vertex_y), false);
  auto intercept = YIntercept(c);
  if (!vertex || !intercept) return out_of_range();
  graph.points.push_back(*vertex);
  graph.points.push_back(*intercept);
  // The y-intercept mirrored in the axis of symmetry, so that the view shows both sides.
  graph.shape_points = {{2 * vertex->x_nearest, intercept->y_nearest}};
  GraphCurve axis = VerticalLine(vertex->x_nearest, true);
  axis.label = std::string(gt::kXAxis) + (vertex->x.exact ? " = " : " ≈ ") + vertex->x.brief;
  graph.curves = {FunctionCurve({c, b, a}), std::move(axis)};

  const std::string roots_said =
      roots_marked.empty() ? std::string(gt::kMissesXAxis) : RootsSaid(roots_marked, touching);
  if (roots_marked.empty()) graph.note = gt::kNoRealRoot;
  graph.description = steps::SpokenOf(
      Clauses({std::string(sgn(a) > 0 ? gt::kParabolaUp : gt::kParabolaDown),
               std::string(gt::kVertex) + gt::kBlank + CoordinatesText(*vertex), roots_said,
               std::string(gt::kMeetsYAxisAt) + CoordinatesText(*intercept)}));
  return graph;
}

namespace {

// √w for a rational w > 0: √(num·den)/den.
ExactReal SquareRoot(const mpq_class& w) {
  return SquareRootOver(w.get_num() * w.get_den(), w.get_den());
}

// q ± √w for w > 0, exactly.
ExactReal ShiftedSquareRoot(const mpq_class& q, const mpq_class& w, int s) {
  const ExactReal root = SquareRoot(w);
  return (s > 0 ? root : -root).Shifted(q);
}

}  // namespace

Graph CubicGraph(const std::vector<std::string>& texts) {
  const auto read = Read<2>(texts);
  if (!read) return Nothing(StepsPanel::Cubic, gt::kCubicName, gt::kOutOfRange);
  const mpq_class& p = (*read)[0].exact;
  const mpq_class& q = (*read)[1].exact;
  const auto out_of_range = [] {
    return Nothing(StepsPanel::Cubic, gt::kCubicName, gt::kOutOfRange);
  };
  Graph graph;
  graph.panel = StepsPanel::Cubic;
  graph.accessible_name = gt::kCubicName;
  graph.curves = {FunctionCurve({q, p, 0, 1})};
  const std::optional<double> inflection = ExactReal(q).NearestDouble();
  if (!inflection) return out_of_range();
  graph.shape_points = {{0.0, *inflection}};

  // The real roots in the tooltip's order: the root the field shows first, then the others from
  // the largest down; a double root twice.
  const CubicRoots roots = SolveIncompleteCubic(p, q);
  std::vector<bool> touching;
  for (const ListedRoot& listed : ListedRoots(p, q, roots)) {
    if (listed.real == nullptr) continue;
    const std::size_t i = graph.points.size();
    auto root = Root("X" + std::to_string(i + 1), steps::Subscripted("X", static_cast<int>(i) + 1),
                     TextOf(listed.form, *listed.real), *listed.real);
    if (!root) return out_of_range();
    graph.points.push_back(*root);
    // The curve is symmetric about its point of inflection (0, q): the root mirrored there shows
    // the other side of its shape.
    graph.shape_points.push_back({-root->x_nearest, 2 * *inflection});
    // With a double root, the simple one comes first.
    touching.push_back(roots.discriminant_sign == 0 && p != 0 && i > 0);
  }
  std::string said = RootsSaid(graph.points, touching);

  // For p < 0 the maximum at X = −√(−p/3) and the minimum at +√(−p/3), where
  // y = q ∓ (2p/3)√(−p/3) = q ± √(−4p³/27).
  if (sgn(p) < 0) {
    const mpq_class w = -p / 3;
    const mpq_class height = -4 * p * p * p / 27;
    std::array<std::optional<ExactForm>, 2> x_forms, y_forms;
    if (ShortCoefficients({&p, &q})) {
      x_forms = SurdForms(0, w, false);
      y_forms = SurdForms(q, height, false);
    }
    const ExactReal x_min = SquareRoot(w);
    const ExactReal x_max = -x_min;
    const ExactReal y_max = ShiftedSquareRoot(q, height, 1);
    const ExactReal y_min = ShiftedSquareRoot(q, height, -1);
    auto maximum = Point(std::string(gt::kMaximum), std::string(gt::kMaximum),
                         TextOf(x_forms[1], x_max), x_max, TextOf(y_forms[0], y_max), y_max, false);
    auto minimum = Point(std::string(gt::kMinimum), std::string(gt::kMinimum),
                         TextOf(x_forms[0], x_min), x_min, TextOf(y_forms[1], y_min), y_min, false);
    if (!maximum || !minimum) return out_of_range();
    graph.points.push_back(*maximum);
    graph.points.push_back(*minimum);
    said = Clauses({said, std::string(gt::kMaximum) + gt::kBlank + CoordinatesText(*maximum),
                    std::string(gt::kMinimum) + gt::kBlank + CoordinatesText(*minimum)});
  }
  graph.description = steps::SpokenOf(std::string(gt::kCubicCurve) + said);
  return graph;
}

namespace {

// How far beyond the intersection a line's crossing of an axis may lie and still be taken into the
// view, in multiples of the intersection's distance from the origin.
constexpr double kShapeReach = 4;

// The places of c1, c2 and c3, the Z coefficients, among a system's coefficient texts.
constexpr std::array<std::size_t, 3> kZTexts = {2, 5, 8};

// A row aX + bY + d = 0 of a system in X and Y.
struct Row {
  mpq_class a, b, d;
};

// The line of a row (for b ≠ 0 the function y = −(a/b)X − d/b, else the vertical line
// X = −d/a), or nothing when the row has no line or its vertical line lies beyond the doubles.
// Each labelled with its equation moved to aX + bY = −d: "3X + 4Y = 10".
std::optional<GraphCurve> LineOf(const Row& row, int line) {
  std::optional<GraphCurve> curve;
  if (row.b != 0) {
    curve = FunctionCurve({-row.d / row.b, -row.a / row.b}, line);
  } else if (row.a != 0) {
    const std::optional<double> x = ExactReal(mpq_class(-row.d / row.a)).NearestDouble();
    if (x) curve = VerticalLine(*x, false, line);
  }
  if (curve) {
    curve->label = steps::Sum({{row.a, gt::kXAxis}, {row.b, gt::kSystemY}}) + " = " +
                   steps::Written(-row.d).text;
  }
  return curve;
}

// Where a row's line crosses the y axis, or the X axis for a vertical line; nothing beyond the
// range of a double.
std::optional<std::array<double, 2>> AxisCrossing(const Row& row) {
  if (row.b != 0) {
    const std::optional<double> y = ExactReal(mpq_class(-row.d / row.b)).NearestDouble();
    if (y) return std::array{0.0, *y};
    return std::nullopt;
  }
  const std::optional<double> x = ExactReal(mpq_class(-row.d / row.a)).NearestDouble();
  if (x) return std::array{*x, 0.0};
  return std::nullopt;
}

ValueText QuotientText(const SystemUnknown& u) {
  if (!ShortTerms(u.numerator, u.denominator)) return DecimalText(u.exact);
  mpq_class quotient(u.numerator, u.denominator);
  quotient.canonicalize();
  return TextOf(quotient);
}

Graph SystemNothing(std::string_view note, bool three_unknowns = false) {
  return Nothing(StepsPanel::System, three_unknowns ? gt::kThreeUnknownsName : gt::kSystemName,
                 note);
}

// Whether the system has three unknowns, as the panel solves it: a Z coefficient that is not 0,
// or beyond the range of a double.
bool ThreeUnknowns(const std::vector<std::string>& texts) {
  return std::any_of(kZTexts.begin(), kZTexts.end(), [&texts](std::size_t i) {
    const std::optional<Coefficient> c = ReadCoefficient(texts.at(i));
    return !c || c->exact != 0;
  });
}

// Two lines that cross: their intersection marked, and the crossings of the axes kept in the view
// that do not leave it a speck; nothing when a coordinate is beyond the range of a double.
std::optional<Graph> Crossing(Graph graph, const SystemCoefficients& s, bool third_row) {
  const auto outcome = SolveLinearSystem(s);
  const auto* solved = std::get_if<SystemSolution>(&outcome);
  if (solved == nullptr) return std::nullopt;
  auto point =
      Point(std::string(gt::kIntersection), std::string(gt::kIntersection), QuotientText(solved->x),
            solved->x.exact, QuotientText(solved->y), solved->y.exact, false);
  if (!point) return std::nullopt;
  graph.points = {*point};
  const double reach =
      kShapeReach * std::max({std::fabs(point->x_nearest), std::fabs(point->y_nearest), 1.0});
  std::erase_if(graph.shape_points, [reach](const std::array<double, 2>& p) {
    return std::fabs(p[0]) > reach || std::fabs(p[1]) > reach;
  });
  if (third_row) graph.note = gt::kThirdRowTakesNoPart;
  graph.description = steps::SpokenOf(
      Clauses({std::string(gt::kTwoLines) + gt::kCrossAt + CoordinatesText(*point), graph.note}));
  return graph;
}

// The lines of rows 1 and 2 with their crossings of the axes, and a note for a row that is no
// line; false when a line lies beyond the range of a double.
bool AddLines(const std::array<Row, 2>& rows, Graph& graph, std::vector<std::string>& notes) {
  for (int k = 0; k < 2; ++k) {
    const Row& row = rows[static_cast<std::size_t>(k)];
    if (row.a == 0 && row.b == 0) {
      notes.push_back(std::string(gt::kRow) + std::to_string(k + 1) +
                      std::string(gt::kRowNotALine));
      continue;
    }
    auto line = LineOf(row, k);
    if (!line) return false;
    graph.curves.push_back(*line);
    if (const auto crossing = AxisCrossing(row)) graph.shape_points.push_back(*crossing);
  }
  return true;
}

}  // namespace

Graph SystemGraph(const std::vector<std::string>& texts) {
  const auto read = Read<12>(texts);
  if (!read) return SystemNothing(gt::kOutOfRange, ThreeUnknowns(texts));
  const auto& [a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3] = *read;
  if (ThreeUnknowns(texts)) return SystemNothing(gt::kThreeUnknowns, true);
  Graph graph;
  graph.panel = StepsPanel::System;
  graph.accessible_name = gt::kSystemName;
  const std::array<Row, 2> rows = {Row{a1.exact, b1.exact, d1.exact},
                                   Row{a2.exact, b2.exact, d2.exact}};
  std::vector<std::string> notes;
  if (!AddLines(rows, graph, notes)) return SystemNothing(gt::kOutOfRange);
  // As the panel solves a system in X and Y, a third row typed takes no part in it.
  const bool third_row = a3.exact != 0 || b3.exact != 0 || d3.exact != 0;
  if (graph.curves.size() == 2) {
    const Row& r = rows[0];
    const Row& s = rows[1];
    if (r.a * s.b - s.a * r.b != 0) {
      auto crossing =
          Crossing(std::move(graph), {a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3}, third_row);
      return crossing ? std::move(*crossing) : SystemNothing(gt::kOutOfRange);
    }
    if (r.a * s.d - s.a * r.d == 0 && r.b * s.d - s.b * r.d == 0) {
      graph.curves.pop_back();
      notes.push_back(std::string(gt::kCoincident));
    } else {
      notes.push_back(std::string(gt::kParallel));
    }
  }
  if (third_row) notes.push_back(std::string(gt::kThirdRowTakesNoPart));
  for (const std::string& note : notes) graph.note += note;
  graph.description = steps::SpokenOf(graph.note);
  return graph;
}

}  // namespace tamrix
