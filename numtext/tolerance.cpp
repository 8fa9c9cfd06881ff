#include "numtext/tolerance.h"

#include <cmath>

namespace tamrix {

bool PassesCheck(double residual, std::initializer_list<double> terms) {
  double size = 0.0;
  for (double term : terms) size += std::fabs(term);
  return std::fabs(residual) <= CheckTolerance * size;
}

namespace {

// Made once and never destroyed: a computation that the user has cancelled may still be running on
// its own thread while the program ends.
const mpq_class& ExactTolerance() {
  static const auto& tolerance = *new const mpq_class(ExactOf(CheckTolerance));
  return tolerance;
}

}  // namespace

bool PassesCheck(const std::vector<mpq_class>& terms) {
  mpq_class residual = 0, size = 0;
  for (const mpq_class& term : terms) {
    residual += term;
    size += abs(term);
  }
  return abs(residual) <= ExactTolerance() * size;
}

bool RootPassesCheck(const ExactReal& root, const std::vector<mpq_class>& equation) {
  return root.Satisfies(equation, ExactTolerance());
}

}  // namespace tamrix
