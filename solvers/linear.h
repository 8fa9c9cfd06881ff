#pragma once
// The linear equation aX + b = 0.

namespace tamrix {

class FrmMain;

// The root of aX + b = 0 for a != 0: (b * -1) / a. Shared bit for bit by the solve and the check.
double SolveLinear(double a, double b);

// Solve: enables Command6, reads a (Text1) and b (Text2), writes X into Text3.
void Command1_Click(FrmMain& form);
// Check: disables Command6, solves again from the fields and says whether aX + b vanishes.
void Command6_Click(FrmMain& form);

}  // namespace tamrix
