#include "numtext/tolerance.h"

#include <cmath>

namespace tamrix {

bool PassesCheck(double residual, std::initializer_list<double> terms) {
  double size = 0.0;
  for (double term : terms) size += std::fabs(term);
  return std::fabs(residual) <= CheckTolerance * size;
}

}  // namespace tamrix
