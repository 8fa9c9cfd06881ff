#pragma once
// Every panel bound to its computation: the Click handlers of the solve and check buttons
// (Command1_Click to Command8_Click, in panel_table.cpp), each the press path
// (solvers/press/press.h) with its panel's computation and controls, and their wiring.
//
// A panel is its controls in app/model/panel_table.h, its computation (a type as solvers/panel.h
// describes, in files of its own), its graph (worked/graphs/panel_graphs.h), and its two handlers
// and its entry in panel_table.cpp.

#include <array>
#include <string>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/graph.h"
#include "app/model/panel_table.h"

namespace tamrix {

// A panel's graph from the coefficient texts its solve recorded, in the order of its coefficient
// fields (app/model/worked_steps.h).
using PanelGraph = Graph (*)(const std::vector<std::string>& coefficient_texts);

// A panel's controls, the handlers of its buttons, the builder of its worked steps (from the
// texts of its coefficient fields, in their order) and its graph.
struct PanelSpec {
  const PanelControls& controls;
  ClickHandler solve;
  ClickHandler check;
  WorkedSteps (*steps)(const std::vector<std::string>& coefficient_texts);
  PanelGraph graph;
};

extern const std::array<PanelSpec, kPanels.size()> kPanelSpecs;

// Sets every panel's handlers as the Click handlers of its solve and check buttons, its builder
// as the one of its worked steps, and the panels' graphs as the builder of the form's graphs.
void ConnectPanelHandlers(FrmMain& form);

// The graph of the panel of the window 解题过程's page, by the panel's declaration.
Graph GraphOf(StepsPanel panel, const std::vector<std::string>& coefficient_texts);

}  // namespace tamrix
