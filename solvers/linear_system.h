#pragma once
// Systems of two or three linear equations aX + bY + cZ + d = 0.
//
// Rows 1 to 3 of the panel hold one equation each. The system has three unknowns as soon as one c
// is nonzero, otherwise two (rows 1 and 2 by Cramer's rule; row 3 only takes part in the test that
// X and Y occur at all). Three unknowns are solved by eliminating X with row 1, Cramer's rule on
// the reduced system in Y and Z, and back-substitution into row 1, and that solution is then
// refined with its exact residual. The rows are never reordered.

#include <optional>

namespace tamrix {

class FrmMain;

// The twelve coefficients; the digit is the row.
struct SystemCoefficients {
  double a1, b1, c1, d1;
  double a2, b2, c2, d2;
  double a3, b3, c3, d3;
};

// Why a system is not solved.
enum class SystemRefusal {
  XOrYMissing,            // all three a, or all three b, are zero
  ParallelLines,          // two unknowns, determinant zero, the equations contradict each other
  InfinitelySolvable,     // two unknowns, determinant zero, the equations agree
  FirstXCoefficientZero,  // three unknowns and a1 is zero: the user must reorder the rows
  ReducedSystemSingular,  // three unknowns and the reduced determinant is zero
};

struct LinearSystemOutcome {
  // False when a value computed on the way (a determinant, its rounding bound, an unknown) is
  // beyond the range of a double; nothing else in the outcome holds then.
  bool in_range = true;
  std::optional<SystemRefusal> refusal;
  int unknowns = 0;  // 2 or 3 when solved
  double x = 0.0;
  double y = 0.0;
  std::optional<double> z;  // present for three unknowns
};

// A determinant counts as zero when it is no larger than the rounding errors that the coefficients
// (decimals rounded to doubles) and its own arithmetic can have left in it: |D| <= 2e(|a1 b2| +
// |a2 b1|) for two unknowns, |Delta| <= 4e(P2 Q3 + P3 Q2) for three, with Pk = |a1 bk| + |ak b1|,
// Qk = |a1 ck| + |ak c1| and e the machine epsilon. Otherwise every operation is one double
// operation in a fixed order, so that the check substitutes exactly what the panel shows. For
// three unknowns the residual of the solution, computed without rounding errors, is solved for
// by the same elimination to correct the unknowns, repeatedly while the residual shrinks; a
// solution whose residual is zero is kept bit for bit.
LinearSystemOutcome SolveLinearSystem(const SystemCoefficients& s);

enum class CheckVerdict { Correct, Doubtful };

struct LinearSystemCheck {
  bool in_range = true;  // as in LinearSystemOutcome, also for the residuals and their terms
  std::optional<SystemRefusal> refusal;
  std::optional<CheckVerdict> verdict;  // present unless refused or out of range
};

// Solves with SolveLinearSystem and substitutes the solution into rows 1 and 2 (and 3 for three
// unknowns): rk = ((ak X + bk Y) + ck Z) + dk must pass the checks' tolerance test with the terms
// ak X, bk Y, ck Z and dk in every row.
LinearSystemCheck CheckLinearSystem(const SystemCoefficients& s);

// Solve: enables Command5, reads the twelve fields, writes X, Y and Z into Text22 to Text24.
void Command4_Click(FrmMain& form);
// Check: disables Command5, solves again from the fields and says whether every row is satisfied.
void Command5_Click(FrmMain& form);

}  // namespace tamrix
