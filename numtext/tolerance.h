#pragma once
// The tolerance of the check buttons.

#include <initializer_list>

namespace tamrix {

inline constexpr double CheckTolerance = 1e-7;

// Whether a residual r of an equation passes a check, given the values of the terms that were
// added up to form it: |r| <= CheckTolerance * (|t1| + |t2| + ...). The test is relative to the
// size of the terms, so it holds alike for an equation multiplied by any power of ten; equality
// passes, and so does a zero residual of terms that are all zero.
bool PassesCheck(double residual, std::initializer_list<double> terms);

}  // namespace tamrix
