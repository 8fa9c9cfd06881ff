#pragma once
// The linear equation aX + b = 0.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "solvers/panel.h"

namespace tamrix {

// The root of aX + b = 0 for a != 0, -b/a exactly, as a quotient of whole numbers not reduced to
// lowest terms. Shared by the solve and the check.
ExactReal SolveLinear(const mpq_class& a, const mpq_class& b);

// The root, exactly, within the range of a double.
struct LinearRoot {
  ExactReal x;
};

// The panel's computation (solvers/panel.h) from a and b: the solve refuses a zero a; the check
// substitutes the root into aX + b exactly.
struct LinearComputation {
  static constexpr std::size_t kCoefficients = 2;
  using Roots = LinearRoot;
  static std::variant<Refusal, LinearRoot> Solve(const Coefficients<2>& coefficients);
  static std::vector<std::string> Texts(const LinearRoot& root, Places places);
  static std::string Answer(const Coefficients<2>& coefficients, const LinearRoot& root);
  static bool Verify(const Coefficients<2>& coefficients, const LinearRoot& root);
  static std::optional<FastSolution> FastSolve(const Shorts<2>& coefficients, Places places);
};

}  // namespace tamrix
