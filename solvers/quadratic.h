#pragma once
// The quadratic equation aX² + bX + c = 0.

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "solvers/math/roots.h"
#include "solvers/panel.h"

namespace tamrix {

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

// The roots, X1 and X2 or re and im each within the range of a double.
struct QuadraticSolution {
  QuadraticRoots roots;
};

// The panel's computation (solvers/panel.h) from a, b and c: a zero a is taken as 1 after a
// message; complex roots are shown after a warning, and the check refuses them; the check
// substitutes both real roots into aX² + bX + c exactly.
struct QuadraticComputation {
  static constexpr std::size_t kCoefficients = 3;
  using Roots = QuadraticSolution;
  static std::optional<Amendment> Amend(const Coefficients<3>& coefficients);
  static std::variant<Refusal, QuadraticSolution> Solve(const Coefficients<3>& coefficients);
  static std::optional<Message> Warning(const QuadraticSolution& solution);
  static std::vector<std::string> Texts(const QuadraticSolution& solution, Places places);
  static std::string Answer(const Coefficients<3>& coefficients, const QuadraticSolution& solution);
  static std::variant<Refusal, QuadraticSolution> Check(const Coefficients<3>& coefficients);
  static bool Verify(const Coefficients<3>& coefficients, const QuadraticSolution& solution);
  static std::optional<FastSolution> FastSolve(const Shorts<3>& coefficients, Places places);
  static std::optional<std::variant<Refusal, std::vector<std::string>>> FastCheck(
      const Shorts<3>& coefficients, Places places);
};

}  // namespace tamrix
