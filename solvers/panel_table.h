#pragma once
// Every panel bound to its computation: the Click handlers of the solve and check buttons, each
// the press path (solvers/press.h) with its panel's computation and controls, and their wiring.
//
// A panel is its controls in app/model/panel_table.h, its computation (a type as solvers/panel.h
// describes, in a file of its own), and its two handlers and its entry here.

#include <array>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"

namespace tamrix {

// The linear equation: solve into Text3, check.
void Command1_Click(FrmMain& form);
void Command6_Click(FrmMain& form);
// The quadratic equation: solve into Text7 and Text8, check.
void Command2_Click(FrmMain& form);
void Command7_Click(FrmMain& form);
// The incomplete cubic equation: solve into Text12, check.
void Command3_Click(FrmMain& form);
void Command8_Click(FrmMain& form);
// The linear system: solve into Text22 to Text24, check.
void Command4_Click(FrmMain& form);
void Command5_Click(FrmMain& form);

// A panel's controls and the handlers of its buttons.
struct PanelSpec {
  const PanelControls& controls;
  ClickHandler solve;
  ClickHandler check;
};

extern const std::array<PanelSpec, kPanels.size()> kPanelSpecs;

// Sets every panel's handlers as the Click handlers of its solve and check buttons.
void ConnectPanelHandlers(FrmMain& form);

}  // namespace tamrix
