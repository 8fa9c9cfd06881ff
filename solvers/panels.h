#pragma once
// Wires the solve and check buttons of the four panels to their handlers.

namespace tamrix {

class FrmMain;

void ConnectPanelHandlers(FrmMain& form);

}  // namespace tamrix
