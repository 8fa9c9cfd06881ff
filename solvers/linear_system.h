#pragma once
// Systems of two or three linear equations aX + bY + cZ + d = 0.
//
// Rows 1 to 3 of the panel hold one equation each. The system has three unknowns as soon as one c
// is nonzero, otherwise two (rows 1 and 2 by Cramer's rule; row 3 only takes part in the test that
// X and Y occur at all). Three unknowns are solved by eliminating X with row 1, Cramer's rule on
// the reduced system in Y and Z, and back-substitution into row 1. The rows are never reordered.
//
// Everything is computed exactly, in rational arithmetic, from the decimals as typed: every test
// for zero is exact, and the unknowns are the exact solution of the system the user typed.

#include <optional>

#include "numtext/exact_real.h"
#include "numtext/number_text.h"

namespace tamrix {

class FrmMain;

// The twelve coefficients as read from their fields (exactly, and as their nearest doubles); the
// digit is the row.
struct SystemCoefficients {
  Coefficient a1, b1, c1, d1;
  Coefficient a2, b2, c2, d2;
  Coefficient a3, b3, c3, d3;
};

// Why a system is not solved.
enum class SystemRefusal {
  XOrYMissing,            // all three a, or all three b, are zero
  ParallelLines,          // two unknowns, determinant zero, the equations contradict each other
  InfinitelySolvable,     // two unknowns, determinant zero, the equations agree
  FirstXCoefficientZero,  // three unknowns and a1 is zero: the user must reorder the rows
  ReducedSystemSingular,  // three unknowns and the reduced determinant is zero
};

// An unknown of the solution: its exact value, the double nearest to it, and the quotient it is.
struct SystemUnknown {
  ExactReal exact;
  double nearest = 0.0;
  // The unknown is numerator / denominator, not necessarily in lowest terms.
  mpz_class numerator;
  mpz_class denominator;
};

struct LinearSystemOutcome {
  // False when an unknown is beyond the range of a double; nothing else in the outcome holds then.
  bool in_range = true;
  std::optional<SystemRefusal> refusal;
  int unknowns = 0;  // 2 or 3 when solved
  SystemUnknown x, y;
  std::optional<SystemUnknown> z;  // present for three unknowns
};

LinearSystemOutcome SolveLinearSystem(const SystemCoefficients& s);

enum class CheckVerdict { Correct, Doubtful };

struct LinearSystemCheck {
  // As in LinearSystemOutcome, and false also when a nonzero unknown lies below the normal doubles
  // (which hold it to fewer digits) or a residual or its terms are beyond the range of a double.
  bool in_range = true;
  std::optional<SystemRefusal> refusal;
  std::optional<CheckVerdict> verdict;  // present unless refused or out of range
};

// Solves with SolveLinearSystem and substitutes the nearest doubles of the unknowns into rows 1
// and 2 (and 3 for three unknowns), in doubles, with the doubles nearest to the coefficients:
// rk = ((ak X + bk Y) + ck Z) + dk must pass the checks' tolerance test with the terms ak X,
// bk Y, ck Z and dk of its row.
LinearSystemCheck CheckLinearSystem(const SystemCoefficients& s);

// Solve: enables Command5, reads the twelve fields, writes X, Y and Z into Text22 to Text24 with
// the answer as the description of all three.
void Command4_Click(FrmMain& form);
// Check: disables Command5, solves again from the fields and says whether every row is satisfied.
void Command5_Click(FrmMain& form);

}  // namespace tamrix
