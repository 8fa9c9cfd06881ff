#include "solvers/press.h"

namespace tamrix {

void ShowRefusal(FrmMain& form, const PanelControls& controls, const Refusal& refusal) {
  form.ShowMessage(refusal.message.kind, refusal.message.text);
  if (refusal.marked) form.SetText(controls.coefficients[*refusal.marked], "?");
}

void WriteAnswer(FrmMain& form, const PanelControls& controls, const std::string& answer) {
  for (const ResultSlot& slot : controls.results) form.SetDescription(slot.field, answer);
}

}  // namespace tamrix
