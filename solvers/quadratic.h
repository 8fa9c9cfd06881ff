#pragma once
// The quadratic equation aX² + bX + c = 0.

#include <variant>

namespace tamrix {

class FrmMain;

// Two real roots: X1 belongs to +√d and X2 to −√d, whatever the signs of a and b, so X1 need not
// be the larger one.
struct RealRoots {
  double x1;
  double x2;
};

// The conjugate pair re ± im·i; im > 0.
struct ComplexRoots {
  double re;
  double im;
};

using QuadraticRoots = std::variant<RealRoots, ComplexRoots>;

// b² − 4ac, correct to within a couple of units in the last place even when b² and 4ac nearly
// cancel. Not finite when an intermediate leaves the range of a double.
double Discriminant(double a, double b, double c);

// The roots of aX² + bX + c = 0 for a != 0, real when the discriminant is not negative. Shared bit
// for bit by the solve and the check. A value beyond the range of a double comes out not finite.
QuadraticRoots SolveQuadratic(double a, double b, double c);

// Solve: enables Command7, reads a, b, c (Text4, Text5, Text6; a zero a becomes 1 after a message)
// and writes X1 into Text7, X2 into Text8; complex roots disable Command7 again after a warning.
void Command2_Click(FrmMain& form);
// Check: disables Command7, solves again from the fields and says whether both real roots satisfy
// the equation.
void Command7_Click(FrmMain& form);

}  // namespace tamrix
