#pragma once
// The linear equation aX + b = 0.

#include <gmpxx.h>

#include "numtext/exact_real.h"

namespace tamrix {

class FrmMain;

// The root of aX + b = 0 for a != 0, -b/a exactly, as a quotient of whole numbers not reduced to
// lowest terms. Shared by the solve and the check.
ExactReal SolveLinear(const mpq_class& a, const mpq_class& b);

// Solve: enables Command6, reads a (Text1) and b (Text2), writes X into Text3 with the answer as
// its description.
void Command1_Click(FrmMain& form);
// Check: disables Command6, solves again from the fields and says whether aX + b vanishes.
void Command6_Click(FrmMain& form);

}  // namespace tamrix
