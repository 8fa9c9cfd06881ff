#pragma once
// The panels' fast path: an equation typed with short decimals decided in machine arithmetic, the
// same texts and doubles that the exact path would give, or nothing, and then the exact path
// decides.
//
// The decimals are scaled to whole numbers (128-bit), in which the signs that choose a panel's
// case are decided exactly: the discriminants, the determinants and the zero tests. A root is
// known through a polynomial with those whole coefficients of which it is a simple root, on a
// half-line where the polynomial is monotone, so the sign of the polynomial at a point says on
// which side of the root the point lies. A first guess in double-double arithmetic gives the
// candidate rounding, the decimal of the field's text (15 significant digits, no finer than the
// field's places); it is accepted only when the polynomial's sign at both of its rounding
// boundaries (the two decimal half-units) is certain, that is when the computed value lies
// farther from zero than the bound of its error.
// A quotient of two whole numbers (the linear root, an unknown of a system) is rounded in 128-bit
// whole numbers first, which is exact, and through its polynomial only where that cannot say.
// An exact tie, a double root or a singular system always leaves the decision to the exact path,
// and so does every equation whose whole numbers do not fit. The bound and its proof are in
// filter.cpp.

#include <array>
#include <optional>

#include "numtext/number_text.h"

namespace tamrix {

// Each gives the texts' decimals at the field's places: nothing when the exact path must decide.

// aX + b = 0: the root.
std::optional<ShortRounded> FilterLinear(const ShortDecimal& a, const ShortDecimal& b,
                                         Places places);

// aX² + bX + c = 0 for a nonzero a: X1 and X2, or re and im of the complex pair (re first), whose
// texts have 15 significant digits whatever the places.
struct FilteredQuadratic {
  bool complex = false;
  ShortRounded first;
  ShortRounded second;
};
std::optional<FilteredQuadratic> FilterQuadratic(const ShortDecimal& a, const ShortDecimal& b,
                                                 const ShortDecimal& c, Places places);

// X³ + pX + q = 0: the real root the panel shows (the largest).
std::optional<ShortRounded> FilterCubic(const ShortDecimal& p, const ShortDecimal& q,
                                        Places places);

// The linear system of the rows a1 b1 c1 d1, a2 … d3: X, Y and, for three unknowns, Z.
struct FilteredSystem {
  int unknowns = 0;
  std::array<ShortRounded, 3> values;
};
std::optional<FilteredSystem> FilterLinearSystem(const std::array<ShortDecimal, 12>& rows,
                                                 Places places);

}  // namespace tamrix
