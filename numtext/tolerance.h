#pragma once
// The tolerance of the check buttons.

#include <gmpxx.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "numtext/exact_real.h"
#include "numtext/message.h"

namespace tamrix {

inline constexpr double CheckTolerance = 1e-7;

// Whether a residual r of an equation passes a check, given the values of the terms that were
// added up to form it: |r| <= CheckTolerance * (|t1| + |t2| + ...). The test is relative to the
// size of the terms, so it holds alike for an equation multiplied by any power of ten; equality
// passes, and so does a zero residual of terms that are all zero.
bool PassesCheck(double residual, std::initializer_list<double> terms);

// The same test decided exactly, for terms known exactly: |t1 + t2 + ...| <= CheckTolerance ·
// (|t1| + |t2| + ...), CheckTolerance taken at its exact value. No term is rounded, so neither an
// overflow nor an underflow can decide it.
bool PassesCheck(const std::vector<mpq_class>& terms);

// Whether a root substituted into an equation Σ c_k X^k = 0 (constant term first) passes: the
// residual and the terms c_k·x^k exactly, as above.
bool RootPassesCheck(const ExactReal& root, const std::vector<mpq_class>& equation);

// What the check of a linear, quadratic or cubic equation says: "计算正确" when the residual of
// every root passed, "计算可能有误，请刷新后再试。" when one did not.
constexpr std::string_view CheckMessage(bool passed) {
  return passed ? msg::kCheckCorrect : msg::kCheckDoubtful;
}

}  // namespace tamrix
