#pragma once
// Exact real numbers and their correct rounding.
//
// An ExactReal is either a rational, held exactly, or an algebraic number: a simple real root of a
// polynomial with rational coefficients, known through enclosures (balls of Arb's arithmetic) that
// can be made as narrow as needed. Rounding it to decimal places, to significant digits or to the
// nearest double is decided once and correctly: enclosures are narrowed (Ziv's strategy) until they
// round alike, and where a rounding boundary m lies inside an enclosure that holds no other root of
// the polynomial, the exact sign of the polynomial at m (a rational) says on which side the number
// lies, and whether it is m itself (a tie, which only a rational number can produce).
//
// Arb stays behind this header: the enclosures are made with numtext/enclosure.h, which only the
// solvers' sources include.

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <vector>

namespace tamrix {

// ±digits · 10^exponent, digits >= 0. Zero has digits 0 and negative false.
struct Decimal {
  bool negative = false;
  mpz_class digits;
  long exponent = 0;
};

// The coefficients of a polynomial, the constant term first.
using Polynomial = std::vector<mpq_class>;

// How a root is enclosed in balls of Arb's arithmetic (numtext/enclosure.h).
class Enclosure;

// An ExactReal keeps the narrowest enclosure it has computed (copies share it), so it is meant for
// one thread at a time.
class ExactReal {
 public:
  ExactReal() : ExactReal(mpq_class(0)) {}
  explicit ExactReal(mpq_class rational);

  // The simple real root of `polynomial` that `enclosure` encloses, where the derivative of the
  // polynomial has the sign `slope` (+1 or -1). The root may be rational or not: one that lies on a
  // rounding boundary (or at 0) is recognised there by the polynomial's exact value.
  static ExactReal Root(Polynomial polynomial, int slope, Enclosure enclosure);

  // numerator / denominator (denominator nonzero), not necessarily in lowest terms: rounded as the
  // root of denominator·X − numerator, so that no common factor is cancelled, which for terms of
  // many digits would cost far more than the roundings; brought to lowest terms only when
  // IfRational asks.
  static ExactReal Quotient(mpz_class numerator, mpz_class denominator);

  // The value itself when it is known to be rational (every ExactReal made from a rational or a
  // quotient, and the roots that the solvers recognise as rational); nothing for an algebraic
  // root.
  const mpq_class* IfRational() const;

  ExactReal operator-() const;
  // The value plus a rational, and the value times a rational, exactly.
  ExactReal Shifted(const mpq_class& shift) const;
  ExactReal Scaled(const mpq_class& factor) const;

  // -1, 0 or +1, decided exactly.
  int Sign() const;

  // Whether the value x satisfies an equation Σ c_k x^k = 0 to within a relative tolerance:
  // |Σ c_k x^k| <= tolerance · Σ |c_k x^k|, decided exactly (equality passes). The coefficients
  // are the constant term first; not all of them zero.
  bool Satisfies(const std::vector<mpq_class>& equation, const mpq_class& tolerance) const;

  // Rounded to the given number of significant digits, a half away from zero.
  Decimal RoundSignificant(int digits) const;
  // Rounded to the lesser of the given significant digits and decimal places (that is, to the
  // coarser of the two positions), a half away from zero.
  Decimal RoundFixed(int digits, int places) const;
  // The double nearest to the value (a tie to the even one), or nothing when that is beyond the
  // range of a double.
  std::optional<double> NearestDouble() const;

 private:
  Decimal RoundDecimal(int digits, std::optional<int> places) const;
  // |value| on a grid of rounded values (defined where the grids are), for a value of that sign.
  template <typename Grid>
  typename Grid::Value Magnitude(const Grid& grid, int sign) const;

  class Algebraic;
  struct Affine;
  struct QuotientTerms;
  // scale 1, shift 0.
  static const Affine& Identity();
  std::optional<mpq_class> rational_;
  // Otherwise the value is the root of algebraic_, or scale · root + shift with those of affine_
  // (shared, as copies are many and shifts few).
  std::shared_ptr<const Algebraic> algebraic_;
  std::shared_ptr<const Affine> affine_;
  // For a quotient, its terms; its root is theirs, and it has no affine_.
  std::shared_ptr<const QuotientTerms> quotient_;
};

// The exact value of a double.
mpq_class ExactOf(double value);

// The value of a polynomial at a rational point, exactly.
mpq_class Evaluate(const Polynomial& polynomial, const mpq_class& at);

}  // namespace tamrix
