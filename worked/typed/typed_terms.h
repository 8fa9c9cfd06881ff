#pragma once
// The terms of a side as typed, for the steps that clear denominators and brackets term by term:
// each a rational coefficient times the factors that hold an unknown.

#include <gmpxx.h>

#include <vector>

#include "worked/typed/expression.h"

namespace tamrix::typed {

// One term of a side as typed, and whether a constant divisor made its coefficient.
struct TypedTerm {
  mpq_class coefficient = 1;
  std::vector<const Expr*> factors;
  bool divided = false;
};

// The terms of `side` (a sum or difference not in brackets of its own is split), each negated when
// `negative`, appended to `out`.
void SplitTerms(const Expr& side, bool negative, std::vector<TypedTerm>& out);

}  // namespace tamrix::typed
