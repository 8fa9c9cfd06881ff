#pragma once
// The exact expansion of a tree in several unknowns into a polynomial over the rationals, for the
// typed systems: each term's exponents, one for each unknown in the order given, with its
// coefficient. A divisor must be a number: a system whose denominators hold an unknown is not
// solved here.

#include <gmpxx.h>

#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "worked/typed/expression.h"

namespace tamrix::typed {

// The highest degree a system's equation may reach while it is expanded.
inline constexpr long kMaxSystemDegree = 8;

using Exponents = std::vector<unsigned>;
// No zero coefficients; the zero polynomial is empty.
using Multinomial = std::map<Exponents, mpq_class>;

// The tree expanded in the unknowns `letters` (each unknown of the tree among them); a fault where
// a divisor holds an unknown or is zero, a degree passes kMaxSystemDegree or a number kMaxBits.
std::variant<Multinomial, Fault> ExpandMultinomial(const Expr& e, std::string_view letters);

// a − b.
Multinomial Minus(const Multinomial& a, const Multinomial& b);
// The highest sum of exponents of a term; −1 for the zero polynomial.
long TotalDegree(const Multinomial& p);

}  // namespace tamrix::typed
