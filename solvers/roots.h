#pragma once
// Roots as exact reals, as the quadratic and the cubic give them.

#include "numtext/exact_real.h"

namespace tamrix {

// A conjugate pair re ± im·i; im > 0.
struct ComplexRoots {
  ExactReal re;
  ExactReal im;
};

// The positive square root of a positive rational: a rational when the rational is a square,
// otherwise the positive root of X² − r.
ExactReal SquareRoot(const mpq_class& r);

}  // namespace tamrix
