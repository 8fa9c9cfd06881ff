#pragma once
// Every panel bound to its computation: the Click handlers of the solve and check buttons
// (Command1_Click to Command8_Click, in panel_table.cpp), each the press path (solvers/press.h)
// with its panel's computation and controls, and their wiring.
//
// A panel is its controls in app/model/panel_table.h, its computation (a type as solvers/panel.h
// describes, in files of its own), and its two handlers and its entry in panel_table.cpp.

#include <array>
#include <string>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"

namespace tamrix {

// A panel's controls, the handlers of its buttons and the builder of its worked steps (from the
// texts of its coefficient fields, in their order).
struct PanelSpec {
  const PanelControls& controls;
  ClickHandler solve;
  ClickHandler check;
  WorkedSteps (*steps)(const std::vector<std::string>& coefficient_texts);
};

extern const std::array<PanelSpec, kPanels.size()> kPanelSpecs;

// Sets every panel's handlers as the Click handlers of its solve and check buttons, and its
// builder as the one of its worked steps.
void ConnectPanelHandlers(FrmMain& form);

}  // namespace tamrix
