#include "numtext/exact_real.h"

#include <flint/fmpq.h>
#include <flint/fmpz.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "numtext/enclosure.h"
#include "threads/interruption.h"

namespace tamrix {
namespace {

mpz_class Pow10(unsigned long n) {
  mpz_class result;
  mpz_ui_pow_ui(result.get_mpz_t(), 10, n);
  return result;
}

// ⌊log10 q⌋ for q > 0: the digit counts give it to within one either way, the comparisons settle
// it.
long Log10Floor(const mpq_class& q) {
  long e = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 10));
  // Whether q >= 10^k.
  const auto at_least = [&q](long k) {
    if (k >= 0) return q.get_num() >= q.get_den() * Pow10(static_cast<unsigned long>(k));
    return q.get_num() * Pow10(static_cast<unsigned long>(-k)) >= q.get_den();
  };
  while (!at_least(e)) --e;
  while (at_least(e + 1)) ++e;
  return e;
}

// ⌊log2 q⌋ for q > 0.
long Log2Floor(const mpq_class& q) {
  long e = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
  const auto at_least = [&q](long k) {
    if (k >= 0) return q.get_num() >= (mpz_class(q.get_den()) << static_cast<mp_bitcnt_t>(k));
    return (mpz_class(q.get_num()) << static_cast<mp_bitcnt_t>(-k)) >= q.get_den();
  };
  while (!at_least(e)) --e;
  while (at_least(e + 1)) ++e;
  return e;
}

// The number of decimal digits of m > 0, exactly (GMP's size in base 10 may be one too many).
long ExactDigitCount(const mpz_class& m) {
  long count = static_cast<long>(mpz_sizeinbase(m.get_mpz_t(), 10));
  if (m < Pow10(static_cast<unsigned long>(count - 1))) --count;
  return count;
}

// Decimals with a number of significant digits, optionally no finer than a number of places. Every
// value is written with the exponent of its own grid, so equal values are equal Decimals.
class DecimalGrid {
 public:
  using Value = Decimal;
  DecimalGrid(int digits, std::optional<int> places) : digits_(digits), places_(places) {}

  // q >= 0, rounded to its grid, a half upwards (q is a magnitude: away from zero).
  Decimal Round(const mpq_class& q) const {
    if (q == 0) return Normal(mpz_class(0), 0);
    const long exponent = Exponent(Log10Floor(q));
    mpz_class numerator = q.get_num();
    mpz_class denominator = q.get_den();
    if (exponent < 0) {
      numerator *= Pow10(static_cast<unsigned long>(-exponent));
    } else {
      denominator *= Pow10(static_cast<unsigned long>(exponent));
    }
    mpz_class digits;
    mpz_class remainder;
    mpz_tdiv_qr(digits.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    if (2 * remainder >= denominator) ++digits;
    return Normal(std::move(digits), exponent);
  }
  Decimal Successor(const Decimal& v) const { return Normal(v.digits + 1, v.exponent); }
  // Where rounding switches from v to its successor.
  mpq_class Switch(const Decimal& v) const { return Exact(2 * v.digits + 1, v.exponent) / 2; }
  Decimal OnTie(const Decimal&, const Decimal& upper) const { return upper; }
  static bool Same(const Decimal& x, const Decimal& y) {
    return x.exponent == y.exponent && x.digits == y.digits;
  }

 private:
  // The exponent of the last kept digit for a value whose first digit has exponent `leading`.
  long Exponent(long leading) const {
    const long exponent = leading - (digits_ - 1);
    return places_ ? std::max(exponent, static_cast<long>(-*places_)) : exponent;
  }
  // digits · 10^exponent written with the exponent of its grid, which rounding up to a power of
  // ten can make coarser.
  Decimal Normal(mpz_class digits, long exponent) const {
    if (digits == 0) return {false, std::move(digits), places_ ? -*places_ : 0};
    const long grid = Exponent(exponent + ExactDigitCount(digits) - 1);
    if (grid > exponent) {
      digits /= Pow10(static_cast<unsigned long>(grid - exponent));
      exponent = grid;
    }
    return {false, std::move(digits), exponent};
  }
  static mpq_class Exact(const mpz_class& digits, long exponent) {
    if (exponent >= 0) return mpq_class(digits * Pow10(static_cast<unsigned long>(exponent)));
    mpq_class result(digits, Pow10(static_cast<unsigned long>(-exponent)));
    result.canonicalize();
    return result;
  }
  int digits_;
  std::optional<int> places_;
};

// Non-negative doubles, infinity standing for every value that rounds beyond the largest one.
class DoubleGrid {
 public:
  using Value = double;
  // q >= 0 to the nearest double, a tie to the even one.
  double Round(const mpq_class& q) const {
    if (q == 0) return 0.0;
    const long binary = Log2Floor(q);
    if (binary > 1023) return std::numeric_limits<double>::infinity();
    const long exponent = std::max(binary - 52, -1074L);
    mpz_class numerator = q.get_num();
    mpz_class denominator = q.get_den();
    if (exponent < 0) {
      numerator <<= static_cast<mp_bitcnt_t>(-exponent);
    } else {
      denominator <<= static_cast<mp_bitcnt_t>(exponent);
    }
    mpz_class mantissa;
    mpz_class remainder;
    mpz_tdiv_qr(mantissa.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    const int half = cmp(2 * remainder, denominator);
    if (half > 0 || (half == 0 && mpz_odd_p(mantissa.get_mpz_t()))) ++mantissa;
    // The mantissa has at most 54 bits and is exact as a double; ldexp overflows to infinity.
    return std::ldexp(mantissa.get_d(), static_cast<int>(exponent));
  }
  double Successor(double v) const {
    return std::nextafter(v, std::numeric_limits<double>::infinity());
  }
  mpq_class Switch(double v) const {
    const double next = Successor(v);
    // Beyond the largest double the next step would be 2^1024.
    const mpq_class upper =
        std::isinf(next) ? ExactOf(v) + ExactOf(std::ldexp(1.0, 970)) * 2 : ExactOf(next);
    return (ExactOf(v) + upper) / 2;
  }
  double OnTie(double lower, double upper) const {
    return (std::bit_cast<std::uint64_t>(lower) & 1) == 0 ? lower : upper;
  }
  static bool Same(double x, double y) { return x == y; }
};

constexpr slong kFirstPrecision = 64;

// An Arb float that the constructor and destructor manage.
class Arf {
 public:
  Arf() { arf_init(value_); }
  ~Arf() { arf_clear(value_); }
  Arf(const Arf&) = delete;
  Arf& operator=(const Arf&) = delete;
  arf_ptr get() { return value_; }

 private:
  arf_t value_;
};

// The precision past which narrowing an enclosure stops. A simple root lies at a distance from any
// rational point of few digits that a multiple of the bits of its polynomial's coefficients
// bounds; a generous multiple of that, and a floor for short polynomials. An enclosure that has not
// decided by then does not shrink to its root: a fault of the program, not of the input.
slong PrecisionBound(const Polynomial& polynomial) {
  slong bits = 0;
  for (const mpq_class& c : polynomial) {
    bits += static_cast<slong>(mpz_sizeinbase(c.get_num_mpz_t(), 2) +
                               mpz_sizeinbase(c.get_den_mpz_t(), 2));
  }
  return (1 << 16) + 16 * static_cast<slong>(polynomial.size()) * bits;
}

}  // namespace

mpq_class FromArf(const arf_t x) {
  fmpz_t mantissa;
  fmpz_t exponent;
  fmpz_init(mantissa);
  fmpz_init(exponent);
  arf_get_fmpz_2exp(mantissa, exponent, x);
  mpz_class m;
  fmpz_get_mpz(m.get_mpz_t(), mantissa);
  const slong e = fmpz_get_si(exponent);
  fmpz_clear(mantissa);
  fmpz_clear(exponent);
  if (e >= 0) return mpq_class(m << static_cast<mp_bitcnt_t>(e));
  mpq_class result(m, mpz_class(1) << static_cast<mp_bitcnt_t>(-e));
  result.canonicalize();
  return result;
}

mpq_class ExactOf(double value) {
  mpq_class result(value);  // GMP converts a finite double exactly
  return result;
}

void ToBall(arb_t ball, const mpq_class& value, slong precision) {
  ToBall(ball, value.get_num(), value.get_den(), precision);
}

void ToBall(arb_t ball, const mpz_class& numerator, const mpz_class& denominator, slong precision) {
  fmpz_t n;
  fmpz_t d;
  fmpz_init(n);
  fmpz_init(d);
  fmpz_set_mpz(n, numerator.get_mpz_t());
  fmpz_set_mpz(d, denominator.get_mpz_t());
  arb_fmpz_div_fmpz(ball, n, d, precision);
  fmpz_clear(n);
  fmpz_clear(d);
}

mpq_class Evaluate(const Polynomial& polynomial, const mpq_class& at) {
  mpq_class result = 0;
  for (auto it = polynomial.rbegin(); it != polynomial.rend(); ++it) result = result * at + *it;
  return result;
}

// A root with its polynomial and the narrowest enclosure computed so far: rounding the same root
// several ways (its sign, a text, the nearest double) starts from what is already known.
class ExactReal::Algebraic {
 public:
  Algebraic(Polynomial polynomial, int slope, Enclosure enclosure)
      : polynomial_(std::move(polynomial)), slope_(slope), enclosure_(std::move(enclosure)) {
    arb_init(cached_);
  }
  ~Algebraic() { arb_clear(cached_); }
  Algebraic(const Algebraic&) = delete;
  Algebraic& operator=(const Algebraic&) = delete;

  const Polynomial& polynomial() const { return polynomial_; }
  int slope() const { return slope_; }

  // An enclosure at `precision` bits or more; returns the precision used, or 0 when the ball does
  // not isolate the root.
  slong Enclose(arb_t ball, slong precision) const {
    if (cached_precision_ < precision) {
      cached_isolated_ = enclosure_(cached_, precision);
      cached_precision_ = precision;
    }
    arb_set(ball, cached_);
    return cached_isolated_ ? cached_precision_ : 0;
  }

 private:
  Polynomial polynomial_;
  int slope_;
  Enclosure enclosure_;
  mutable arb_t cached_;
  mutable slong cached_precision_ = 0;
  mutable bool cached_isolated_ = false;
};

ExactReal::ExactReal(mpq_class rational) : rational_(std::move(rational)) {}

ExactReal ExactReal::Root(Polynomial polynomial, int slope, Enclosure enclosure) {
  ExactReal result;
  result.rational_.reset();
  result.algebraic_ =
      std::make_shared<const Algebraic>(std::move(polynomial), slope, std::move(enclosure));
  return result;
}

struct ExactReal::QuotientTerms {
  mpz_class numerator;
  mpz_class denominator;
  mutable std::optional<mpq_class> lowest;
};

ExactReal ExactReal::Quotient(mpz_class numerator, mpz_class denominator) {
  const auto terms = std::make_shared<const QuotientTerms>(
      QuotientTerms{std::move(numerator), std::move(denominator), std::nullopt});
  ExactReal result = Root({mpq_class(-terms->numerator), mpq_class(terms->denominator)},
                          sgn(terms->denominator), [terms](arb_t ball, slong precision) {
                            ToBall(ball, terms->numerator, terms->denominator, precision);
                            return true;  // the only root of a linear polynomial
                          });
  result.quotient_ = terms;
  return result;
}

const mpq_class* ExactReal::IfRational() const {
  if (rational_) return &*rational_;
  if (!quotient_) return nullptr;
  if (!quotient_->lowest) {
    mpq_class lowest(quotient_->numerator, quotient_->denominator);
    lowest.canonicalize();
    quotient_->lowest = std::move(lowest);
  }
  return &*quotient_->lowest;
}

ExactReal ExactReal::operator-() const {
  return Scaled(-1);
}

// scale · root + shift, scale nonzero.
struct ExactReal::Affine {
  mpq_class scale = 1;
  mpq_class shift = 0;
};

// Made once and never destroyed: a computation that the user has cancelled may still be running on
// its own thread while the program ends.
const ExactReal::Affine& ExactReal::Identity() {
  static const auto& identity = *new const Affine;
  return identity;
}

ExactReal ExactReal::Shifted(const mpq_class& shift) const {
  if (quotient_) {
    const QuotientTerms& q = *quotient_;
    return Quotient(q.numerator * shift.get_den() + shift.get_num() * q.denominator,
                    q.denominator * shift.get_den());
  }
  ExactReal result = *this;
  if (rational_) {
    *result.rational_ += shift;
    return result;
  }
  Affine affine = affine_ ? *affine_ : Affine{};
  affine.shift += shift;
  result.affine_ = std::make_shared<const Affine>(std::move(affine));
  return result;
}

ExactReal ExactReal::Scaled(const mpq_class& factor) const {
  if (factor == 0) return ExactReal(mpq_class(0));
  if (quotient_) {
    return Quotient(quotient_->numerator * factor.get_num(),
                    quotient_->denominator * factor.get_den());
  }
  ExactReal result = *this;
  if (rational_) {
    *result.rational_ *= factor;
    return result;
  }
  Affine affine = affine_ ? *affine_ : Affine{};
  affine.scale *= factor;
  affine.shift *= factor;
  result.affine_ = std::make_shared<const Affine>(std::move(affine));
  return result;
}

namespace {

// Narrows the enclosures of a root, at twice the precision each time, until `decide` (given an
// isolating ball and its precision) returns a result; stops with an internal error past the
// precision bound. Every round may be the one the user cancels.
template <typename Root, typename Decide>
auto Refine(const Root& root, Decide decide) ->
    typename std::invoke_result_t<Decide&, arb_ptr, slong>::value_type {
  Balls<1> ball;
  const slong bound = PrecisionBound(root.polynomial());
  for (slong precision = kFirstPrecision; precision <= bound; precision *= 2) {
    StopIfCancelled();
    const slong used = root.Enclose(ball[0], precision);
    if (used == 0) continue;
    precision = used;
    if (auto result = decide(ball[0], precision)) return *std::move(result);
  }
  throw std::logic_error("an enclosure did not decide within " + std::to_string(bound) + " bits");
}

// The sign of the root, decided exactly.
template <typename Root>
int RootSign(const Root& root) {
  return Refine(root, [&](arb_ptr ball, slong) -> std::optional<int> {
    if (arb_is_positive(ball)) return 1;
    if (arb_is_negative(ball)) return -1;
    if (!arb_is_finite(ball)) return std::nullopt;
    // 0 lies in a ball that holds no other root: the polynomial's sign at 0 tells the side.
    const int at_zero = sgn(root.polynomial()[0]);
    if (at_zero == 0) return 0;
    return at_zero * root.slope() > 0 ? -1 : 1;
  });
}

// Whether the root lies above (+1), below (-1) or at (0) a rational point, decided exactly.
template <typename Root>
int Side(const Root& root, const mpq_class& point) {
  if (point == 0) return RootSign(root);
  fmpq_t exact;
  fmpq_init(exact);
  fmpq_set_mpq(exact, point.get_mpq_t());
  Balls<1> difference;
  const int side = Refine(root, [&](arb_ptr ball, slong precision) -> std::optional<int> {
    if (!arb_is_finite(ball)) return std::nullopt;
    if (arb_contains_fmpq(ball, exact)) {
      // The point lies in a ball that holds no other root: the polynomial's sign there tells.
      const int at_point = sgn(Evaluate(root.polynomial(), point));
      if (at_point == 0) return 0;
      return at_point * root.slope() > 0 ? -1 : 1;
    }
    ToBall(difference[0], point, precision);
    arb_sub(difference[0], ball, difference[0], precision);
    if (arb_is_positive(difference[0])) return 1;
    if (arb_is_negative(difference[0])) return -1;
    return std::nullopt;
  });
  fmpq_clear(exact);
  return side;
}

// |x| rounded on a grid, for x = scale · root + shift > 0 with orientation = 1 (or < 0 with -1).
template <typename Root, typename Grid>
typename Grid::Value RoundMagnitude(const Root& root, const mpq_class& scale,
                                    const mpq_class& shift, int orientation, const Grid& grid) {
  const bool plain = shift == 0 && (scale == 1 || scale == -1);
  const int magnitude_sign = orientation * sgn(scale);
  Balls<2> balls;
  arb_ptr value = balls[0], term = balls[1];
  Arf bound;
  return Refine(root, [&](arb_ptr ball, slong precision) -> std::optional<typename Grid::Value> {
    if (plain) {
      arb_set(value, ball);
      if (scale < 0) arb_neg(value, value);
    } else {
      ToBall(term, scale, precision);
      arb_mul(value, ball, term, precision);
      ToBall(term, shift, precision);
      arb_add(value, value, term, precision);
    }
    if (orientation < 0) arb_neg(value, value);
    if (!arb_is_finite(value) || !arb_is_positive(value)) return std::nullopt;
    arb_get_lbound_arf(bound.get(), value, precision);
    const typename Grid::Value low = grid.Round(FromArf(bound.get()));
    arb_get_ubound_arf(bound.get(), value, precision);
    const typename Grid::Value high = grid.Round(FromArf(bound.get()));
    if (Grid::Same(low, high)) return low;
    if (!Grid::Same(grid.Successor(low), high)) return std::nullopt;
    // The one point m where rounding switches: |x| = m where the root is (o·m − shift)/scale.
    const int side = Side(root, (orientation * grid.Switch(low) - shift) / scale);
    if (side == 0) return grid.OnTie(low, high);
    return side * magnitude_sign > 0 ? high : low;
  });
}

}  // namespace

namespace {

// The remainder of `dividend` divided by `divisor` (whose leading coefficient is not zero), with
// no zero leading coefficients.
Polynomial Remainder(Polynomial dividend, const Polynomial& divisor) {
  const auto trim = [](Polynomial& p) {
    while (!p.empty() && p.back() == 0) p.pop_back();
  };
  trim(dividend);
  const std::size_t degree = divisor.size() - 1;
  while (dividend.size() > degree) {
    const mpq_class factor = dividend.back() / divisor.back();
    const std::size_t shift = dividend.size() - 1 - degree;
    for (std::size_t k = 0; k <= degree; ++k) dividend[shift + k] -= factor * divisor[k];
    trim(dividend);
  }
  return dividend;
}

// p(scale · X + shift), by Horner's rule on polynomials.
Polynomial Composed(const Polynomial& p, const mpq_class& scale, const mpq_class& shift) {
  Polynomial result;
  for (auto it = p.rbegin(); it != p.rend(); ++it) {
    Polynomial next(result.size() + 1);
    for (std::size_t k = 0; k < result.size(); ++k) {
      next[k] += result[k] * shift;
      next[k + 1] += result[k] * scale;
    }
    next[0] += *it;
    result = std::move(next);
  }
  return result;
}

// The ball of Σ c_k x^k for x in `x`; of Σ |c_k| |x|^k when `magnitudes`.
void EvaluateBall(const Polynomial& polynomial, const arb_t x, bool magnitudes, arb_t out,
                  slong precision) {
  Balls<2> b;
  arb_ptr at = b[0], coefficient = b[1];
  arb_set(at, x);
  if (magnitudes) arb_abs(at, at);
  arb_zero(out);
  for (auto it = polynomial.rbegin(); it != polynomial.rend(); ++it) {
    arb_mul(out, out, at, precision);
    ToBall(coefficient, magnitudes ? mpq_class(abs(*it)) : *it, precision);
    arb_add(out, out, coefficient, precision);
  }
}

}  // namespace

bool ExactReal::Satisfies(const std::vector<mpq_class>& equation,
                          const mpq_class& tolerance) const {
  if (rational_) {
    mpq_class residual = 0, size = 0, power = 1;
    for (const mpq_class& c : equation) {
      const mpq_class term = c * power;
      residual += term;
      size += abs(term);
      power *= *rational_;
    }
    return abs(residual) <= tolerance * size;
  }
  if (quotient_) {
    // x = n/d: every term c_k·x^k times d^degree and the product of the coefficients'
    // denominators is a whole number, and one factor for all of them leaves the test as it is; no
    // fraction is reduced, which for terms of many digits would cost far more.
    const mpz_class& n = quotient_->numerator;
    const mpz_class& d = quotient_->denominator;
    const std::size_t degree = equation.size() - 1;
    mpz_class residual = 0, size = 0;
    for (std::size_t k = 0; k <= degree; ++k) {
      mpz_class term = equation[k].get_num();
      for (std::size_t j = 0; j <= degree; ++j) {
        if (j != k) term *= equation[j].get_den();
      }
      for (std::size_t i = 0; i < k; ++i) term *= n;
      for (std::size_t i = k; i < degree; ++i) term *= d;
      residual += term;
      size += abs(term);
    }
    return abs(residual) * tolerance.get_den() <= tolerance.get_num() * size;
  }
  // x = scale · root + shift. The residual e(x) is f(root) for f(X) = e(scale · X + shift), which
  // is the remainder of f divided by the root's polynomial, at the root: a zero remainder is a zero
  // residual. Otherwise balls of the residual and of the terms' sum are narrowed until they part.
  const Affine& identity = Identity();
  const Affine& affine = affine_ ? *affine_ : identity;
  const Polynomial remainder =
      Remainder(Composed(equation, affine.scale, affine.shift), algebraic_->polynomial());
  if (remainder.empty()) return true;
  Balls<4> b;
  arb_ptr x = b[0], residual = b[1], size = b[2], term = b[3];
  return Refine(*algebraic_, [&](arb_ptr root, slong precision) -> std::optional<bool> {
    ToBall(term, affine.scale, precision);
    arb_mul(x, root, term, precision);
    ToBall(term, affine.shift, precision);
    arb_add(x, x, term, precision);
    EvaluateBall(remainder, root, false, residual, precision);
    EvaluateBall(equation, x, true, size, precision);
    ToBall(term, tolerance, precision);
    arb_mul(size, size, term, precision);
    arb_abs(residual, residual);
    // tolerance · size − |r|: wholly non-negative passes, wholly negative does not.
    arb_sub(term, size, residual, precision);
    if (arb_is_nonnegative(term)) return true;
    if (arb_is_negative(term)) return false;
    return std::nullopt;
  });
}

int ExactReal::Sign() const {
  if (rational_) return sgn(*rational_);
  // scale · root + shift has the sign of scale times the side of the root at −shift/scale.
  if (!affine_) return RootSign(*algebraic_);
  return sgn(affine_->scale) * Side(*algebraic_, -affine_->shift / affine_->scale);
}

template <typename Grid>
typename Grid::Value ExactReal::Magnitude(const Grid& grid, int sign) const {
  if (rational_) return grid.Round(abs(*rational_));
  const Affine& identity = Identity();
  const Affine& affine = affine_ ? *affine_ : identity;
  return RoundMagnitude(*algebraic_, affine.scale, affine.shift, sign, grid);
}

Decimal ExactReal::RoundSignificant(int digits) const {
  return RoundDecimal(digits, std::nullopt);
}

Decimal ExactReal::RoundFixed(int digits, int places) const {
  return RoundDecimal(digits, places);
}

Decimal ExactReal::RoundDecimal(int digits, std::optional<int> places) const {
  const DecimalGrid grid(digits, places);
  const int sign = Sign();
  if (sign == 0) return grid.Round(mpq_class(0));
  Decimal result = Magnitude(grid, sign);
  result.negative = sign < 0 && result.digits != 0;
  return result;
}

std::optional<double> ExactReal::NearestDouble() const {
  const int sign = Sign();
  if (sign == 0) return 0.0;
  const double magnitude = Magnitude(DoubleGrid(), sign);
  if (std::isinf(magnitude)) return std::nullopt;
  return sign < 0 ? -magnitude : magnitude;
}

}  // namespace tamrix
