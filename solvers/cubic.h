#pragma once
// The incomplete cubic X³ + pX + q = 0.

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "solvers/roots.h"

namespace tamrix {

class FrmMain;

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

// Solve: enables Command8, reads p (Text10) and q (Text11), writes X into Text12.
void Command3_Click(FrmMain& form);
// Check: disables Command8, solves again from the fields and says whether X³ + pX + q vanishes.
void Command8_Click(FrmMain& form);

}  // namespace tamrix
