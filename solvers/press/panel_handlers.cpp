#include "solvers/press/panel_handlers.h"

#include "solvers/cubic.h"
#include "solvers/linear.h"
#include "solvers/linear_system.h"
#include "solvers/quadratic.h"
#include "worked/graphs/panel_graphs.h"
#include "worked/steps/steps.h"

namespace tamrix {

// The linear equation solves into Text3 (Command1, checked by Command6), the quadratic into Text7
// and Text8 (Command2, Command7), the incomplete cubic into Text12 (Command3, Command8), the linear
// system into Text22 to Text24 (Command4, Command5): the controls of the panel table.
const std::array<PanelSpec, kPanels.size()> kPanelSpecs = {{
    DefinePanel<LinearComputation, StepsPanel::Linear>(LinearSteps, LinearGraph),
    DefinePanel<QuadraticComputation, StepsPanel::Quadratic>(QuadraticSteps, QuadraticGraph),
    DefinePanel<CubicComputation, StepsPanel::Cubic>(CubicSteps, CubicGraph),
    DefinePanel<LinearSystemComputation, StepsPanel::System>(SystemSteps, SystemGraph),
}};

void ConnectPanelHandlers(FrmMain& form, PressPath path) {
  for (const PanelSpec& panel : kPanelSpecs) {
    const PanelClicks& clicks = panel.clicks[static_cast<std::size_t>(path)];
    form.SetClickHandler(panel.controls.solve, clicks.solve);
    form.SetClickHandler(panel.controls.check, clicks.check);
    form.Steps().SetBuilder(panel.controls.id, panel.steps);
  }
  form.Graphs().SetBuilder(GraphOf);
}

Graph GraphOf(StepsPanel panel, const std::vector<std::string>& coefficient_texts) {
  return kPanelSpecs[static_cast<std::size_t>(Index(panel))].graph(coefficient_texts);
}

}  // namespace tamrix
