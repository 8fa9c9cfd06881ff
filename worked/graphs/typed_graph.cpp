#include "worked/graphs/typed_graph.h"

#include <arb_poly.h>
#include <flint/fmpq_poly.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "numtext/exact_real.h"
#include "numtext/number_text.h"
#include "worked/graphs/sentences.h"
#include "worked/graphs/typed_graph_text.h"
#include "worked/steps/renderings.h"

namespace tamrix {
namespace {

namespace tt = typed_graph_text;

// The precision of the balls that tell a hole from a pole and give a hole's height.
constexpr slong kBits = 128;
// The samples of the curve across the default view that its height is taken from.
constexpr int kViewSamples = 256;
// Samples this close to an asymptote, as a share of the view's width, are left out of its height.
constexpr double kPoleBand = 0.01;
// The share of the samples at either end of their range that the height is clipped from: it
// reaches beyond the others by no more than kClippedReach of their own spread.
constexpr double kClippedShare = 0.1;
constexpr double kClippedReach = 0.25;
// The magnitude from which a value is written m×10ⁿ, as the panels' graphs write it.
constexpr long kValuePowerFrom = 15;

// A polynomial of FLINT's, cleared when it goes.
class RationalPolynomial {
 public:
  RationalPolynomial() { fmpq_poly_init(poly_); }
  explicit RationalPolynomial(const std::vector<mpq_class>& coefficients) : RationalPolynomial() {
    fmpq_t c;
    fmpq_init(c);
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
      fmpq_set_mpq(c, coefficients[k].get_mpq_t());
      fmpq_poly_set_coeff_fmpq(poly_, static_cast<slong>(k), c);
    }
    fmpq_clear(c);
  }
  ~RationalPolynomial() { fmpq_poly_clear(poly_); }
  RationalPolynomial(const RationalPolynomial&) = delete;
  RationalPolynomial& operator=(const RationalPolynomial&) = delete;
  fmpq_poly_struct* get() { return poly_; }
  const fmpq_poly_struct* get() const { return poly_; }

 private:
  fmpq_poly_t poly_;
};

// The function in lowest terms: a hole of the curve is where the numerator and denominator as
// given share a root that the denominator in lowest terms no longer has.
struct LowestTerms {
  LowestTerms(const std::vector<mpq_class>& n, const std::vector<mpq_class>& d) {
    const RationalPolynomial given_n(n);
    const RationalPolynomial given_d(d);
    RationalPolynomial common;
    fmpq_poly_gcd(common.get(), given_n.get(), given_d.get());
    fmpq_poly_div(numerator.get(), given_n.get(), common.get());
    fmpq_poly_div(denominator.get(), given_d.get(), common.get());
  }
  RationalPolynomial numerator;
  RationalPolynomial denominator;
};

// An Arb ball, cleared when it goes.
class Ball {
 public:
  Ball() { arb_init(ball_); }
  ~Ball() { arb_clear(ball_); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  arb_ptr get() { return ball_; }

 private:
  arb_t ball_;
};

// p's values at every real number that rounds to the double x.
void ValuesNear(arb_ptr values, const RationalPolynomial& p, double x) {
  arb_poly_t ball_poly;
  arb_poly_init(ball_poly);
  arb_poly_set_fmpq_poly(ball_poly, p.get(), kBits);
  Ball around;
  arb_set_d(around.get(), x);
  const double ulp = std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
  mag_set_d(arb_radref(around.get()), ulp);
  arb_poly_evaluate(values, ball_poly, around.get(), kBits);
  arb_poly_clear(ball_poly);
}

// The limit of the function at the double nearest to a root of its denominator as given: its
// height there where the curve has a hole; nothing where it has a pole (or the precision cannot
// tell the two apart).
std::optional<double> HoleHeight(const LowestTerms& f, double x) {
  Ball n;
  Ball d;
  ValuesNear(d.get(), f.denominator, x);
  if (arb_contains_zero(d.get())) return std::nullopt;
  ValuesNear(n.get(), f.numerator, x);
  arb_div(n.get(), n.get(), d.get(), kBits);
  const double height = arf_get_d(arb_midref(n.get()), ARF_RND_NEAR);
  if (!std::isfinite(height) || std::fabs(height) > kDrawableLimit) return std::nullopt;
  return height;
}

ValueText TextOf(const TypedPoint& point) {
  if (point.exact) return {*point.exact, true, *point.exact};
  return {point.decimal, false, point.decimal};
}

// A hole's height, which has no exact form here: the decimal of the double nearest to it.
ValueText TextOf(double value) {
  if (value == 0) return {"0", true, "0"};
  const ExactReal exact(ExactOf(value));
  const auto rounded = [&exact](int digits, long power_from) {
    const Decimal d = exact.RoundSignificant(digits);
    return PowerOfTenText(d.negative, d.digits.get_str(), d.exponent, power_from);
  };
  return {rounded(kShownDigits, kValuePowerFrom), false, rounded(kLabelDigits, kLabelDigits)};
}

// "x = 1", "x ≈ 1.41421356237310".
std::string ValueSaid(std::string_view unknown, const TypedPoint& point) {
  const ValueText text = TextOf(point);
  return std::string(unknown) + (text.exact ? tt::kEquals : tt::kAbout) + text.text;
}

// "A", "A 和 B", "A、B 和 C".
// Where the curve meets the axis, from left to right: "与x轴交于 (1, 0) 和 (2, 0)，与x轴相切于
// (3, 0)", a root of even multiplicity (listed as often) where the curve touches the axis.
std::string RootsSaid(const std::vector<GraphPoint>& roots, std::string_view unknown) {
  const std::string axis = std::string(tt::kWith) + std::string(unknown) + tt::kAxis;
  if (roots.empty()) return axis + tt::kMissed;
  std::vector<const GraphPoint*> order;
  for (const GraphPoint& root : roots) order.push_back(&root);
  std::stable_sort(order.begin(), order.end(), [](const GraphPoint* a, const GraphPoint* b) {
    return a->x_nearest < b->x_nearest;
  });
  std::vector<std::string> crossed;
  std::vector<std::string> touched;
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j < order.size() && order[j]->x_nearest == order[i]->x_nearest) ++j;
    ((j - i) % 2 == 0 ? touched : crossed).push_back(CoordinatesText(*order[i]));
    i = j;
  }
  return Clauses({crossed.empty() ? "" : axis + tt::kMeetsAt + Listed(crossed),
                  touched.empty() ? "" : axis + tt::kTouchesAt + Listed(touched)});
}

// The lowest and highest of the function's values over [lo, hi] that the default view shows: away
// from the asymptotes, clipped a little beyond the middle values, so that a pole or the steep end
// of a polynomial of high degree does not flatten the rest.
std::array<double, 2> Heights(const RationalFunction& f, double lo, double hi,
                              const std::vector<double>& poles) {
  const double centre = lo / 2 + hi / 2;
  const LocalRational local = LocalRationalOf(f, centre, 0.0);
  std::vector<double> values;
  for (int i = 0; i <= kViewSamples; ++i) {
    const double x = lo + (hi - lo) * i / kViewSamples;
    const bool near_pole = std::any_of(poles.begin(), poles.end(), [&](double pole) {
      return std::fabs(x - pole) < kPoleBand * (hi - lo);
    });
    const double y = static_cast<double>(local.At(x - centre));
    if (!near_pole && std::isfinite(y)) values.push_back(y);
  }
  if (values.empty()) return {0.0, 0.0};
  std::sort(values.begin(), values.end());
  const auto at_share = [&values](double share) {
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
  };
  const double low = at_share(kClippedShare);
  const double high = at_share(1 - kClippedShare);
  const double spread = high - low;
  return {std::max(values.front(), low - kClippedReach * spread),
          std::min(values.back(), high + kClippedReach * spread)};
}

// The corners of the box that the default view takes in besides the marked points: the span of
// the points and the origin (X from −1 to 1 where they have no other), widened to show both sides
// of every asymptote by half that span, as high as the curve over it.
std::vector<std::array<double, 2>> ShapeOf(const Graph& graph, const RationalFunction& f,
                                           const std::vector<double>& poles) {
  double lo = 0.0;
  double hi = 0.0;
  for (const GraphPoint& point : graph.points) {
    lo = std::min(lo, point.x_nearest);
    hi = std::max(hi, point.x_nearest);
  }
  if (hi == lo) {
    lo = -1.0;
    hi = 1.0;
  }
  const double reach = (hi - lo) / 2;
  for (double pole : poles) {
    lo = std::min(lo, pole - reach);
    hi = std::max(hi, pole + reach);
  }
  auto [bottom, top] = Heights(f, lo, hi, poles);
  bottom = std::min(bottom, 0.0);
  top = std::max(top, 0.0);
  if (bottom == top) {
    bottom = -1.0;
    top = 1.0;
  }
  return {{lo, bottom}, {hi, top}};
}

Graph Nothing(std::string_view note) {
  return Unplotted(tt::kName, note);
}

bool Drawable(const std::vector<TypedPoint>& points) {
  return std::all_of(points.begin(), points.end(), [](const TypedPoint& p) {
    return std::isfinite(p.nearest) && std::fabs(p.nearest) <= kDrawableLimit;
  });
}

bool Zero(const std::vector<mpq_class>& p) {
  return std::all_of(p.begin(), p.end(), [](const mpq_class& c) { return c == 0; });
}

GraphPoint RootPoint(const TypedPoint& root) {
  return {root.label, root.name, TextOf(root), {"0", true, "0"}, root.nearest, 0.0, true, false};
}

// A 增根 as a hollow point, at the hole's height, or on the axis at a pole.
GraphPoint HollowPoint(const TypedPoint& point, const LowestTerms& lowest) {
  const double height = HoleHeight(lowest, point.nearest).value_or(0.0);
  return {point.label,   std::string(tt::kExtraneous) + tt::kBlank + point.name,
          TextOf(point), TextOf(height),
          point.nearest, height,
          true,          true};
}

// The sentence under the graph: why there is no root, or that the curve is the axis.
std::string NoteOf(const std::vector<mpq_class>& numerator, bool has_roots,
                   std::string_view unknown) {
  if (Zero(numerator))
    return std::string(tt::kIdentity) + std::string(unknown) + tt::kAxis + tt::kStop;
  if (has_roots) return "";
  return std::string(tt::kCurve) + tt::kWith + std::string(unknown) + tt::kAxis + tt::kMissed +
         tt::kNoRealRoot;
}

}  // namespace

Graph TypedGraph(const std::vector<mpq_class>& numerator, const std::vector<mpq_class>& denominator,
                 const std::vector<TypedPoint>& roots, const std::vector<TypedPoint>& extraneous,
                 const std::vector<TypedPoint>& asymptotes, std::string_view unknown) {
  if (numerator.empty() || Zero(denominator)) return Nothing(tt::kNothingToDraw);
  if (!Drawable(roots) || !Drawable(extraneous) || !Drawable(asymptotes)) {
    return Nothing(graph_text::kOutOfRange);
  }
  const auto f = std::make_shared<const RationalFunction>(RationalFunction{numerator, denominator});
  const LowestTerms lowest(numerator, denominator);
  Graph graph;
  graph.accessible_name = tt::kName;
  graph.x_axis = unknown;
  GraphCurve curve;
  curve.kind = GraphCurve::Kind::Rational;
  curve.rational = f;
  graph.curves.push_back(curve);
  std::vector<double> poles;
  std::vector<std::string> asymptotes_said;
  for (const TypedPoint& asymptote : asymptotes) {
    if (HoleHeight(lowest, asymptote.nearest)) continue;  // a hole, not a pole
    GraphCurve line;
    line.kind = GraphCurve::Kind::Vertical;
    line.x = asymptote.nearest;
    line.guide = true;
    graph.curves.push_back(line);
    poles.push_back(asymptote.nearest);
    asymptotes_said.push_back(ValueSaid(unknown, asymptote));
  }
  for (const TypedPoint& root : roots) graph.points.push_back(RootPoint(root));
  const std::string roots_said = RootsSaid(graph.points, unknown);
  std::vector<std::string> extraneous_said;
  for (const TypedPoint& point : extraneous) {
    graph.points.push_back(HollowPoint(point, lowest));
    extraneous_said.push_back(ValueSaid(unknown, point));
  }
  graph.shape_points = ShapeOf(graph, *f, poles);
  graph.note = NoteOf(numerator, !roots.empty(), unknown);
  if (Zero(numerator)) {
    graph.description = steps::SpokenOf(graph.note);
    return graph;
  }
  graph.description = steps::SpokenOf(Clauses(
      {std::string(tt::kCurve) + roots_said,
       asymptotes_said.empty() ? "" : std::string(tt::kAsymptotes) + Listed(asymptotes_said),
       extraneous_said.empty() ? ""
                               : std::string(tt::kExtraneous) + tt::kBlank +
                                     Listed(extraneous_said) + tt::kHollowSaid}));
  return graph;
}

}  // namespace tamrix
