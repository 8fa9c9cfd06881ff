#include "solvers/press/panel_handlers.h"

#include "solvers/cubic.h"
#include "solvers/linear.h"
#include "solvers/linear_system.h"
#include "solvers/press/press.h"
#include "solvers/quadratic.h"
#include "worked/graphs/panel_graphs.h"
#include "worked/steps/steps.h"

namespace tamrix {

// The linear equation: solve into Text3, check.
void Command1_Click(FrmMain& form) {
  PressSolve<LinearComputation>(form, PanelOf(Button::Command1));
}
void Command6_Click(FrmMain& form) {
  PressCheck<LinearComputation>(form, PanelOf(Button::Command6));
}
// The quadratic equation: solve into Text7 and Text8, check.
void Command2_Click(FrmMain& form) {
  PressSolve<QuadraticComputation>(form, PanelOf(Button::Command2));
}
void Command7_Click(FrmMain& form) {
  PressCheck<QuadraticComputation>(form, PanelOf(Button::Command7));
}
// The incomplete cubic equation: solve into Text12, check.
void Command3_Click(FrmMain& form) {
  PressSolve<CubicComputation>(form, PanelOf(Button::Command3));
}
void Command8_Click(FrmMain& form) {
  PressCheck<CubicComputation>(form, PanelOf(Button::Command8));
}
// The linear system: solve into Text22 to Text24, check.
void Command4_Click(FrmMain& form) {
  PressSolve<LinearSystemComputation>(form, PanelOf(Button::Command4));
}
void Command5_Click(FrmMain& form) {
  PressCheck<LinearSystemComputation>(form, PanelOf(Button::Command5));
}

const std::array<PanelSpec, kPanels.size()> kPanelSpecs = {{
    {PanelOf(Button::Command1), Command1_Click, Command6_Click, LinearSteps, LinearGraph},
    {PanelOf(Button::Command2), Command2_Click, Command7_Click, QuadraticSteps, QuadraticGraph},
    {PanelOf(Button::Command3), Command3_Click, Command8_Click, CubicSteps, CubicGraph},
    {PanelOf(Button::Command4), Command4_Click, Command5_Click, SystemSteps, SystemGraph},
}};

void ConnectPanelHandlers(FrmMain& form) {
  for (const PanelSpec& panel : kPanelSpecs) {
    form.SetClickHandler(panel.controls.solve, panel.solve);
    form.SetClickHandler(panel.controls.check, panel.check);
    form.Steps().SetBuilder(PageOf(panel.controls), panel.steps);
  }
  form.Graphs().SetBuilder(GraphOf);
}

Graph GraphOf(StepsPanel panel, const std::vector<std::string>& coefficient_texts) {
  return kPanelSpecs[static_cast<std::size_t>(Index(panel))].graph(coefficient_texts);
}

}  // namespace tamrix
