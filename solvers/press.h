#pragma once
// What every solve and check button does, written once for every panel: the solve enables the
// panel's check button, reads the coefficients, and shows a refusal or writes the roots' texts and
// the answer; the check disables its button, reads the coefficients, and shows a refusal or the
// verdict. A panel's computation (solvers/panel.h) says what to compute, its controls
// (app/model/panel_table.h) where to read and write.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"
#include "numtext/tolerance.h"
#include "solvers/panel.h"

namespace tamrix {

// The panel's coefficients as typed, or the refusal of a number beyond the range of a double
// (after every field has been read).
template <std::size_t N>
std::variant<Refusal, Coefficients<N>> ReadPanel(const FrmMain& form,
                                                 const PanelControls& controls) {
  Coefficients<N> values{};
  bool in_range = true;
  for (std::size_t i = 0; i < N; ++i) {
    if (auto read = ReadCoefficient(form.Text(controls.coefficients[i]))) {
      values[i] = std::move(*read);
    } else {
      in_range = false;
    }
  }
  if (!in_range) return kOutOfRange;
  return values;
}

// Shows why the panel stops, then marks the coefficient to change.
void ShowRefusal(FrmMain& form, const PanelControls& controls, const Refusal& refusal);

// Writes the answer as the description of each of the panel's result fields.
void WriteAnswer(FrmMain& form, const PanelControls& controls, const std::string& answer);

// The coefficients the computation takes: as typed, or amended after telling the user; nothing
// once the user has been told why not.
template <typename Panel>
std::optional<Coefficients<Panel::kCoefficients>> ReadForPress(FrmMain& form,
                                                               const PanelControls& controls) {
  auto read = ReadPanel<Panel::kCoefficients>(form, controls);
  if (const auto* refusal = std::get_if<Refusal>(&read)) {
    ShowRefusal(form, controls, *refusal);
    return std::nullopt;
  }
  auto& coefficients = std::get<Coefficients<Panel::kCoefficients>>(read);
  if constexpr (requires { Panel::Amend(coefficients); }) {
    if (const std::optional<Amendment> amendment = Panel::Amend(coefficients)) {
      form.ShowMessage(amendment->message.kind, amendment->message.text);
      coefficients[amendment->coefficient] = {static_cast<double>(amendment->value),
                                              amendment->value};
      form.SetText(controls.coefficients[amendment->coefficient], FormatInteger(amendment->value));
    }
  }
  return std::move(coefficients);
}

// What the solve and the check do first: the check button enabled (by the solve) or disabled (by
// the check), the coefficients read and `compute` run on them. Its result with the coefficients,
// or nothing once a refusal has been shown.
template <typename Panel, typename Compute>
auto ReadAndCompute(FrmMain& form, const PanelControls& controls, bool check_enabled,
                    Compute compute) {
  using Read = Coefficients<Panel::kCoefficients>;
  using Result = std::variant_alternative_t<1, decltype(compute(std::declval<const Read&>()))>;
  struct Computed {
    Read coefficients;
    Result result;
  };
  form.SetEnabled(controls.check, check_enabled);
  std::optional<Computed> computed;
  auto coefficients = ReadForPress<Panel>(form, controls);
  if (!coefficients) return computed;
  auto result = compute(*coefficients);
  if (const auto* refusal = std::get_if<Refusal>(&result)) {
    ShowRefusal(form, controls, *refusal);
    return computed;
  }
  computed.emplace(Computed{std::move(*coefficients), std::get<1>(std::move(result))});
  return computed;
}

template <typename Panel>
void PressSolve(FrmMain& form, const PanelControls& controls) {
  const auto solved = ReadAndCompute<Panel>(form, controls, true, Panel::Solve);
  if (!solved) return;
  const auto& roots = solved->result;
  if constexpr (requires { Panel::Warning(roots); }) {
    if (const std::optional<Message> warning = Panel::Warning(roots)) {
      form.ShowMessage(warning->kind, warning->text);
      form.SetEnabled(controls.check, false);
    }
  }
  const auto texts = Panel::Texts(roots, controls.places);
  for (std::size_t i = 0; i < controls.results.size(); ++i) {
    form.SetText(controls.results[i].field, texts[i]);
  }
  WriteAnswer(form, controls, Panel::Answer(solved->coefficients, roots));
}

// The check verifies the roots the result fields show: it solves again from the coefficient fields
// as they stand, and the roots are this equation's only if the texts the solve would write are
// the fields' texts; then they are substituted exactly.
template <typename Panel>
void PressCheck(FrmMain& form, const PanelControls& controls) {
  const auto checked = ReadAndCompute<Panel>(form, controls, false, Panel::Check);
  if (!checked) return;
  const auto texts = Panel::Texts(checked->result, controls.places);
  bool shown = true;
  for (std::size_t i = 0; i < controls.results.size(); ++i) {
    shown = shown && form.Text(controls.results[i].field) == texts[i];
  }
  const CheckVerdict verdict = shown && Panel::Verify(checked->coefficients, checked->result)
                                   ? CheckVerdict::Correct
                                   : CheckVerdict::Doubtful;
  if constexpr (requires { Panel::VerdictText(verdict); }) {
    form.ShowMessage(MessageKind::Plain, Panel::VerdictText(verdict));
  } else {
    form.ShowMessage(MessageKind::Plain, CheckMessage(verdict == CheckVerdict::Correct));
  }
}

}  // namespace tamrix
