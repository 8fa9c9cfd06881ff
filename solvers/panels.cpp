#include "solvers/panels.h"

#include "app/model/frm_main.h"
#include "solvers/cubic.h"
#include "solvers/graph.h"
#include "solvers/linear.h"
#include "solvers/linear_system.h"
#include "solvers/quadratic.h"

namespace tamrix {

void ConnectPanelHandlers(FrmMain& form) {
  form.SetClickHandler(Button::Command1, Command1_Click);
  form.SetClickHandler(Button::Command6, Command6_Click);
  form.SetClickHandler(Button::Command2, Command2_Click);
  form.SetClickHandler(Button::Command7, Command7_Click);
  form.SetClickHandler(Button::Command3, Command3_Click);
  form.SetClickHandler(Button::Command8, Command8_Click);
  form.SetClickHandler(Button::Command4, Command4_Click);
  form.SetClickHandler(Button::Command5, Command5_Click);
  form.Graphs().SetBuilder(GraphOf);
}

}  // namespace tamrix
