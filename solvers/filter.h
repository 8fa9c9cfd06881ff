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
// candidate roundings (the decimal of the field's text and the nearest double that the check
// substitutes); each is accepted only when the polynomial's sign at both of its rounding
// boundaries (the two decimal half-units, the two midpoints to the neighbouring doubles) is
// certain, that is when the computed value lies farther from zero than the bound of its error.
// An exact tie, a double root or a singular system always leaves the decision to the exact path,
// and so does every equation whose whole numbers do not fit. The bound and its proof are in
// filter.cpp.

#include <array>
#include <optional>

#include "numtext/number_text.h"

namespace tamrix {

// Whether the handlers try the fast path first: yes, unless an ExactPathOnly is alive. What a
// user sees is the same either way, which the tests and the benchmarks compare through it.
bool FastPathOn();
class ExactPathOnly {
 public:
  ExactPathOnly();
  ~ExactPathOnly();
  ExactPathOnly(const ExactPathOnly&) = delete;
  ExactPathOnly& operator=(const ExactPathOnly&) = delete;
};

// What a press needs of a root: its text's decimal at the field's places (the solve), or its
// nearest double (the check).
struct Want {
  std::optional<Places> text;
  static Want Text(Places places) { return {places}; }
  static Want Double() { return {}; }
};

// A root rounded as its field rounds it, or to the nearest double: a normal double, or 0 for a
// root that is exactly 0.
struct FilteredRoot {
  ShortRounded rounded;
  double nearest = 0.0;
};

// aX + b = 0: the root.
std::optional<FilteredRoot> FilterLinear(const ShortDecimal& a, const ShortDecimal& b, Want want);

// aX² + bX + c = 0 for a nonzero a: X1 and X2, or re and im of the complex pair (re first), whose
// texts have 15 significant digits whatever the places.
struct FilteredQuadratic {
  bool complex = false;
  FilteredRoot first;
  FilteredRoot second;
};
std::optional<FilteredQuadratic> FilterQuadratic(const ShortDecimal& a, const ShortDecimal& b,
                                                 const ShortDecimal& c, Want want);

// X³ + pX + q = 0: the real root the panel shows (the largest).
std::optional<FilteredRoot> FilterCubic(const ShortDecimal& p, const ShortDecimal& q, Want want);

// The linear system of the rows a1 b1 c1 d1, a2 … d3: X, Y and, for three unknowns, Z.
struct FilteredSystem {
  int unknowns = 0;
  std::array<FilteredRoot, 3> values;
};
std::optional<FilteredSystem> FilterLinearSystem(const std::array<ShortDecimal, 12>& rows,
                                                 Want want);

}  // namespace tamrix
