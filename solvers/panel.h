#pragma once
// What a panel's computation gives, alike for every panel: a refusal with its message, or the
// roots (or the check's verdict). The computations take the typed coefficients and know nothing
// of the window; PanelComputation at the end of this header states what a panel's computation
// provides, and solvers/press/press.h runs it for the panel's buttons.

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "numtext/exact_real.h"
#include "numtext/message.h"
#include "numtext/number_text.h"

namespace tamrix {

// The coefficients of a panel, in the order of its fields.
template <std::size_t N>
using Coefficients = std::array<Coefficient, N>;

// A message box's kind and text.
struct Message {
  MessageKind kind;
  std::string_view text;
};

// Why a panel does not go on: the message it shows, and the coefficient (by its place among the
// panel's coefficients) whose field then reads "?" for the user to change, if any.
struct Refusal {
  Message message;
  std::optional<std::size_t> marked = std::nullopt;
};

// A number, typed or found, beyond the range of a double.
inline constexpr Refusal kOutOfRange = {{MessageKind::Error, msg::kOutOfRange}};

// A coefficient that the panel takes otherwise than typed, after saying so: its place among the
// panel's coefficients and the whole number it stands for, which its field then shows.
struct Amendment {
  Message message;
  std::size_t coefficient;
  int value;
};

enum class CheckVerdict { Correct, Doubtful };

// The coefficients as short decimals (numtext/number_text.h), for the fast path.
template <std::size_t N>
using Shorts = std::array<ShortDecimal, N>;

// The coefficients exactly, from their short decimals.
template <std::size_t N>
Coefficients<N> ExactCoefficients(const Shorts<N>& shorts) {
  Coefficients<N> exact;
  for (std::size_t i = 0; i < N; ++i) exact[i] = {shorts[i].value, ExactValue(shorts[i])};
  return exact;
}

// What the fast path of a solve shows: the texts of the result fields, after a warning if any.
struct FastSolution {
  std::vector<std::string> texts;
  std::optional<Message> warning;
};

// Whether every value is finite.
bool AllFinite(std::initializer_list<double> values);

// The doubles nearest to exact results, in order; nothing when one of them is beyond the range of
// a double.
template <std::size_t N>
std::optional<std::array<double, N>> NearestDoubles(const std::array<ExactReal, N>& values) {
  std::array<double, N> nearest{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<double> value = values[i].NearestDouble();
    if (!value) return std::nullopt;
    nearest[i] = *value;
  }
  return nearest;
}

// A panel's computation: a type with static members, for its N coefficients in the order of its
// fields, from which the press path (solvers/press/press.h) makes the panel's solve and check.
// Besides these, a panel may have
//   Check(Coefficients<N>)        std::variant<Refusal, Roots>: the solve with the check's own
//                                 refusals; without it the check solves as the solve does
//   VerdictText(CheckVerdict)     the check's message, if not the equations' CheckMessage
//   Amend(Coefficients<N>)        std::optional<Amendment>: a coefficient read otherwise
//   Warning(Roots)                std::optional<Message>: roots shown that the check refuses
//   FastSolve(Shorts<N>, Places)  std::optional<FastSolution>: the solve's texts in machine
//                                 arithmetic (solvers/math/filter.h), or nothing for the exact
//                                 path; without it every press takes the exact path
//   FastCheck(Shorts<N>, Places)  std::optional<std::variant<Refusal, std::vector<std::string>>>:
//                                 the texts a solve would write, or the check's refusal; without
//                                 it the texts of FastSolve, when it writes them without a warning
template <typename P>
concept PanelComputation = requires(const Coefficients<P::kCoefficients>& coefficients,
                                    const typename P::Roots& roots, Places places) {
  { P::kCoefficients } -> std::convertible_to<std::size_t>;
  // What a solve finds, or why it does not go on.
  { P::Solve(coefficients) } -> std::same_as<std::variant<Refusal, typename P::Roots>>;
  // The texts of the result fields, in the panel's order.
  { P::Texts(roots, places) } -> std::same_as<std::vector<std::string>>;
  // The whole answer, one line per root or unknown.
  { P::Answer(coefficients, roots) } -> std::same_as<std::string>;
  // Whether the roots, substituted exactly, pass the checks' tolerance test.
  { P::Verify(coefficients, roots) } -> std::same_as<bool>;
};

}  // namespace tamrix
