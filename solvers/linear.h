#pragma once
// The linear equation aX + b = 0.

#include <gmpxx.h>

#include <string>
#include <variant>
#include <vector>

#include "solvers/panel.h"

namespace tamrix {

// The root of aX + b = 0 for a != 0, -b/a exactly. Shared by the solve and the check.
mpq_class SolveLinear(const mpq_class& a, const mpq_class& b);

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
  static std::variant<Refusal, LinearRoot> Check(const Coefficients<2>& coefficients);
  static bool Verify(const Coefficients<2>& coefficients, const LinearRoot& root);
};

}  // namespace tamrix
