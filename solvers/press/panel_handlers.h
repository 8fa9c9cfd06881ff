#pragma once
// Every panel defined once: its controls (app/model/panel_table.h, which also names its page of
// 解题过程 and the page's title), its computation (a PanelComputation, solvers/panel.h), the
// builder of its worked steps and the builder of its graph (worked/). From the definition come the
// Click handlers of its solve and check buttons (the press path, solvers/press/press.h), for
// either PressPath, and their wiring.

#include <array>
#include <string>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/graph.h"
#include "app/model/panel_table.h"
#include "solvers/panel.h"
#include "solvers/press/press.h"

namespace tamrix {

// A panel's worked steps and its graph, from the coefficient texts its solve recorded, in the
// order of its coefficient fields (app/model/worked_steps.h).
using PanelSteps = WorkedSteps (*)(const std::vector<std::string>& coefficient_texts);
using PanelGraph = Graph (*)(const std::vector<std::string>& coefficient_texts);

// The Click handlers of a panel's solve and check buttons.
struct PanelClicks {
  ClickHandler solve;
  ClickHandler check;
};

// What the window needs of a panel: its controls, the Click handlers of its solve and check
// buttons indexed by PressPath, and the builders of its worked steps and its graph.
struct PanelSpec {
  const PanelControls& controls;
  std::array<PanelClicks, kPressPaths> clicks;
  PanelSteps steps;
  PanelGraph graph;
};

// The Click handlers of the panel's solve and check buttons: the press path with its computation
// and controls, by the path given.
template <PanelComputation Computation, StepsPanel Panel, PressPath Path>
struct PanelHandlers {
  static void Solve(FrmMain& form) { PressSolve<Computation>(form, ControlsOf(Panel), Path); }
  static void Check(FrmMain& form) { PressCheck<Computation>(form, ControlsOf(Panel), Path); }
  static constexpr PanelClicks kClicks = {Solve, Check};
};

// A panel's definition: the panel of the table, its computation, its steps and its graph.
template <PanelComputation Computation, StepsPanel Panel>
constexpr PanelSpec DefinePanel(PanelSteps steps, PanelGraph graph) {
  static_assert(Computation::kCoefficients == ControlsOf(Panel).coefficients.size(),
                "the computation takes one coefficient a field");
  return {ControlsOf(Panel),
          {PanelHandlers<Computation, Panel, PressPath::FastFirst>::kClicks,
           PanelHandlers<Computation, Panel, PressPath::ExactOnly>::kClicks},
          steps,
          graph};
}

// The panels, in the order of the panel table.
extern const std::array<PanelSpec, kPanels.size()> kPanelSpecs;

// Sets every panel's handlers of the path as the Click handlers of its solve and check buttons,
// its builder as the one of its worked steps, and the panels' graphs as the builder of the form's
// graphs. The window's handlers take the fast path first; a press job copies the handler, and
// with it the path.
void ConnectPanelHandlers(FrmMain& form, PressPath path = PressPath::FastFirst);

// The graph of the panel of the window 解题过程's page.
Graph GraphOf(StepsPanel panel, const std::vector<std::string>& coefficient_texts);

}  // namespace tamrix
