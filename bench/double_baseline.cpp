#include "bench/double_baseline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace tamrix::bench::baseline {
namespace {

struct Exact {
  double value;
  double error;
};

Exact TwoSum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

Exact TwoProduct(double a, double b) {
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
}

double Read(std::string_view text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string Text(double value) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, end.ptr);
}

bool Passes(double residual, std::initializer_list<double> terms) {
  double size = 0.0;
  for (double t : terms) size += std::fabs(t);
  return std::fabs(residual) <= 1e-7 * size;
}

// ---- The quadratic: Kahan's discriminant, the cancellation-free pair ----

double Discriminant(double a, double b, double c) {
  const Exact square = TwoProduct(b, b);
  const Exact product = TwoProduct(4.0 * a, c);
  const double d = square.value - product.value;
  if (!std::isfinite(d) || 3.0 * std::fabs(d) >= square.value + std::fabs(product.value)) return d;
  return d + (square.error - product.error);
}

// ---- The cubic: trigonometric form or Cardano without cancellation, one Newton step ----

// X³ + pX + q with every product and sum carried with its rounding error (fused multiply-adds and
// two-sums), so that the result is accurate relative to itself rather than to the size of the
// terms: the residual of a root that is one rounding from exact comes out right, not as noise.
double AccurateResidual(double p, double q, double x) {
  const Exact x2 = TwoProduct(x, x);
  const Exact x3 = TwoProduct(x2.value, x);
  const Exact px = TwoProduct(p, x);
  const Exact sum = TwoSum(x3.value, px.value);
  const Exact total = TwoSum(sum.value, q);
  return total.value + (((total.error + sum.error) + (x3.error + px.error)) + x2.error * x);
}

// Both formulas leave a root a few units in the last place from exact, and the trigonometric one
// more as two roots approach each other (its error in cos θ is magnified). One Newton step with an
// accurate residual removes nearly all of it. It is kept only if it lowers the residual, so near a
// double root, where f'(x) vanishes and a step could overshoot, the estimate stands.
double Refined(double p, double q, double x) {
  const double residual = AccurateResidual(p, q, x);
  const double slope = 3.0 * std::pow(x, 2) + p;
  if (residual == 0.0 || slope == 0.0) return x;
  const double refined = x - residual / slope;
  return std::fabs(AccurateResidual(p, q, refined)) < std::fabs(residual) ? refined : x;
}

// Cardano's discriminant q²/4 + p³/27. Near a double root the two terms nearly cancel and the sum
// keeps only the rounding errors of the powers, so its sign, which decides between one real root
// and three, is a coin toss; there the rounding errors are recovered with fused multiply-adds and
// added back, which makes the sign right unless the exact value is far below a double's precision.
double Discriminant(double p, double q) {
  const double half_square = std::pow(q, 2) / 4.0;
  const double cube_part = std::pow(p, 3) / 27.0;
  const double d = half_square + cube_part;
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  if (std::fabs(d) > 8.0 * kEpsilon * (half_square + std::fabs(cube_part))) return d;
  // q² = q2.value + q2.error exactly, and q²/4 scales both exactly.
  const Exact q2 = TwoProduct(q, q);
  // p³ = p3.value + p3.error + p2.error·p, the last product's own rounding far below what
  // matters.
  const Exact p2 = TwoProduct(p, p);
  const Exact p3 = TwoProduct(p2.value, p);
  const double cube = p3.value / 27.0;
  const double cube_error = (std::fma(-cube, 27.0, p3.value) + (p3.error + p2.error * p)) / 27.0;
  const Exact sum = TwoSum(q2.value / 4.0, cube);
  return sum.value + (sum.error + (q2.error / 4.0 + cube_error));
}

// The root of the equation as it stands, for coefficients whose discriminant and every value after
// it are normal doubles.
double SolveUnscaled(double p, double q) {
  const double d = Discriminant(p, q);
  if (d < 0.0) {
    // Three real roots (so p < 0): X = 2·√(−p/3)·cos(θ/3 − 2πk/3) with cos θ as below, largest
    // for k = 0. Rounding can carry cos θ just beyond ±1 when two roots nearly coincide.
    const double cos_theta = std::clamp((3.0 * q / (2.0 * p)) * std::sqrt(-3.0 / p), -1.0, 1.0);
    return Refined(p, q, 2.0 * std::sqrt(-p / 3.0) * std::cos(std::acos(cos_theta) / 3.0));
  }
  // Cardano: X = u + v with u³, v³ = −q/2 ± √D. Of the two radicands, the one whose terms have
  // the same sign is taken; the other cube root follows from u·v = −p/3 instead of from its own
  // radicand, where −q/2 and √D would cancel.
  const double r = std::sqrt(d);
  const double w = q >= 0.0 ? -0.5 * q - r : -0.5 * q + r;
  if (w == 0.0) return 0.0;  // both radicands are 0: p = q = 0
  const double u = std::cbrt(w);
  const double v = -p / (3.0 * u);
  // For p > 0, u and v have opposite signs and u + v would cancel; since u³ + v³ = −q it equals
  // −q / (u² − u·v + v²), a sum of positive terms.
  return Refined(p, q, p > 0.0 ? -q / (std::pow(u, 2) + std::pow(v, 2) + p / 3.0) : u + v);
}

// While the size of the roots, max(√|p|, ∛|q|), lies within 2^±100, q² and p³ stay far inside the
// normal range of doubles and the equation is solved as it stands.
constexpr int kUnscaledExponent = 100;

int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The binary exponent k by which to scale X so that the size of the roots of the rescaled equation
// lies near 1, or 0 when no rescaling is needed. With X = 2^k·Y the equation becomes
// Y³ + (p·2^-2k)·Y + q·2^-3k = 0, whose coefficients are exact; without it, q² or p³ of huge
// coefficients would overflow, and of tiny ones underflow, which would spoil the discriminant
// (and with it u·v = −p/3) while the root itself is a perfectly ordinary double.
int ScaleExponent(double p, double q) {
  constexpr int kNone = std::numeric_limits<int>::min();
  const int from_p = p == 0.0 ? kNone : FloorDiv(std::ilogb(p), 2);
  const int from_q = q == 0.0 ? kNone : FloorDiv(std::ilogb(q), 3);
  const int k = std::max(from_p, from_q);
  return k == kNone || std::abs(k) <= kUnscaledExponent ? 0 : k;
}

double SolveCubic(double p, double q) {
  const int k = ScaleExponent(p, q);
  if (k == 0) return SolveUnscaled(p, q);
  if (p > 0.0 && q != 0.0 && 2 * std::ilogb(q) - 3 * std::ilogb(p) <= -62) return -q / p;
  return std::ldexp(SolveUnscaled(std::ldexp(p, -2 * k), std::ldexp(q, -3 * k)), k);
}

// ---- Linear systems: zero tests within the rounding errors, a refined elimination ----

using Row = std::array<double, 4>;  // a, b, c, d
using Rows = std::array<Row, 3>;
using Unknowns = std::array<double, 3>;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// p q - r s with the sum of the products' magnitudes, the scale of its rounding errors.
struct Cross {
  double value;
  double size;
};

Cross CrossOf(double p, double q, double r, double s) {
  const double first = p * q, second = r * s;
  return {first - second, std::fabs(first) + std::fabs(second)};
}

bool IsRoundingZero(const Cross& c) {
  return std::fabs(c.value) <= 2.0 * kEpsilon * c.size;
}

// The reduced rows (k times a1 minus row 1 times ak) and their determinant.
struct Reduced {
  double b2, c2, b3, c3, delta;
};

// Cramer's rule on the reduced rows for Y and Z with constants d2, d3, then row 1 for X.
Unknowns Substitute(const Rows& r, const Reduced& m, double d1, double d2, double d3) {
  const double y = (m.c2 * d3 - m.c3 * d2) / m.delta;
  const double z = (m.b3 * d2 - m.b2 * d3) / m.delta;
  return {((-r[0][1]) * y) / r[0][0] - (r[0][2] * z) / r[0][0] - d1 / r[0][0], y, z};
}

// a X + b Y + c Z + d without rounding errors until the last addition.
double ExactResidual(const Row& row, const Unknowns& u) {
  std::array<double, 8> parts{};
  int count = 0;
  const auto add = [&](double term) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const Exact sum = TwoSum(term, parts[i]);
      term = sum.value;
      if (sum.error != 0.0) parts[kept++] = sum.error;
    }
    parts[kept++] = term;
    count = kept;
  };
  for (int j = 0; j < 3; ++j) {
    const Exact product = TwoProduct(row[j], u[j]);
    add(product.error);
    add(product.value);
  }
  add(row[3]);
  double value = 0.0;
  for (int i = 0; i < count; ++i) value += parts[i];
  return value;
}

// The largest residual relative to the largest coefficient of its row.
double ResidualNorm(const Rows& r, const Unknowns& u, Unknowns& residuals) {
  double norm = 0.0;
  for (int k = 0; k < 3; ++k) {
    residuals[k] = ExactResidual(r[k], u);
    const double largest = std::max({std::fabs(r[k][0]), std::fabs(r[k][1]), std::fabs(r[k][2])});
    norm = std::max(norm, std::fabs(residuals[k]) / largest);
  }
  return norm;
}

// Corrections from the exact residuals by the same elimination, X's from the row with the largest
// X coefficient, while the residuals shrink.
Unknowns Refine(const Rows& r, const Reduced& m, Unknowns best) {
  int x_row = 0;
  for (int k = 1; k < 3; ++k) {
    if (std::fabs(r[k][0]) > std::fabs(r[x_row][0])) x_row = k;
  }
  Unknowns residuals{};
  double norm = ResidualNorm(r, best, residuals);
  for (int i = 0; i < 8 && norm > 0.0 && std::isfinite(norm); ++i) {
    const auto [r1, r2, r3] = residuals;
    Unknowns e = Substitute(r, m, r1, CrossOf(r[0][0], r2, r[1][0], r1).value,
                            CrossOf(r[0][0], r3, r[2][0], r1).value);
    e[0] = -((residuals[x_row] + r[x_row][1] * e[1]) + r[x_row][2] * e[2]) / r[x_row][0];
    const Unknowns next = {best[0] + e[0], best[1] + e[1], best[2] + e[2]};
    Unknowns next_residuals{};
    const double next_norm = ResidualNorm(r, next, next_residuals);
    if (!(next_norm < norm)) break;
    best = next;
    residuals = next_residuals;
    norm = next_norm;
  }
  return best;
}

// The unknowns, or nothing for a refused system.
std::optional<Unknowns> SolveSystem(const Rows& r) {
  const auto [a1, b1, c1, d1] = r[0];
  const auto [a2, b2, c2, d2] = r[1];
  const auto [a3, b3, c3, d3] = r[2];
  if ((a1 == 0 && a2 == 0 && a3 == 0) || (b1 == 0 && b2 == 0 && b3 == 0)) return std::nullopt;
  if (c1 == 0 && c2 == 0 && c3 == 0) {
    const Cross det = CrossOf(a1, b2, a2, b1);
    if (IsRoundingZero(det)) return std::nullopt;
    return Unknowns{(b1 * d2 - b2 * d1) / det.value, (a2 * d1 - a1 * d2) / det.value, 0.0};
  }
  if (a1 == 0) return std::nullopt;
  const Cross rb2 = CrossOf(a1, b2, a2, b1), rc2 = CrossOf(a1, c2, a2, c1);
  const Cross rb3 = CrossOf(a1, b3, a3, b1), rc3 = CrossOf(a1, c3, a3, c1);
  const double delta = rb2.value * rc3.value - rb3.value * rc2.value;
  if (std::fabs(delta) <= 4.0 * kEpsilon * (rb2.size * rc3.size + rb3.size * rc2.size)) {
    return std::nullopt;
  }
  const Reduced m = {rb2.value, rc2.value, rb3.value, rc3.value, delta};
  const Unknowns base =
      Substitute(r, m, d1, CrossOf(a1, d2, a2, d1).value, CrossOf(a1, d3, a3, d1).value);
  return Refine(r, m, base);
}

}  // namespace

std::vector<std::string> LinearSolveAndCheck(std::string_view a_text, std::string_view b_text) {
  const double a = Read(a_text), b = Read(b_text);
  if (a == 0.0) return {};
  const double x = (b * -1.0) / a;
  const double ax = a * x;
  return {Text(x), Passes(ax + b, {ax, b}) ? "1" : "0"};
}

std::vector<std::string> QuadraticSolveAndCheck(std::string_view a_text, std::string_view b_text,
                                                std::string_view c_text) {
  double a = Read(a_text);
  const double b = Read(b_text), c = Read(c_text);
  if (a == 0.0) a = 1.0;
  const double d = Discriminant(a, b, c);
  if (d < 0.0) {
    const double re = (-1.0 * b) / (2.0 * a);
    const double im = std::fabs(std::sqrt(-d) / (2.0 * a));
    return {Text(re), Text(im)};
  }
  const double s = std::sqrt(d);
  const double t = b < 0.0 ? b - s : b + s;
  double x1 = 0.0, x2 = 0.0;
  if (t != 0.0) {
    const double added = -t / (2.0 * a), other = (2.0 * c) / -t;
    x1 = b < 0.0 ? added : other;
    x2 = b < 0.0 ? other : added;
  }
  bool passes = true;
  for (const double x : {x1, x2}) {
    const double ax2 = a * std::pow(x, 2.0), bx = b * x;
    passes = Passes((ax2 + bx) + c, {ax2, bx, c}) && passes;
  }
  return {Text(x1), Text(x2), passes ? "1" : "0"};
}

std::vector<std::string> CubicSolveAndCheck(std::string_view p_text, std::string_view q_text) {
  const double p = Read(p_text), q = Read(q_text);
  const double x = SolveCubic(p, q);
  const double x3 = std::pow(x, 3), px = p * x;
  return {Text(x), Passes((x3 + px) + q, {x3, px, q}) ? "1" : "0"};
}

std::vector<std::string> LinearSystemSolveAndCheck(const std::array<std::string_view, 12>& texts) {
  Rows r{};
  for (int i = 0; i < 12; ++i) r[i / 4][i % 4] = Read(texts[i]);
  const std::optional<Unknowns> solved = SolveSystem(r);
  if (!solved) return {};
  const bool three = r[0][2] != 0 || r[1][2] != 0 || r[2][2] != 0;
  const auto [x, y, z] = *solved;
  bool passes = true;
  for (int k = 0; k < (three ? 3 : 2); ++k) {
    const auto [a, b, c, d] = r[k];
    const double ax = a * x, by = b * y, cz = c * z;
    passes = Passes(((ax + by) + cz) + d, {ax, by, cz, d}) && passes;
  }
  std::vector<std::string> shown = {Text(x), Text(y)};
  if (three) shown.push_back(Text(z));
  shown.push_back(passes ? "1" : "0");
  return shown;
}

}  // namespace tamrix::bench::baseline
