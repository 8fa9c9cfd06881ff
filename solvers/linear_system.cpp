#include "solvers/linear_system.h"

namespace tamrix {

// PLACEHOLDER until the panel lands.
void Command4_Click(FrmMain&) {}
void Command5_Click(FrmMain&) {}

}  // namespace tamrix
