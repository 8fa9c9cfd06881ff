#pragma once
// The incomplete cubic X³ + pX + q = 0.

namespace tamrix {

class FrmMain;

void Command3_Click(FrmMain& form);
void Command8_Click(FrmMain& form);

}  // namespace tamrix
