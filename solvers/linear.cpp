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
  if (!NearestDoubles(x)) return kOutOfRange;
  return LinearRoot{std::move(x[0])};
}

std::vector<std::string> LinearComputation::Texts(const LinearRoot& root, Places places) {
  return {FormatFixed(root.x, places)};
}

std::string LinearComputation::Answer(const Coefficients<2>&, const LinearRoot& root) {
  return ValueLine("X", root.x);
}

std::variant<Refusal, LinearRoot> LinearComputation::Check(const Coefficients<2>& coefficients) {
  return Solve(coefficients);
}

bool LinearComputation::Verify(const Coefficients<2>& coefficients, const LinearRoot& root) {
  const auto& [a, b] = coefficients;
  return RootPassesCheck(root.x, {b.exact, a.exact});
}

}  // namespace tamrix
