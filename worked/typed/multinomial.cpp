/*
 * Expands an expression tree in several unknowns into a map from exponents to rational
 * coefficients. ExpandMultinomial first refuses divisors that hold an unknown, then runs Evaluate
 * with Poly as the value type and MultinomialOps supplying numbers, unknowns, limits and powers. A
 * limit passed or a zero divisor leaves the evaluation as an exception carrying the expression at
 * fault, which is turned into a Fault with its place in the text.
 */
#include "worked/typed/multinomial.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "worked/typed/evaluate.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

struct DegreeTooHigh {
  const Expr* at;
};

long DegreeOf(const Exponents& e) {
  return std::accumulate(e.begin(), e.end(), 0L);
}

// The sizes of the coefficients are added up, so many small terms can reach the limit just as a
// few large ones do.
std::size_t BitsOf(const Multinomial& p) {
  std::size_t bits = 0;
  for (const auto& [exponents, c] : p) bits += Bits(c);
  return bits;
}

Multinomial Sum(Multinomial a, const Multinomial& b, int sign) {
  for (const auto& [exponents, c] : b) {
    // Indexing creates a missing term as 0, and a term that cancels is erased, which keeps zero
    // coefficients out of the map.
    mpq_class& term = a[exponents];
    term += sign * c;
    if (term == 0) a.erase(exponents);
  }
  return a;
}

// Exponents add place by place, so both operands need vectors of one length. In (x + y)(x − y) the
// two xy products cancel and the term is erased.
Multinomial Product(const Multinomial& a, const Multinomial& b) {
  Multinomial product;
  for (const auto& [ea, ca] : a) {
    for (const auto& [eb, cb] : b) {
      Exponents e = ea;
      for (std::size_t i = 0; i < e.size(); ++i) e[i] += eb[i];
      mpq_class& term = product[e];
      term += ca * cb;
      if (term == 0) product.erase(e);
    }
  }
  return product;
}

// A polynomial in the unknowns, with the operators Evaluate uses.
struct Poly {
  Multinomial terms;
  Poly operator+(const Poly& other) const { return {Sum(terms, other.terms, 1)}; }
  Poly operator-(const Poly& other) const { return {Sum(terms, other.terms, -1)}; }
  Poly operator-() const { return {Sum({}, terms, -1)}; }
  Poly operator*(const Poly& other) const { return {Product(terms, other.terms)}; }
  // By a number only: Ops::IsZero has refused any other divisor.
  Poly operator/(const Poly& other) const {
    const mpq_class divisor = other.terms.begin()->second;
    Multinomial quotient = terms;
    for (auto& [exponents, c] : quotient) c /= divisor;
    return {std::move(quotient)};
  }
};

struct MultinomialOps {
  std::string_view letters;
  Exponents Constant() const { return Exponents(letters.size(), 0); }
  Poly Number(const mpq_class& q) const {
    if (q == 0) return {};
    return {Multinomial{{Constant(), q}}};
  }
  Poly Unknown(char letter) const {
    Exponents e = Constant();
    // The letter must be in letters, as its position there is its place in the exponents: with
    // letters "xy", y becomes {0, 1}.
    e[letters.find(letter)] = 1;
    return {Multinomial{{e, 1}}};
  }
  // A divisor, a number (ExpandMultinomial has refused any other).
  static bool IsZero(const Poly& p) { return p.terms.empty(); }
  static Poly Checked(Poly p, const Expr& e) {
    if (TotalDegree(p.terms) > kMaxSystemDegree) throw DegreeTooHigh{&e};
    if (BitsOf(p.terms) > kMaxBits) throw TooLarge{&e};
    return p;
  }
  Poly Power(const Poly& base, unsigned n, const Expr& e) const {
    // Refused from the degree of the base before any multiplying: a base of degree 3 to the power
    // 3 would reach 9, above the limit of 8.
    if (TotalDegree(base.terms) * static_cast<long>(n) > kMaxSystemDegree) throw DegreeTooHigh{&e};
    if (BitsOf(base.terms) * n > kMaxBits + 2 * n) throw TooLarge{&e};
    Poly power = Number(1);
    for (unsigned i = 0; i < n; ++i) power = Checked(power * base, e);
    return power;
  }
};

// The divisor of the first quotient, in reading order, whose divisor holds an unknown.
const Expr* DivisorHoldingUnknown(const Expr& e) {
  // An outer quotient is tested before those inside it, so 1/(1 + 1/x) reports the divisor 1 + 1/x
  // as a whole.
  if (e.op == Expr::Op::Divide && HasUnknown(e.args[1])) return &e.args[1];
  for (const Expr& arg : e.args) {
    if (const Expr* found = DivisorHoldingUnknown(arg)) return found;
  }
  return nullptr;
}

Fault FaultAt(const Expr& e, std::string message) {
  return Fault{e.begin, std::max<std::size_t>(e.end - e.begin, 1), std::move(message)};
}

}  // namespace

std::variant<Multinomial, Fault> ExpandMultinomial(const Expr& e, std::string_view letters) {
  // Has to come before the evaluation, since Poly divides by the first coefficient of the divisor
  // alone.
  if (const Expr* divisor = DivisorHoldingUnknown(e)) {
    return FaultAt(*divisor, std::string(words::kSystemFractions));
  }
  try {
    return Evaluate<Poly>(e, MultinomialOps{letters}).terms;
  } catch (const ZeroDivisor& zero) {
    return FaultAt(*zero.divisor, std::string(words::kZeroDenominator));
  } catch (const DegreeTooHigh& high) {
    return FaultAt(*high.at, std::string(words::kSystemDegreeTooHigh));
  } catch (const TooLarge& large) {
    return FaultAt(*large.at,
                   words::Fill(words::kNumberTooLarge, {std::to_string(large.at->begin + 1)}));
  }
}

Multinomial Minus(const Multinomial& a, const Multinomial& b) {
  return Sum(a, b, -1);
}

long TotalDegree(const Multinomial& p) {
  long degree = -1;
  for (const auto& [exponents, c] : p) degree = std::max(degree, DegreeOf(exponents));
  return degree;
}

}  // namespace tamrix::typed
