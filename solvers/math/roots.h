#pragma once
// Roots as exact reals, as the quadratic and the cubic give them.

#include <initializer_list>
#include <vector>

#include "numtext/exact_real.h"

namespace tamrix {

// A conjugate pair re ± im·i; im > 0.
struct ComplexRoots {
  ExactReal re;
  ExactReal im;
};

// The rationals times the least common multiple of their denominators: whole numbers in the same
// proportions, found without reducing any fraction.
std::vector<mpz_class> WholeMultiples(std::initializer_list<const mpq_class*> values);

// √n / d for whole numbers n > 0 and d > 0: a quotient when n is a square, otherwise the positive
// root of d²X² − n.
ExactReal SquareRootOver(const mpz_class& n, const mpz_class& d);

}  // namespace tamrix
