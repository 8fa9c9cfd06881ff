#include "bench/double_baseline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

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

}  // namespace tamrix::bench::baseline
