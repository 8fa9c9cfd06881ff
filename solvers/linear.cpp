#include "solvers/linear.h"

#include <utility>

#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"

namespace tamrix {

mpq_class SolveLinear(const mpq_class& a, const mpq_class& b) {
  return -b / a;
}

std::variant<Refusal, LinearRoot> LinearComputation::Solve(const Coefficients<2>& coefficients) {
  const auto& [a, b] = coefficients;
  if (a.exact == 0) return Refusal{{MessageKind::Plain, msg::kLinearZeroCoefficient}};
  std::array x = {ExactReal(SolveLinear(a.exact, b.exact))};
  const auto nearest = NearestDoubles(x);
  if (!nearest) return kOutOfRange;
  return LinearRoot{std::move(x[0]), (*nearest)[0]};
}

std::vector<std::string> LinearComputation::Texts(const LinearRoot& root, Places places) {
  return {FormatFixed(root.x, places)};
}

std::string LinearComputation::Answer(const Coefficients<2>&, const LinearRoot& root) {
  return ValueLine("X", root.x);
}

std::variant<Refusal, CheckVerdict> LinearComputation::Check(const Coefficients<2>& coefficients) {
  const auto solved = Solve(coefficients);
  if (const auto* refusal = std::get_if<Refusal>(&solved)) return *refusal;
  const auto& root = std::get<LinearRoot>(solved);
  if (!HeldByDouble(root.x, root.nearest)) return kOutOfRange;
  const auto& [a, b] = coefficients;
  const double ax = a.value * root.nearest;
  const double residual = ax + b.value;
  if (!AllFinite({ax, residual})) return kOutOfRange;
  return PassesCheck(residual, {ax, b.value}) ? CheckVerdict::Correct : CheckVerdict::Doubtful;
}

}  // namespace tamrix
