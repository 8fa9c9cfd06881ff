#pragma once
// The incomplete cubic X³ + pX + q = 0.

namespace tamrix {

class FrmMain;

// One real root of X³ + pX + q = 0, shared bit for bit by the solve and the check. Every real
// cubic has one: with Cardano's discriminant D = q²/4 + p³/27 negative there are three, and this
// is the largest of them (trigonometric method); otherwise it is the only real root, or the simple
// one of a double root (Cardano's formula, arranged so that nothing cancels). Either estimate is
// then refined by one Newton step. For every finite p and q the result is finite: coefficients so
// large or so small that the discriminant would leave the range of a double are solved as the
// same equation rescaled by a power of two.
double SolveIncompleteCubic(double p, double q);

// Solve: enables Command8, reads p (Text10) and q (Text11), writes X into Text12.
void Command3_Click(FrmMain& form);
// Check: disables Command8, solves again from the fields and says whether X³ + pX + q vanishes.
void Command8_Click(FrmMain& form);

}  // namespace tamrix
