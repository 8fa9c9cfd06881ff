#pragma once
// Systems of two or three linear equations aX + bY + cZ + d = 0.

namespace tamrix {

class FrmMain;

void Command4_Click(FrmMain& form);
void Command5_Click(FrmMain& form);

}  // namespace tamrix
