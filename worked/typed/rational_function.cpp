/*
 * Turns an expression tree into one fraction of two polynomials over the rationals, with FLINT
 * doing the arithmetic behind the coefficient vectors that callers see. Expand hands the tree to
 * Evaluate with FractionOps, whose operations work on Fraction pairs of owned Poly values. Limits
 * and zero divisors surface as exceptions, which Expand turns into a Fault at the node concerned.
 * A Fraction is kept coprime with a monic denominator, and some operators rely on that to skip a
 * reduction. The remaining functions convert vectors to Poly, compute and convert back, or clear
 * denominators and factor over the integers.
 */
#include "worked/typed/rational_function.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <string>
#include <utility>

#include "worked/typed/evaluate.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

// A polynomial of FLINT's, owned.
class Poly {
 public:
  Poly() { fmpq_poly_init(p_); }
  explicit Poly(const mpq_class& constant) : Poly() { fmpq_poly_set_mpq(p_, constant.get_mpq_t()); }
  explicit Poly(const Coefficients& c) : Poly() {
    for (std::size_t i = 0; i < c.size(); ++i) {
      fmpq_poly_set_coeff_mpq(p_, static_cast<slong>(i), c[i].get_mpq_t());
    }
  }
  // Copies are deep, since each Poly clears its own FLINT storage; a memberwise copy would clear
  // the same storage twice.
  Poly(const Poly& other) : Poly() { fmpq_poly_set(p_, other.p_); }
  Poly& operator=(const Poly& other) {
    fmpq_poly_set(p_, other.p_);
    return *this;
  }
  ~Poly() { fmpq_poly_clear(p_); }

  static Poly X() {
    Poly x;
    fmpq_poly_set_coeff_si(x.p_, 1, 1);
    return x;
  }
  fmpq_poly_struct* get() { return p_; }
  const fmpq_poly_struct* get() const { return p_; }
  long Degree() const { return fmpq_poly_degree(p_); }
  bool IsZero() const { return fmpq_poly_is_zero(p_) != 0; }
  bool IsOne() const { return fmpq_poly_is_one(p_) != 0; }
  bool operator==(const Poly& other) const { return fmpq_poly_equal(p_, other.p_) != 0; }
  // Bits of its coefficients, roughly: its length times the bits of the largest numerator and
  // of the common denominator.
  std::size_t Bits() const {
    // _fmpz_vec_max_bits returns a negative count when some entry is negative, hence the absolute
    // value. For 3x² + 1/2, held as (6x² + 1)/2, the estimate is 3 × (3 + 2) = 15.
    const auto numerator =
        static_cast<std::size_t>(std::labs(_fmpz_vec_max_bits(p_->coeffs, p_->length)));
    return static_cast<std::size_t>(p_->length) * (numerator + fmpz_bits(p_->den));
  }
  Coefficients Values() const {
    Coefficients c(static_cast<std::size_t>(p_->length));
    for (std::size_t i = 0; i < c.size(); ++i) {
      fmpq_poly_get_coeff_mpq(c[i].get_mpq_t(), p_, static_cast<slong>(i));
    }
    return c;
  }

 private:
  fmpq_poly_t p_;
};

Poly operator*(const Poly& a, const Poly& b) {
  Poly r;
  fmpq_poly_mul(r.get(), a.get(), b.get());
  return r;
}
Poly operator+(const Poly& a, const Poly& b) {
  Poly r;
  fmpq_poly_add(r.get(), a.get(), b.get());
  return r;
}
Poly operator-(const Poly& a, const Poly& b) {
  Poly r;
  fmpq_poly_sub(r.get(), a.get(), b.get());
  return r;
}
// The quotient only: a remainder is dropped, so callers pass a divisor that divides a. b must not
// be zero.
Poly Divided(const Poly& a, const Poly& b) {
  Poly r;
  fmpq_poly_div(r.get(), a.get(), b.get());
  return r;
}
Poly GcdOf(const Poly& a, const Poly& b) {
  Poly r;
  fmpq_poly_gcd(r.get(), a.get(), b.get());
  return r;
}

// N/D in lowest terms with D monic.
struct Fraction {
  Poly n;
  Poly d;

  // Needs a nonzero d. Zero gets the single form 0/1, so its denominator cannot block the IsOne
  // shortcut. Otherwise the common factor goes first, then both parts are divided by d's leading
  // coefficient: (2x² − 2)/(4x − 4) becomes (x + 1)/2 and is stored as (1/2)x + 1/2 over 1.
  static Fraction Reduced(Poly n, Poly d) {
    if (n.IsZero()) return {Poly(), Poly(mpq_class(1))};
    const Poly g = GcdOf(n, d);
    if (!g.IsOne()) {
      n = Divided(n, g);
      d = Divided(d, g);
    }
    mpq_class lead;
    fmpq_poly_get_coeff_mpq(lead.get_mpq_t(), d.get(), d.Degree());
    if (lead != 1) {
      fmpq_poly_scalar_div_mpq(n.get(), n.get(), lead.get_mpq_t());
      fmpq_poly_scalar_div_mpq(d.get(), d.get(), lead.get_mpq_t());
    }
    return {std::move(n), std::move(d)};
  }
};

Fraction operator+(const Fraction& a, const Fraction& b) {
  // Equal denominators are not multiplied together, which keeps degrees down, but the sum may
  // still cancel: x/(x − 1) + (−1)/(x − 1) is 1.
  if (a.d == b.d) return Fraction::Reduced(a.n + b.n, a.d);
  return Fraction::Reduced(a.n * b.d + b.n * a.d, a.d * b.d);
}
Fraction operator-(const Fraction& a) {
  Poly n;
  fmpq_poly_neg(n.get(), a.n.get());
  return {std::move(n), a.d};
}
Fraction operator-(const Fraction& a, const Fraction& b) {
  return a + -b;
}
Fraction operator*(const Fraction& a, const Fraction& b) {
  if (a.d.IsOne() && b.d.IsOne()) return {a.n * b.n, a.d};
  return Fraction::Reduced(a.n * b.n, a.d * b.d);
}
Fraction operator/(const Fraction& a, const Fraction& b) {
  return Fraction::Reduced(a.n * b.d, a.d * b.n);
}

// Thrown where a degree passes kMaxDegree.
struct DegreeTooHigh {
  const Expr* at;
};

struct FractionOps {
  static Fraction Number(const mpq_class& q) { return {Poly(q), Poly(mpq_class(1))}; }
  // The letter is ignored, so different letters in one tree would merge into the same x.
  static Fraction Unknown(char /*letter*/) { return {Poly::X(), Poly(mpq_class(1))}; }
  static bool IsZero(const Fraction& f) { return f.n.IsZero(); }
  // Measures a result that has already been computed; Power instead estimates from its base,
  // before the costly work.
  static Fraction Checked(Fraction f, const Expr& e) {
    if (f.n.Degree() > kMaxDegree || f.d.Degree() > kMaxDegree) throw DegreeTooHigh{&e};
    if (f.n.Bits() + f.d.Bits() > kMaxBits) throw TooLarge{&e};
    return f;
  }
  static Fraction Power(const Fraction& base, unsigned n, const Expr& e) {
    // The larger degree times n is the exact degree of the power: (x² + 1)/(x − 3) to the 4th has
    // degree 8.
    if (std::max(base.n.Degree(), base.d.Degree()) * static_cast<long>(n) > kMaxDegree) {
      throw DegreeTooHigh{&e};
    }
    if ((base.n.Bits() + base.d.Bits()) * n > kMaxBits + 2 * n) throw TooLarge{&e};
    Fraction power;
    // No reduction is needed: powers of coprime polynomials stay coprime, and a power of a monic
    // one stays monic.
    fmpq_poly_pow(power.n.get(), base.n.get(), n);
    fmpq_poly_pow(power.d.get(), base.d.get(), n);
    return power;
  }
};

Fault FaultAt(const Expr& e, std::string message) {
  // The length is at least 1, so that an empty span still marks a place.
  return Fault{e.begin, std::max<std::size_t>(e.end - e.begin, 1), std::move(message)};
}

}  // namespace

std::variant<RationalFunction, Fault> Expand(const Expr& e) {
  try {
    const Fraction f = Evaluate<Fraction>(e, FractionOps{});
    return RationalFunction{f.n.Values(), f.d.Values()};
  } catch (const ZeroDivisor& zero) {
    return FaultAt(*zero.divisor, std::string(words::kZeroDenominator));
  } catch (const DegreeTooHigh& high) {
    return FaultAt(*high.at, std::string(words::kDegreeTooHigh));
  } catch (const TooLarge& large) {
    return FaultAt(*large.at,
                   words::Fill(words::kNumberTooLarge, {std::to_string(large.at->begin + 1)}));
  }
}

// The inputs need nonzero denominators but need not be reduced, because the addition behind the
// subtraction reduces its result.
RationalFunction Difference(const RationalFunction& a, const RationalFunction& b) {
  const Fraction f = Fraction{Poly(a.numerator), Poly(a.denominator)} -
                     Fraction{Poly(b.numerator), Poly(b.denominator)};
  return RationalFunction{f.n.Values(), f.d.Values()};
}

Coefficients Lcm(const Coefficients& a, const Coefficients& b) {
  const Poly pa(a);
  const Poly pb(b);
  // Dividing the product by the gcd leaves the shared factors once: x² − 1 and x² − x share x − 1
  // and give x³ − x. One of the two must be nonzero, or the division would be by zero.
  return WholePrimitive(Divided(pa * pb, GcdOf(pa, pb)).Values());
}

long Degree(const Coefficients& p) {
  return static_cast<long>(p.size()) - 1;
}

Coefficients Times(const Coefficients& a, const Coefficients& b) {
  return (Poly(a) * Poly(b)).Values();
}
Coefficients Minus(const Coefficients& a, const Coefficients& b) {
  return (Poly(a) - Poly(b)).Values();
}
Coefficients ExactQuotient(const Coefficients& a, const Coefficients& b) {
  return Divided(Poly(a), Poly(b)).Values();
}
Coefficients Gcd(const Coefficients& a, const Coefficients& b) {
  // FLINT's gcd of two zeros is zero; 1 lets a caller divide by the result in this case too.
  if (a.empty() && b.empty()) return {mpq_class(1)};
  return GcdOf(Poly(a), Poly(b)).Values();
}

mpz_class DenominatorLcm(const Coefficients& p) {
  mpz_class l = 1;
  for (const mpq_class& c : p) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
  return l;
}

Coefficients WholePrimitive(const Coefficients& p) {
  if (p.empty()) return p;
  const mpz_class l = DenominatorLcm(p);
  mpz_class g = 0;
  for (const mpq_class& c : p) {
    const mpz_class whole = c.get_num() * (l / c.get_den());
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), whole.get_mpz_t());
  }
  // The constructor does not reduce, yet l/g is already in lowest terms: a prime of l stands at
  // its full power in some denominator, and the whole value of that coefficient is free of it. For
  // −(3/4)x + 1/2, l = 4 and g = gcd(2, 3) = 1, so the scale is −4 and the result 3x − 2. The last
  // coefficient must be nonzero, or the sign would wipe out everything.
  const mpq_class scale = mpq_class(sgn(p.back()) * l, g);
  Coefficients out;
  out.reserve(p.size());
  for (const mpq_class& c : p) out.emplace_back(c * scale);
  return out;
}

std::vector<PolyFactor> IrreducibleFactors(const Coefficients& primitive) {
  fmpz_poly_t z;
  fmpz_poly_init(z);
  for (std::size_t i = 0; i < primitive.size(); ++i) {
    // Only numerators are read, so the coefficients have to be whole already.
    fmpz_poly_set_coeff_mpz(z, static_cast<slong>(i), primitive[i].get_num_mpz_t());
  }
  fmpz_poly_factor_t factored;
  fmpz_poly_factor_init(factored);
  // FLINT keeps the constant content apart from the factors, and it is not returned; for primitive
  // input with a positive leading coefficient nothing is lost.
  fmpz_poly_factor(factored, z);
  std::vector<PolyFactor> factors;
  for (slong i = 0; i < factored->num; ++i) {
    PolyFactor f;
    f.multiplicity = static_cast<unsigned long>(factored->exp[i]);
    const fmpz_poly_struct* q = factored->p + i;
    const bool negative = fmpz_sgn(q->coeffs + q->length - 1) < 0;
    for (slong k = 0; k < q->length; ++k) {
      mpz_class c;
      fmpz_get_mpz(c.get_mpz_t(), q->coeffs + k);
      f.p.emplace_back(negative ? mpz_class(-c) : c);
    }
    factors.push_back(std::move(f));
  }
  fmpz_poly_factor_clear(factored);
  fmpz_poly_clear(z);
  return factors;
}

}  // namespace tamrix::typed
