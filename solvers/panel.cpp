#include "solvers/panel.h"

#include <cmath>

namespace tamrix {

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace tamrix
