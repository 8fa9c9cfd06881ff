#pragma once
// The linear equation aX + b = 0.

#include <gmpxx.h>

namespace tamrix {

class FrmMain;

// The root of aX + b = 0 for a != 0, -b/a exactly. Shared by the solve and the check.
mpq_class SolveLinear(const mpq_class& a, const mpq_class& b);

// Solve: enables Command6, reads a (Text1) and b (Text2), writes X into Text3 with the answer as
// its description.
void Command1_Click(FrmMain& form);
// Check: disables Command6, solves again from the fields and says whether aX + b vanishes.
void Command6_Click(FrmMain& form);

}  // namespace tamrix
