#include "solvers/steps/steps.h"

#include "app/model/frm_main.h"

namespace tamrix {

void ConnectStepsBuilders(FrmMain& form) {
  StepsBook& book = form.Steps();
  book.SetBuilder(StepsPanel::Linear, LinearSteps);
  book.SetBuilder(StepsPanel::Quadratic, QuadraticSteps);
  book.SetBuilder(StepsPanel::Cubic, CubicSteps);
  book.SetBuilder(StepsPanel::System, SystemSteps);
}

}  // namespace tamrix
