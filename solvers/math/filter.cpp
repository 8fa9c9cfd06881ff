#include "solvers/math/filter.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "solvers/math/double_double.h"

// The error bound, and why an accepted rounding is the exact one.
//
// Let F(x) = K0 + K1 x + K2 x² + K3 x³ have whole coefficients with |Kk| < 2^106 (so each is a
// double-double exactly), and let m be a double-double that stands for a point μ with
// m = μ(1 + η), |η| <= 12u², u = 2^-53, and 2^-200 <= |m| <= 2^200. Signs evaluates
// F̃ = Σ Kk ⊗ m^k, the powers by repeated Mul, the terms summed by Add, and A = Σ |Kk.hi| |m.hi|^k
// in doubles. Counting 8u² for each double-double operation (twice their proven bounds):
//   - each term has at most three products: Tk = Kk m^k (1 + θk), |θk| <= (1 + 8u²)³ - 1 < 25u²;
//   - at most three additions, each wrong by at most 8u² of its result, which is at most Σ|Tk|:
//     together below 25u² Σ|Kk||m|^k;
//   - from μ to m: |F(m) − F(μ)| <= Σ |Kk| |μ|^k ((1 + |η|)^k − 1) < 37u² Σ |Kk| |m|^k;
//   - A, rounded a dozen times in doubles, is at least (1 − 2^-48) Σ |Kk| |m|^k.
// So |F̃ − F(μ)| < 87u² Σ|Kk||m|^k < 2^-99 A. Every term lies between 2^-600 and 2^706, and so do
// the parts of the double-doubles (their low parts above 2^-720): nothing underflows or
// overflows, which the bounds assume. Signs takes the bound 2^-94 A, 32 times that: when
// |F̃| > 2^-94 A, F(μ) is not 0 and has the sign of F̃.
//
// The points μ are the boundaries of a rounding, the decimal half-units (2D ± 1)/2 · 10^e, written
// as MulDouble of 2D ± 1 (< 2^52, exact) with the double-double of 10^e, whose error is below
// 2^-104 (PowerOfTen): η < 2^-104 + 8u² < 12u².
//
// The root r is a simple root of F on a half-line H where F is strictly monotone and which holds
// no other root: the whole line for a linear F or a cubic with one real root; for a quadratic the
// side of its vertex where F' has the sign of F'(r); for the largest of three real roots of a
// cubic, and for the imaginary part of a complex pair (a root of an even polynomial), the points
// beyond its critical point on the positive side. For boundaries μ1 < μ2 that both lie in H
// (certain signs of F' and of μ), F is monotone on [μ1, μ2], so the certain signs of F(μ1) and
// F(μ2) say whether r lies strictly between them. When it does, every value in (μ1, μ2) rounds
// alike, to the decimal D · 10^e between its half-units,
// once RoundedDecimal has made sure that the grid of the rounding is e throughout (for D = 10^14,
// whose lower decade has the finer grid e − 1, the interval starts at (10^15 − ½)·10^(e−1), from
// where that grid rounds up to 10^15·10^(e−1), the same decimal). A value exactly on a boundary
// (a tie) makes F(μ) = 0 there, which no certain sign can claim: ties always take the exact path.

namespace tamrix {
namespace {

using dd::DD;

__extension__ typedef __int128 Int128;

// The largest whole number taken as a double-double, and the range of magnitudes accepted.
constexpr double kWholeLimit = 0x1p106;
constexpr double kSmallest = 0x1p-190;
constexpr double kLargest = 0x1p190;
constexpr double kBoundFactor = 0x1p-94;

std::optional<Int128> Times(Int128 a, Int128 b) {
  // Two factors of 64 bits never overflow, and their product is one machine multiplication.
  constexpr Int128 kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr Int128 kMost = std::numeric_limits<std::int64_t>::max();
  if (a >= kLeast && a <= kMost && b >= kLeast && b <= kMost) {
    return Int128{static_cast<std::int64_t>(a)} * static_cast<std::int64_t>(b);
  }
  Int128 r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}

std::optional<Int128> Plus(std::optional<Int128> a, std::optional<Int128> b) {
  Int128 r;
  if (!a || !b || __builtin_add_overflow(*a, *b, &r)) return std::nullopt;
  return r;
}

std::optional<Int128> Times(std::optional<Int128> a, std::optional<Int128> b) {
  if (!a || !b) return std::nullopt;
  return Times(*a, *b);
}

std::optional<Int128> Minus(std::optional<Int128> a, std::optional<Int128> b) {
  if (!b) return std::nullopt;
  return Plus(a, -*b);
}

// a / b for a b known to divide a; nothing when it does not (which the arithmetic rules out).
std::optional<Int128> Exactly(std::optional<Int128> a, Int128 b) {
  if (!a || b == 0 || *a % b != 0) return std::nullopt;
  return *a / b;
}

// 10^e for 0 <= e <= 38, the powers of ten that 128 bits hold.
std::optional<Int128> WholePowerOfTen(long e) {
  static const std::array<Int128, 39> powers = [] {
    std::array<Int128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  if (e < 0 || e >= static_cast<long>(powers.size())) return std::nullopt;
  return powers[static_cast<std::size_t>(e)];
}

// mantissa · 10^shift for shift >= 0.
std::optional<Int128> Scaled(std::int64_t mantissa, int shift) {
  return Times(Int128{mantissa}, WholePowerOfTen(shift));
}

int SignOf(Int128 v) {
  return (v > 0) - (v < 0);
}

// A whole number as a double-double, exactly, or nothing at 2^106 and beyond.
std::optional<DD> Whole(Int128 k) {
  constexpr Int128 kExactDouble = Int128{1} << 53;
  if (k > -kExactDouble && k < kExactDouble)
    return DD{static_cast<double>(static_cast<std::int64_t>(k)), 0.0};
  const double hi = static_cast<double>(k);
  if (!(std::fabs(hi) < kWholeLimit)) return std::nullopt;
  return DD{hi, static_cast<double>(k - static_cast<Int128>(hi))};
}

// 10^e as a double-double within 2^-104 of it, for |e| <= kPowerRange: each part truncated from
// the exact value, so the rest is below an ulp of the low part.
constexpr int kPowerRange = 100;

// Made once and never destroyed, like the other tables: a press that the user has cancelled may
// still be running on its own thread while the program ends.
const std::vector<DD>& PowersOfTen() {
  static const auto& powers = *new const std::vector<DD>([] {
    std::vector<DD> table;
    for (int e = -kPowerRange; e <= kPowerRange; ++e) {
      mpz_class power;
      mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(e)));
      mpq_class exact = e >= 0 ? mpq_class(power) : mpq_class(1, power);
      exact.canonicalize();
      const double hi = exact.get_d();
      const double lo = mpq_class(exact - mpq_class(hi)).get_d();
      table.push_back(dd::FastTwoSum(hi, lo));
    }
    return table;
  }());
  return powers;
}

const DD* PowerOfTen(long e) {
  if (e < -kPowerRange || e > kPowerRange) return nullptr;
  return &PowersOfTen()[static_cast<std::size_t>(e + kPowerRange)];
}

// A polynomial with whole coefficients, the constant first, each also as a double-double.
struct Polynomial {
  std::array<Int128, 4> whole{};
  std::array<DD, 4> k{};
  int degree = 0;
};

std::optional<Polynomial> PolynomialOf(std::initializer_list<std::optional<Int128>> coefficients) {
  Polynomial f;
  int i = 0;
  for (const auto& c : coefficients) {
    if (!c) return std::nullopt;
    const auto whole = Whole(*c);
    if (!whole) return std::nullopt;
    f.whole[static_cast<std::size_t>(i)] = *c;
    f.k[static_cast<std::size_t>(i)] = *whole;
    if (*c != 0) f.degree = i;
    ++i;
  }
  return f;
}

// The sign of F(μ) when it is certain, else 0 (see the proof above).
int Signs(const Polynomial& f, const DD& m) {
  DD power = m;
  DD sum = f.k[0];
  const double at = std::fabs(m.hi);
  double size = std::fabs(f.k[0].hi);
  double power_size = at;
  for (int k = 1; k <= f.degree; ++k) {
    if (k > 1) {
      power = dd::Mul(power, m);
      power_size *= at;
    }
    if (f.k[static_cast<std::size_t>(k)].hi == 0.0) continue;
    sum = dd::Add(sum, dd::Mul(f.k[static_cast<std::size_t>(k)], power));
    size += std::fabs(f.k[static_cast<std::size_t>(k)].hi) * power_size;
  }
  const double bound = kBoundFactor * size;
  if (sum.hi > bound) return 1;
  if (sum.hi < -bound) return -1;
  return 0;
}

// A simple root of f on its half-line (see the proof above); the derivative only where the
// half-line is told by its sign.
struct Isolated {
  Polynomial f;
  Polynomial derivative;
  int slope = 1;               // the sign of f' on the half-line
  bool check_slope = false;    // the half-line is where f' has that sign
  bool positive_only = false;  // and lies on the positive side
};

std::optional<Polynomial> Derivative(const Polynomial& f) {
  const auto& w = f.whole;
  return PolynomialOf({w[1], Times(2, w[2]), Times(3, w[3])});
}

// Where μ lies from the root: -1 below it, +1 above it, 0 when not certain.
int Side(const Isolated& r, const DD& m) {
  if (!(std::fabs(m.hi) >= kSmallest && std::fabs(m.hi) <= kLargest)) return 0;
  if (r.positive_only && !(m.hi > 0.0)) return 0;
  if (r.check_slope && Signs(r.derivative, m) != r.slope) return 0;
  return Signs(r.f, m) * r.slope;
}

// Whether the root lies strictly between two points.
bool Between(const Isolated& r, const DD& lower, const DD& upper) {
  return Side(r, lower) == -1 && Side(r, upper) == 1;
}

// The number of decimal digits of n > 0, less one: ⌊log10 n⌋.
int Log10Floor(std::uint64_t n) {
  int log = 0;
  while (n >= 10) {
    n /= 10;
    ++log;
  }
  return log;
}

constexpr std::uint64_t kDigitsLimit = 1000000000000000;  // 10^15

bool IsPowerOfTen(std::uint64_t n) {
  while (n % 10 == 0) n /= 10;
  return n == 1;
}

// The exponent of the last kept digit of a value whose first digit has exponent `leading`, as
// ExactReal's rounding chooses it.
long GridExponent(long leading, std::optional<int> places) {
  const long exponent = leading - (kShownDigits - 1);
  return places ? std::max(exponent, static_cast<long>(-*places)) : exponent;
}

// ±(2D + offset)/2 · 10^e as a double-double.
DD HalfUnit(int sign, std::uint64_t digits, int offset, const DD& power) {
  const double n = 2.0 * static_cast<double>(digits) + offset;
  const DD point = dd::MulDouble(power, n / 2);
  return sign < 0 ? dd::Neg(point) : point;
}

// ⌊log10 m⌋ of a positive double m, estimated from the binary exponent, then corrected against the
// powers of ten.
long DecimalExponent(double magnitude) {
  long leading = static_cast<long>(std::floor(std::ilogb(magnitude) * 0.30102999566398120));
  for (const DD* p = PowerOfTen(leading); p != nullptr && magnitude < p->hi;) {
    p = PowerOfTen(--leading);
  }
  for (const DD* p = PowerOfTen(leading + 1); p != nullptr && magnitude >= p->hi;) {
    p = PowerOfTen(++leading + 1);
  }
  return leading;
}

// The guess rounded to 15 significant digits (and no finer than the given places), a half away
// from zero: its sign, its digits and the exponent of their last.
struct GridRounded {
  int sign;
  std::uint64_t digits;
  long e;
};

std::optional<GridRounded> RoundedGuess(const DD& guess, std::optional<int> places) {
  const double magnitude = std::fabs(guess.hi);
  if (!(magnitude >= kSmallest && magnitude <= kLargest)) return std::nullopt;
  const int sign = guess.hi < 0 ? -1 : 1;
  long e = GridExponent(DecimalExponent(magnitude), places);
  const DD* scale = PowerOfTen(-e);
  if (scale == nullptr) return std::nullopt;
  const DD t = dd::Mul(sign < 0 ? dd::Neg(guess) : guess, *scale);
  const double whole = std::floor(t.hi);
  const double rounded = whole + std::floor((t.hi - whole) + t.lo + 0.5);
  if (!(rounded >= 0.0 && rounded <= static_cast<double>(kDigitsLimit))) return std::nullopt;
  auto digits = static_cast<std::uint64_t>(rounded);
  // Rounded up to the next power of ten, which the grid of the next decade writes with one digit
  // less.
  if (digits == kDigitsLimit) {
    digits /= 10;
    ++e;
  }
  return GridRounded{sign, digits, e};
}

// The interval of the values that round to digits · 10^e: up to the half-unit above, and down to
// the half-unit below, or, for a power of ten whose lower decade has a finer grid, down to where
// that grid rounds up to it. Zero at the given places is the interval ±½·10^e. Nothing where the
// digits are not what the grid of their value writes.
std::optional<std::pair<DD, DD>> RoundingInterval(const GridRounded& g, std::optional<int> places) {
  const DD* unit = PowerOfTen(g.e);
  const DD* finer = PowerOfTen(g.e - 1);
  if (unit == nullptr || finer == nullptr) return std::nullopt;
  if (g.digits == 0) {
    if (!places || g.e != -*places) return std::nullopt;
    return std::pair{HalfUnit(-1, 0, 1, *unit), HalfUnit(1, 0, 1, *unit)};
  }
  const long first = g.e + Log10Floor(g.digits);
  if (GridExponent(first, places) != g.e) return std::nullopt;
  DD inner = HalfUnit(g.sign, g.digits, -1, *unit);
  if (IsPowerOfTen(g.digits) && GridExponent(first - 1, places) != g.e) {
    if (g.digits != kDigitsLimit / 10 || GridExponent(first - 1, places) != g.e - 1) {
      return std::nullopt;
    }
    inner = HalfUnit(g.sign, kDigitsLimit - 1, 1, *finer);
  }
  const DD outer = HalfUnit(g.sign, g.digits, 1, *unit);
  return g.sign > 0 ? std::pair{inner, outer} : std::pair{outer, inner};
}

// The root rounded to 15 significant digits (and no finer than the given places), a half away from
// zero, from a guess: nothing unless the root lies where the guess's digits round.
std::optional<ShortRounded> RoundedDecimal(const Isolated& r, const DD& guess,
                                           std::optional<int> places) {
  const std::optional<GridRounded> rounded = RoundedGuess(guess, places);
  if (!rounded) return std::nullopt;
  const auto interval = RoundingInterval(*rounded, places);
  if (!interval || !Between(r, interval->first, interval->second)) return std::nullopt;
  return ShortRounded{rounded->sign < 0 && rounded->digits != 0, rounded->digits, rounded->e};
}

// A root that is exactly 0: the text "0." (or " 0").
ShortRounded Zero() {
  return {};
}

// A root of f with the sign of f' on its half-line and how the half-line is told.
std::optional<Isolated> IsolatedOf(const Polynomial& f, int slope, bool check_slope,
                                   bool positive_only) {
  if (!check_slope) return Isolated{f, {}, slope, false, positive_only};
  const auto derivative = Derivative(f);
  if (!derivative) return std::nullopt;
  return Isolated{f, *derivative, slope, true, positive_only};
}

// n / d for nonzero n and d rounded in whole numbers, which is exact: the digits at the grid of the
// quotient's first digit, estimated in doubles, a half away from zero. Nothing where the numbers
// do not fit, for an exact tie (which the exact path decides, as every tie), and for digits that
// are a power of ten or that do not start where the estimate put the first digit: the rounding
// through the quotient's polynomial decides those.
std::optional<ShortRounded> WholeQuotient(Int128 n, Int128 d, std::optional<int> places) {
  constexpr Int128 kMost = ~(Int128{1} << 127);
  if (n < -kMost || d < -kMost) return std::nullopt;
  const bool negative = (n < 0) != (d < 0);
  const Int128 magnitude = n < 0 ? -n : n;
  const Int128 divisor = d < 0 ? -d : d;
  const double estimate = static_cast<double>(magnitude) / static_cast<double>(divisor);
  const long e = GridExponent(DecimalExponent(estimate), places);
  const std::optional<Int128> dividend = e <= 0 ? Times(magnitude, WholePowerOfTen(-e)) : magnitude;
  const std::optional<Int128> unit = e <= 0 ? divisor : Times(divisor, WholePowerOfTen(e));
  if (!dividend || !unit) return std::nullopt;
  Int128 digits = *dividend / *unit;
  const Int128 rest = *dividend - digits * *unit;
  if (rest == *unit - rest) return std::nullopt;
  if (rest > *unit - rest) ++digits;
  if (digits <= 0 || digits >= static_cast<Int128>(kDigitsLimit)) return std::nullopt;
  const auto shown = static_cast<std::uint64_t>(digits);
  if (IsPowerOfTen(shown) || GridExponent(e + Log10Floor(shown), places) != e) return std::nullopt;
  return ShortRounded{negative, shown, e};
}

std::optional<ShortRounded> Quotient(std::optional<Int128> numerator, Int128 denominator,
                                     std::optional<int> places) {
  if (!numerator || denominator == 0) return std::nullopt;
  if (*numerator == 0) return Zero();
  if (const auto rounded = WholeQuotient(*numerator, denominator, places)) return rounded;
  const auto f = PolynomialOf({-*numerator, denominator});
  if (!f) return std::nullopt;
  const auto root = IsolatedOf(*f, SignOf(denominator), false, false);
  if (!root) return std::nullopt;
  return RoundedDecimal(*root, dd::Div(f->k[0], dd::Neg(f->k[1])), places);
}

// The decimals as whole numbers with a common power of ten taken out: Kk = Mk · 10^(Ek − min E).
template <std::size_t N>
std::optional<std::array<Int128, N>> CommonScale(const std::array<const ShortDecimal*, N>& values) {
  int least = std::numeric_limits<int>::max();
  for (const ShortDecimal* v : values) {
    if (v->mantissa != 0) least = std::min(least, v->exponent);
  }
  std::array<Int128, N> whole{};
  for (std::size_t i = 0; i < N; ++i) {
    if (values[i]->mantissa == 0) continue;
    const auto scaled = Scaled(values[i]->mantissa, values[i]->exponent - least);
    if (!scaled) return std::nullopt;
    whole[i] = *scaled;
  }
  return whole;
}

std::optional<int> Grid(Places places) {
  return static_cast<int>(places);
}

// A first guess of the root a cubic shows, in doubles, refined by one Newton step with the value
// of f in double-double.
DD CubicGuess(const Polynomial& f, int discriminant_sign) {
  const double k3 = f.k[3].hi;
  const double p = f.k[1].hi / k3;
  const double q = f.k[0].hi / k3;
  double x = 0.0;
  if (discriminant_sign < 0) {
    const double cos_theta = std::clamp((3.0 * q / (2.0 * p)) * std::sqrt(-3.0 / p), -1.0, 1.0);
    x = 2.0 * std::sqrt(-p / 3.0) * std::cos(std::acos(cos_theta) / 3.0);
  } else {
    const double d = std::max(q * q / 4.0 + p * p * p / 27.0, 0.0);
    const double root_d = std::sqrt(d);
    const double w = q >= 0.0 ? -0.5 * q - root_d : -0.5 * q + root_d;
    const double u = std::cbrt(w);
    if (u == 0.0) return {};
    const double v = -p / (3.0 * u);
    x = p > 0.0 ? -q / (u * u + v * v + p / 3.0) : u + v;
  }
  const DD at = {x, 0.0};
  const DD value = dd::Add(dd::Add(f.k[0], dd::Mul(f.k[1], at)),
                           dd::Mul(f.k[3], dd::Mul(at, dd::TwoProduct(x, x))));
  const double slope = 3.0 * k3 * x * x + f.k[1].hi;
  if (slope == 0.0 || !std::isfinite(value.hi)) return at;
  return dd::TwoSum(x, -value.hi / slope);
}

}  // namespace

std::optional<ShortRounded> FilterLinear(const ShortDecimal& a, const ShortDecimal& b,
                                         Places places) {
  if (a.mantissa == 0) return std::nullopt;
  if (b.mantissa == 0) return Zero();
  const auto whole = CommonScale<2>({&a, &b});
  if (!whole) return std::nullopt;
  return Quotient(-(*whole)[1], (*whole)[0], Grid(places));
}

namespace {

// The complex roots re ± im·i of a X² + b X + c in whole numbers, d = b² − 4ac < 0: re is the root
// of 2a X + b, im the positive root of 4a² Y² + d.
std::optional<FilteredQuadratic> ComplexRoots(Int128 k2, Int128 k1, Int128 d) {
  FilteredQuadratic roots;
  roots.complex = true;
  if (k1 == 0) {
    roots.first = Zero();
  } else {
    const auto re = Quotient(-k1, 2 * k2, std::nullopt);
    if (!re) return std::nullopt;
    roots.first = *re;
  }
  const auto im_f = PolynomialOf({d, 0, Times(Times(4, k2), k2)});
  const auto root_d = Whole(-d);
  const auto two_a = Whole(2 * (k2 < 0 ? -k2 : k2));
  if (!im_f || !root_d || !two_a) return std::nullopt;
  const auto im = IsolatedOf(*im_f, 1, false, true);
  if (!im) return std::nullopt;
  const auto rounded = RoundedDecimal(*im, dd::Div(dd::Sqrt(*root_d), *two_a), std::nullopt);
  if (!rounded) return std::nullopt;
  roots.second = *rounded;
  return roots;
}

// The real roots of f, d = b² − 4ac > 0: t = −(b + sign(b)√d)/2 adds magnitudes; t/a is the root
// whose √d has the sign of −b, c/t the other. f' is +√d at X1 and −√d at X2.
std::optional<FilteredQuadratic> RealRoots(const Polynomial& f, Int128 d, Places places) {
  const Int128 k1 = f.whole[1];
  const auto dd_d = Whole(d);
  if (!dd_d) return std::nullopt;
  const DD root_d = dd::Sqrt(*dd_d);
  const DD t = dd::MulDouble(dd::Add(f.k[1], k1 < 0 ? dd::Neg(root_d) : root_d), -0.5);
  const DD t_over_a = dd::Div(t, f.k[2]);
  const DD c_over_t = dd::Div(f.k[0], t);
  const auto x1 = IsolatedOf(f, 1, true, false);
  if (!x1) return std::nullopt;
  Isolated x2 = *x1;
  x2.slope = -1;
  const auto first = RoundedDecimal(*x1, k1 < 0 ? t_over_a : c_over_t, Grid(places));
  if (!first) return std::nullopt;
  const auto second = RoundedDecimal(x2, k1 < 0 ? c_over_t : t_over_a, Grid(places));
  if (!second) return std::nullopt;
  FilteredQuadratic roots;
  roots.first = *first;
  roots.second = *second;
  return roots;
}

}  // namespace

std::optional<FilteredQuadratic> FilterQuadratic(const ShortDecimal& a, const ShortDecimal& b,
                                                 const ShortDecimal& c, Places places) {
  if (a.mantissa == 0 || c.mantissa == 0) return std::nullopt;
  const auto whole = CommonScale<3>({&a, &b, &c});
  if (!whole) return std::nullopt;
  const auto [k2, k1, k0] = *whole;
  const auto d = Minus(Times(k1, k1), Times(Times(4, k2), k0));
  if (!d || *d == 0) return std::nullopt;
  const auto f = PolynomialOf({k0, k1, k2});
  if (!f) return std::nullopt;
  return *d < 0 ? ComplexRoots(k2, k1, *d) : RealRoots(*f, *d, places);
}

std::optional<ShortRounded> FilterCubic(const ShortDecimal& p, const ShortDecimal& q,
                                        Places places) {
  if (q.mantissa == 0) return std::nullopt;
  const ShortDecimal one = {1, 0, 1.0};
  const auto whole = CommonScale<3>({&one, &p, &q});
  if (!whole) return std::nullopt;
  const auto [k3, k1, k0] = *whole;
  // 108·k3³·D = 27·k0²·k3 + 4·k1³ for Cardano's discriminant D = q²/4 + p³/27.
  const auto d = Plus(Times(Times(Times(27, k0), k0), k3), Times(Times(Times(4, k1), k1), k1));
  if (!d || *d == 0) return std::nullopt;
  const auto f = PolynomialOf({k0, k1, 0, k3});
  if (!f) return std::nullopt;
  // One real root: f rises through it, and nowhere else is 0. Three: the largest lies beyond the
  // positive critical point, where f' > 0.
  const auto root = IsolatedOf(*f, 1, *d < 0, *d < 0);
  if (!root) return std::nullopt;
  return RoundedDecimal(*root, CubicGuess(*f, SignOf(*d)), Grid(places));
}

std::optional<FilteredSystem> FilterLinearSystem(const std::array<ShortDecimal, 12>& rows,
                                                 Places places) {
  // Each row a whole multiple of the typed one, as the exact path makes it: the same solutions,
  // and every determinant the typed one's times a positive number.
  std::array<std::array<Int128, 4>, 3> r{};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto whole =
        CommonScale<4>({&rows[4 * k], &rows[4 * k + 1], &rows[4 * k + 2], &rows[4 * k + 3]});
    if (!whole) return std::nullopt;
    r[k] = *whole;
  }
  const auto column_zero = [&r](std::size_t j) {
    return r[0][j] == 0 && r[1][j] == 0 && r[2][j] == 0;
  };
  if (column_zero(0) || column_zero(1)) return std::nullopt;
  const auto [a1, b1, c1, d1] = r[0];
  const auto [a2, b2, c2, d2] = r[1];
  const auto [a3, b3, c3, d3] = r[2];
  const std::optional<int> grid = Grid(places);
  FilteredSystem solved;
  std::array<std::optional<Int128>, 3> numerators;
  std::optional<Int128> det;
  if (column_zero(2)) {
    solved.unknowns = 2;
    det = Minus(Times(a1, b2), Times(a2, b1));
    numerators = {Minus(Times(b1, d2), Times(b2, d1)), Minus(Times(a2, d1), Times(a1, d2)), 0};
  } else {
    if (a1 == 0) return std::nullopt;
    solved.unknowns = 3;
    const auto rb2 = Minus(Times(a1, b2), Times(a2, b1));
    const auto rc2 = Minus(Times(a1, c2), Times(a2, c1));
    const auto rd2 = Minus(Times(a1, d2), Times(a2, d1));
    const auto rb3 = Minus(Times(a1, b3), Times(a3, b1));
    const auto rc3 = Minus(Times(a1, c3), Times(a3, c1));
    const auto rd3 = Minus(Times(a1, d3), Times(a3, d1));
    det = Exactly(Minus(Times(rb2, rc3), Times(rb3, rc2)), a1);
    const auto ny = Exactly(Minus(Times(rc2, rd3), Times(rc3, rd2)), a1);
    const auto nz = Exactly(Minus(Times(rb3, rd2), Times(rb2, rd3)), a1);
    const auto nx = Exactly(Minus(0, Plus(Plus(Times(b1, ny), Times(c1, nz)), Times(d1, det))), a1);
    numerators = {nx, ny, nz};
  }
  if (!det || *det == 0) return std::nullopt;
  for (int i = 0; i < solved.unknowns; ++i) {
    const auto value = Quotient(numerators[static_cast<std::size_t>(i)], *det, grid);
    if (!value) return std::nullopt;
    solved.values[static_cast<std::size_t>(i)] = *value;
  }
  return solved;
}

}  // namespace tamrix
