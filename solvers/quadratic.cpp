#include "solvers/quadratic.h"

namespace tamrix {

// PLACEHOLDER until the panel lands.
void Command2_Click(FrmMain&) {}
void Command7_Click(FrmMain&) {}

}  // namespace tamrix
