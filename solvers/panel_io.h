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

namespace tamrix {

// Reads the fields in the given order. If any of them holds a number beyond the range of a double,
// shows the out-of-range error (after all fields have been read) and returns nothing.
template <std::size_t N>
std::optional<std::array<double, N>> ReadCoefficients(FrmMain& form,
                                                      const std::array<Field, N>& fields) {
  std::array<double, N> values{};
  bool in_range = true;
  for (std::size_t i = 0; i < N; ++i) {
    const Coefficient read = ReadCoefficient(form.Text(fields[i]));
    values[i] = read.value;
    in_range = in_range && read.in_range;
  }
  if (!in_range) {
    form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
    return std::nullopt;
  }
  return values;
}

// Whether every value is finite.
bool AllFinite(std::initializer_list<double> values);

// Whether every value is finite; if not, shows the out-of-range error.
bool AllFiniteOrReport(FrmMain& form, std::initializer_list<double> values);

}  // namespace tamrix
