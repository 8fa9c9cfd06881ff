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
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "numtext/exact_real.h"
#include "numtext/number_text.h"
#include "solvers/panel.h"

namespace tamrix {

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
  OutOfRange,             // an unknown beyond the range of a double
};

// An unknown of the solution: its exact value, the double nearest to it, and the quotient it is.
struct SystemUnknown {
  ExactReal exact;
  double nearest = 0.0;
  // The unknown is numerator / denominator, not necessarily in lowest terms.
  mpz_class numerator;
  mpz_class denominator;
};

// The solution: X and Y, and Z for three unknowns.
struct SystemSolution {
  SystemUnknown x, y;
  std::optional<SystemUnknown> z;
};

std::variant<SystemRefusal, SystemSolution> SolveLinearSystem(const SystemCoefficients& s);

// The panel's computation (solvers/panel.h) from the twelve coefficients, a, b and c of rows 1 to
// 3 and then d of rows 1 to 3. The solve warns and errs where the check only informs, and the
// check words a singular reduced system more briefly; a refusal for a zero a1 marks its field.
struct LinearSystemComputation {
  static constexpr std::size_t kCoefficients = 12;
  using Roots = SystemSolution;
  static std::variant<Refusal, SystemSolution> Solve(const Coefficients<12>& coefficients);
  static std::vector<std::string> Texts(const SystemSolution& solution, Places places);
  static std::string Answer(const Coefficients<12>& coefficients, const SystemSolution& solution);
  static std::variant<Refusal, SystemSolution> Check(const Coefficients<12>& coefficients);
  static bool Verify(const Coefficients<12>& coefficients, const SystemSolution& solution);
  static std::string_view VerdictText(CheckVerdict verdict);
  static std::optional<FastSolution> FastSolve(const Shorts<12>& coefficients, Places places);
};

}  // namespace tamrix
