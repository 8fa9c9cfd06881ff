#pragma once
// The quadratic equation aX² + bX + c = 0.

namespace tamrix {

class FrmMain;

void Command2_Click(FrmMain& form);
void Command7_Click(FrmMain& form);

}  // namespace tamrix
