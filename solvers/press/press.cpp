#include "solvers/press/press.h"

#include <array>
#include <mutex>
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

namespace {

struct RememberedSolve {
  std::vector<std::string> coefficients;
  std::vector<std::string> results;
};

std::mutex remembered_mutex;
// By the panel's position in kPanels; made once and never destroyed, since a press that the user
// has cancelled may still be running on its own thread while the program ends.
auto& remembered = *new std::array<std::optional<RememberedSolve>, kPanels.size()>();

}  // namespace

void RememberFastSolve(const FrmMain& form, const PanelControls& controls,
                       const std::vector<std::string>& texts) {
  const std::lock_guard lock(remembered_mutex);
  // Assigned in place, so that the strings of the last solve are reused.
  std::optional<RememberedSolve>& solve = remembered[PanelIndex(controls)];
  if (!solve) solve.emplace();
  solve->coefficients.resize(controls.coefficients.size());
  for (std::size_t i = 0; i < controls.coefficients.size(); ++i) {
    solve->coefficients[i] = form.Text(controls.coefficients[i]);
  }
  solve->results.assign(texts.begin(), texts.end());
}

std::optional<bool> ShownByRememberedSolve(const FrmMain& form, const PanelControls& controls) {
  if (!FastPathOn()) return std::nullopt;
  const std::lock_guard lock(remembered_mutex);
  const std::optional<RememberedSolve>& solve = remembered[PanelIndex(controls)];
  if (!solve) return std::nullopt;
  for (std::size_t i = 0; i < controls.coefficients.size(); ++i) {
    if (form.Text(controls.coefficients[i]) != solve->coefficients[i]) return std::nullopt;
  }
  return Shown(form, controls, solve->results);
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
