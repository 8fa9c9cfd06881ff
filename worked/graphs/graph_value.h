#pragma once
// A value that a typed system's or inequality's graph marks, as its solver gives it: an exact form
// where it has a short one, else a decimal, and the double nearest to it.

#include <cmath>
#include <optional>
#include <string>

#include "app/model/graph.h"

namespace tamrix {

struct GraphValue {
  // The exact form as the steps write it ("3/2", "2 + √11"), or nothing when it has no short one;
  // then labels and descriptions show `decimal` (15 significant digits, minus signs "−"), marked ≈.
  std::optional<std::string> exact;
  std::string decimal;
  double nearest = 0.0;
};

// The value as a graph writes it.
inline ValueText TextOf(const GraphValue& value) {
  if (value.exact) return {*value.exact, true, *value.exact};
  return {value.decimal, false, value.decimal};
}

// Whether a graph can show the value.
inline bool Drawable(const GraphValue& value) {
  return std::isfinite(value.nearest) && std::fabs(value.nearest) <= kDrawableLimit;
}

}  // namespace tamrix
