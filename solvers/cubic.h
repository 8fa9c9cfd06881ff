#pragma once
// The incomplete cubic X³ + pX + q = 0.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "solvers/math/exact_forms.h"
#include "solvers/math/roots.h"
#include "solvers/panel.h"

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

// A root as the answer lists it, with its exact form: a real root, or re + s·im·i of the pair.
struct ListedRoot {
  const ExactReal* real;  // nullptr for a root of the complex pair
  int s;                  // +1 or -1 for a root of the complex pair
  std::optional<ExactForm> form;
};

// Every root of X³ + pX + q = 0 in the order an answer lists them, each with its exact form: first
// the root the panel's field shows (the largest real root; with a double root, the simple one),
// then the other real roots from the largest down, then the complex pair, the root with the
// positive imaginary part first. A rational root is found by factoring the equation over the
// integers; the other two then come from the quadratic factor. Without a rational root the one
// real root of D > 0 is Cardano's form and every other root has none; a double root is listed
// twice. For long coefficients only the root 0 (q = 0) has a form. The roots are those of
// SolveIncompleteCubic(p, q), which the list points into.
std::vector<ListedRoot> ListedRoots(const mpq_class& p, const mpq_class& q,
                                    const CubicRoots& roots);

// The roots, the one shown within the range of a double.
struct CubicSolution {
  CubicRoots roots;
};

// The panel's computation (solvers/panel.h) from p and q: the check substitutes the root shown into
// X³ + pX + q exactly.
struct CubicComputation {
  static constexpr std::size_t kCoefficients = 2;
  using Roots = CubicSolution;
  static std::variant<Refusal, CubicSolution> Solve(const Coefficients<2>& coefficients);
  static std::vector<std::string> Texts(const CubicSolution& solution, Places places);
  static std::string Answer(const Coefficients<2>& coefficients, const CubicSolution& solution);
  static bool Verify(const Coefficients<2>& coefficients, const CubicSolution& solution);
  static std::optional<FastSolution> FastSolve(const Shorts<2>& coefficients, Places places);
};

}  // namespace tamrix
