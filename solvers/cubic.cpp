#include "solvers/cubic.h"

namespace tamrix {

// PLACEHOLDER until the panel lands.
void Command3_Click(FrmMain&) {}
void Command8_Click(FrmMain&) {}

}  // namespace tamrix
