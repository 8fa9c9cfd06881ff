#include "solvers/panel.h"

#include <cmath>

namespace tamrix {

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

bool HeldByDouble(const ExactReal& root, double nearest) {
  return std::isnormal(nearest) || root.Sign() == 0;
}

}  // namespace tamrix
