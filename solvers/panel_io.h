#pragma once
// What every panel's handlers do alike: read their coefficient fields and refuse values beyond the
// range of a double with the same message.

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "app/model/frm_main.h"
#include "numtext/message.h"
#include "numtext/number_text.h"
#include "solvers/filter.h"

namespace tamrix {

// Reads the fields in the given order. If any of them holds a number beyond the range of a double,
// shows the out-of-range error (after all fields have been read) and returns nothing.
template <std::size_t N>
std::optional<std::array<Coefficient, N>> ReadCoefficients(FrmMain& form,
                                                           const std::array<Field, N>& fields) {
  std::array<Coefficient, N> values{};
  bool in_range = true;
  for (std::size_t i = 0; i < N; ++i) {
    values[i] = ReadCoefficient(form.Text(fields[i]));
    in_range = in_range && values[i].in_range;
  }
  if (!in_range) {
    form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
    return std::nullopt;
  }
  return values;
}

// The fields read as short decimals (numtext/number_text.h), or nothing when one is not short or
// the fast path is off; the panels' fast path (solvers/filter.h) starts from these, and nothing is
// shown.
template <std::size_t N>
std::optional<std::array<ShortDecimal, N>> ReadShortDecimals(const FrmMain& form,
                                                             const std::array<Field, N>& fields) {
  if (!FastPathOn()) return std::nullopt;
  std::array<ShortDecimal, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto value = ReadShortDecimal(form.Text(fields[i]));
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

// Whether every value is finite.
bool AllFinite(std::initializer_list<double> values);

// Whether every value is finite; if not, shows the out-of-range error.
bool AllFiniteOrReport(FrmMain& form, std::initializer_list<double> values);

// The doubles nearest to exact results, in order; if one of them is beyond the range of a double,
// shows the out-of-range error and returns nothing.
template <std::size_t N>
std::optional<std::array<double, N>> NearestDoublesOrReport(
    FrmMain& form, const std::array<ExactReal, N>& values) {
  std::array<double, N> nearest{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<double> value = values[i].NearestDouble();
    if (!value) {
      form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
      return std::nullopt;
    }
    nearest[i] = *value;
  }
  return nearest;
}

// Whether the nearest double of a root holds it to full precision, so that a check can substitute
// it: a normal double, or 0 for a root that is exactly 0 (not a root so small that it lies below
// the normal doubles).
inline bool HeldByDouble(const ExactReal& root, double nearest) {
  return std::isnormal(nearest) || root.Sign() == 0;
}

// Whether every root is held by its nearest double; if not, shows the out-of-range error.
template <std::size_t N>
bool HeldByDoublesOrReport(FrmMain& form, const std::array<ExactReal, N>& roots,
                           const std::array<double, N>& nearest) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!HeldByDouble(roots[i], nearest[i])) {
      form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
      return false;
    }
  }
  return true;
}

}  // namespace tamrix
