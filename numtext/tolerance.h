#pragma once
// The tolerance of the check buttons.

#include <initializer_list>

namespace tamrix {

inline constexpr double CheckTolerance = 1e-7;

// Whether a residual r of an equation passes a check, given the values of the terms that were
// added up to form it: |r| <= CheckTolerance * max(1, |t1| + |t2| + ...). For equations whose terms
// are at most 1 in size this is the plain absolute test; for larger terms it scales with them,
// since the rounding of each term alone can exceed an absolute 1e-7.
bool PassesCheck(double residual, std::initializer_list<double> terms);

}  // namespace tamrix
