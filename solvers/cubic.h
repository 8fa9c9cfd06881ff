#pragma once
// The incomplete cubic X³ + pX + q = 0.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "solvers/panel.h"
#include "solvers/roots.h"

namespace tamrix {

// Every root of X³ + pX + q = 0, exactly.
struct CubicRoots {
  // The sign of Cardano's discriminant D = q²/4 + p³/27: three distinct real roots when negative,
  // one real root and a conjugate pair when positive, a multiple root when zero.
  int discriminant_sign = 0;
  // The real roots, largest first, each as often as its multiplicity: three, or one when D > 0.
  std::vector<ExactReal> real;
  // For D > 0, the other two roots.
  std::optional<ComplexRoots> complex;
  // The root that the panel shows: the largest of three distinct real roots, the real root when
  // there is one, and for D = 0 the root of Cardano's formula, 3q/p (0 when p = q = 0).
  ExactReal shown;
};

// The roots of X³ + pX + q = 0. Shared by the solve and the check.
CubicRoots SolveIncompleteCubic(const mpq_class& p, const mpq_class& q);

// The roots and the double nearest to the root shown.
struct CubicSolution {
  CubicRoots roots;
  double nearest;
};

// The panel's computation (solvers/panel.h) from p and q: the check substitutes the nearest double
// of the root shown into X³ + pX + q in doubles.
struct Cubic {
  static constexpr std::size_t kCoefficients = 2;
  using Roots = CubicSolution;
  static std::variant<Refusal, CubicSolution> Solve(const Coefficients<2>& coefficients);
  static std::vector<std::string> Texts(const CubicSolution& solution, Places places);
  static std::string Answer(const Coefficients<2>& coefficients, const CubicSolution& solution);
  static std::variant<Refusal, CheckVerdict> Check(const Coefficients<2>& coefficients);
};

}  // namespace tamrix
