#pragma once
// The exact expansion of a tree into a rational function N(x)/D(x) over the rationals, and the
// arithmetic of polynomials that the steps need: coefficients from the constant term up, no
// trailing zeros (the zero polynomial is empty).

#include <gmpxx.h>

#include <variant>
#include <vector>

#include "worked/typed/expression.h"

namespace tamrix::typed {

using Coefficients = std::vector<mpq_class>;

// In lowest terms, the denominator monic.
struct RationalFunction {
  Coefficients numerator;
  Coefficients denominator;
};

// The tree expanded; a fault where a divisor is identically zero, a degree passes kMaxDegree or a
// number kMaxBits.
std::variant<RationalFunction, Fault> Expand(const Expr& e);

// a − b, in lowest terms.
RationalFunction Difference(const RationalFunction& a, const RationalFunction& b);
// The least common multiple, primitive with whole coefficients.
Coefficients Lcm(const Coefficients& a, const Coefficients& b);

// −1 for the zero polynomial.
long Degree(const Coefficients& p);
Coefficients Times(const Coefficients& a, const Coefficients& b);
Coefficients Minus(const Coefficients& a, const Coefficients& b);
// a / b, b dividing a.
Coefficients ExactQuotient(const Coefficients& a, const Coefficients& b);
// The monic greatest common divisor; 1 when both are zero.
Coefficients Gcd(const Coefficients& a, const Coefficients& b);
// p times the least positive rational that makes its coefficients whole and coprime, the leading
// one positive.
Coefficients WholePrimitive(const Coefficients& p);
// The least common multiple of the denominators of the coefficients.
mpz_class DenominatorLcm(const Coefficients& p);

// The factors of a primitive polynomial with a positive leading coefficient, irreducible over the
// rationals, each primitive with a positive leading coefficient, with their multiplicities.
struct PolyFactor {
  Coefficients p;
  unsigned long multiplicity = 1;
};
std::vector<PolyFactor> IrreducibleFactors(const Coefficients& primitive);

}  // namespace tamrix::typed
