#include "solvers/press/press.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tamrix {

void ShowRefusal(FrmMain& form, const PanelControls& controls, const Refusal& refusal) {
  form.ShowMessage(refusal.message.kind, refusal.message.text);
  if (refusal.marked) form.SetText(controls.coefficients[*refusal.marked], "?");
}

void WriteAnswer(FrmMain& form, const PanelControls& controls,
                 std::function<std::string()> answer) {
  std::array<Field, kResultFields.size()> fields{};
  std::size_t count = 0;
  for (const ResultSlot& slot : controls.results) fields[count++] = slot.field;
  form.SetDescriptionWhenAsked({fields.data(), count}, std::move(answer));
}

bool Shown(const FrmMain& form, const PanelControls& controls,
           const std::vector<std::string>& texts) {
  bool shown = true;
  for (std::size_t i = 0; i < controls.results.size(); ++i) {
    shown = shown && form.Text(controls.results[i].field) == texts[i];
  }
  return shown;
}

void ShowRoots(FrmMain& form, const PanelControls& controls, const std::optional<Message>& warning,
               std::vector<std::string> texts) {
  if (warning) {
    form.ShowMessage(warning->kind, warning->text);
    form.SetEnabled(controls.check, false);
  }
  for (std::size_t i = 0; i < controls.results.size(); ++i) {
    form.SetText(controls.results[i].field, std::move(texts[i]));
  }
}

}  // namespace tamrix
