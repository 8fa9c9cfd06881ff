#pragma once
// The quadratic equation aX² + bX + c = 0.

#include <gmpxx.h>

#include <variant>

#include "solvers/roots.h"

namespace tamrix {

class FrmMain;

// Two real roots: X1 belongs to +√d and X2 to −√d, whatever the signs of a and b, so X1 need not
// be the larger one.
struct RealRoots {
  ExactReal x1;
  ExactReal x2;
};

using QuadraticRoots = std::variant<RealRoots, ComplexRoots>;

// b² − 4ac, exactly.
mpq_class Discriminant(const mpq_class& a, const mpq_class& b, const mpq_class& c);

// The roots of aX² + bX + c = 0 for a != 0, exactly: real when the discriminant is not negative.
// Rational roots (a discriminant that is the square of a rational) are rationals; the others are
// the roots of aX² + bX + c. Shared by the solve and the check.
QuadraticRoots SolveQuadratic(const mpq_class& a, const mpq_class& b, const mpq_class& c);

// Solve: enables Command7, reads a, b, c (Text4, Text5, Text6; a zero a becomes 1 after a message)
// and writes X1 into Text7, X2 into Text8; complex roots disable Command7 again after a warning.
void Command2_Click(FrmMain& form);
// Check: disables Command7, solves again from the fields and says whether both real roots satisfy
// the equation.
void Command7_Click(FrmMain& form);

}  // namespace tamrix
