#pragma once
// What every solve and check button does, written once for every panel: the solve enables the
// panel's check button, reads the coefficients, and shows a refusal or writes the roots' texts and
// the answer; the check disables its button, reads the coefficients, and shows a refusal or the
// verdict. A panel's computation (solvers/panel.h) says what to compute, its controls
// (app/model/panel_table.h) where to read and write.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"
#include "numtext/tolerance.h"
#include "solvers/math/filter.h"
#include "solvers/panel.h"
#include "solvers/press/press_path.h"
#include "threads/interruption.h"

namespace tamrix {

// Fields longer than this are read on threads of their own: converting the digits of a long number
// takes far longer than starting a thread.
inline constexpr std::size_t kLongFieldText = 10000;

// The panel's coefficients as typed, or the refusal of a number beyond the range of a double
// (after every field has been read).
template <std::size_t N>
std::variant<Refusal, Coefficients<N>> ReadPanel(const FrmMain& form,
                                                 const PanelControls& controls) {
  std::array<std::optional<Coefficient>, N> read;
  bool long_text = false;
  for (std::size_t i = 0; i < N; ++i) {
    long_text = long_text || form.Text(controls.coefficients[i]).size() > kLongFieldText;
  }
  InParallelIf(long_text, N, [&](std::size_t i) {
    read[i] = ReadCoefficient(form.Text(controls.coefficients[i]));
  });
  Coefficients<N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    if (!read[i]) return kOutOfRange;
    values[i] = std::move(*read[i]);
  }
  return values;
}

// Shows why the panel stops, then marks the coefficient to change.
void ShowRefusal(FrmMain& form, const PanelControls& controls, const Refusal& refusal);

// Gives the panel's result fields the answer as their description, made when it is first asked
// for (FrmMain::SetDescriptionWhenAsked), not inside the press.
void WriteAnswer(FrmMain& form, const PanelControls& controls, std::function<std::string()> answer);

// The panel's coefficients as short decimals (solvers/math/filter.h), or nothing when one is not
// short; nothing is shown.
template <std::size_t N>
std::optional<Shorts<N>> ReadShorts(const FrmMain& form, const PanelControls& controls) {
  Shorts<N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto value = ReadShortDecimal(form.Text(controls.coefficients[i]));
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

// Shows a solve's roots: the warning first, if any (which disables the check again), then the
// texts of the result fields.
void ShowRoots(FrmMain& form, const PanelControls& controls, const std::optional<Message>& warning,
               std::vector<std::string> texts);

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

// The solve by the fast path, where the panel has one and it decides: once shown, whether it
// showed its roots without a warning; nothing when the exact path is to solve.
template <typename Panel>
std::optional<bool> FastSolve(FrmMain& form, const PanelControls& controls) {
  if constexpr (requires(const Shorts<Panel::kCoefficients>& shorts) {
                  Panel::FastSolve(shorts, controls.places);
                }) {
    const auto shorts = ReadShorts<Panel::kCoefficients>(form, controls);
    if (!shorts) return std::nullopt;
    std::optional<FastSolution> solved = Panel::FastSolve(*shorts, controls.places);
    if (!solved) return std::nullopt;
    const bool warned = solved->warning.has_value();
    ShowRoots(form, controls, solved->warning, std::move(solved->texts));
    WriteAnswer(form, controls, [shorts = *shorts]() -> std::string {
      const auto coefficients = ExactCoefficients(shorts);
      const auto solved = Panel::Solve(coefficients);
      const auto* roots = std::get_if<typename Panel::Roots>(&solved);
      return roots != nullptr ? Panel::Answer(coefficients, *roots) : std::string();
    });
    return !warned;
  } else {
    return std::nullopt;
  }
}

template <PanelComputation Panel>
void PressSolve(FrmMain& form, const PanelControls& controls, PressPath path) {
  form.SetEnabled(controls.check, true);
  if (path == PressPath::FastFirst) {
    if (const std::optional<bool> unwarned = FastSolve<Panel>(form, controls)) {
      form.SolveWritten(controls, *unwarned);
      return;
    }
  }
  auto solved = ReadAndCompute<Panel>(form, controls, true, Panel::Solve);
  if (!solved) {
    form.SolveRefused(controls);
    return;
  }
  const auto& roots = solved->result;
  std::optional<Message> warning;
  if constexpr (requires { Panel::Warning(roots); }) warning = Panel::Warning(roots);
  ShowRoots(form, controls, warning, Panel::Texts(roots, controls.places));
  // The answer keeps the roots, and with them the enclosures and roundings the texts made.
  const auto kept = std::make_shared<const std::decay_t<decltype(*solved)>>(std::move(*solved));
  WriteAnswer(form, controls, [kept] { return Panel::Answer(kept->coefficients, kept->result); });
  form.SolveWritten(controls);
}

// The texts a solve would write, or the check's refusal, by the fast path where the panel has one
// and it decides: the panel's FastCheck, or else the texts of its FastSolve when that writes them
// without a warning.
template <PanelComputation Panel>
std::optional<std::variant<Refusal, std::vector<std::string>>> FastCheck(
    const FrmMain& form, const PanelControls& controls) {
  using Read = Shorts<Panel::kCoefficients>;
  if constexpr (requires(const Read& shorts) { Panel::FastCheck(shorts, controls.places); }) {
    const auto shorts = ReadShorts<Panel::kCoefficients>(form, controls);
    if (!shorts) return std::nullopt;
    return Panel::FastCheck(*shorts, controls.places);
  } else if constexpr (requires(const Read& shorts) {
                         Panel::FastSolve(shorts, controls.places);
                       }) {
    const auto shorts = ReadShorts<Panel::kCoefficients>(form, controls);
    if (!shorts) return std::nullopt;
    std::optional<FastSolution> solved = Panel::FastSolve(*shorts, controls.places);
    if (!solved || solved->warning) return std::nullopt;
    return std::move(solved->texts);
  } else {
    return std::nullopt;
  }
}

// The check's computation: the panel's Check, or its Solve where the check refuses nothing more.
template <PanelComputation Panel>
std::variant<Refusal, typename Panel::Roots> CheckComputation(
    const Coefficients<Panel::kCoefficients>& coefficients) {
  if constexpr (requires { Panel::Check(coefficients); }) {
    return Panel::Check(coefficients);
  } else {
    return Panel::Solve(coefficients);
  }
}

// Whether the result fields show the texts.
bool Shown(const FrmMain& form, const PanelControls& controls,
           const std::vector<std::string>& texts);

// Shows the check's verdict in the panel's words.
template <typename Panel>
void ShowVerdict(FrmMain& form, CheckVerdict verdict) {
  if constexpr (requires { Panel::VerdictText(verdict); }) {
    form.ShowMessage(MessageKind::Plain, Panel::VerdictText(verdict));
  } else {
    form.ShowMessage(MessageKind::Plain, CheckMessage(verdict == CheckVerdict::Correct));
  }
}

// The check verifies the roots the result fields show: it solves again from the coefficient fields
// as they stand, and the roots are this equation's only if the texts the solve would write are
// the fields' texts; then they are substituted exactly. The fast path finds the same texts, or
// they still stand in the fields as its solve wrote them for the same coefficient texts; the roots
// it rounds are the exact roots, which the exact substitution always passes.
template <PanelComputation Panel>
void PressCheck(FrmMain& form, const PanelControls& controls, PressPath path) {
  form.SetEnabled(controls.check, false);
  if (path == PressPath::FastFirst && form.ShowsFastSolve(controls)) {
    ShowVerdict<Panel>(form, CheckVerdict::Correct);
    return;
  }
  const auto fast = path == PressPath::FastFirst ? FastCheck<Panel>(form, controls) : std::nullopt;
  if (fast) {
    if (const auto* refusal = std::get_if<Refusal>(&*fast)) {
      ShowRefusal(form, controls, *refusal);
      return;
    }
    const bool shown = Shown(form, controls, std::get<std::vector<std::string>>(*fast));
    ShowVerdict<Panel>(form, shown ? CheckVerdict::Correct : CheckVerdict::Doubtful);
    return;
  }
  const auto checked = ReadAndCompute<Panel>(form, controls, false, CheckComputation<Panel>);
  if (!checked) return;
  const bool shown = Shown(form, controls, Panel::Texts(checked->result, controls.places));
  ShowVerdict<Panel>(form, shown && Panel::Verify(checked->coefficients, checked->result)
                               ? CheckVerdict::Correct
                               : CheckVerdict::Doubtful);
}

}  // namespace tamrix
