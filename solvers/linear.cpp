#include "solvers/linear.h"

#include <utility>

#include "numtext/tolerance.h"
#include "solvers/math/answer_lines.h"
#include "solvers/math/filter.h"

namespace tamrix {

ExactReal SolveLinear(const mpq_class& a, const mpq_class& b) {
  return ExactReal::Quotient(-b.get_num() * a.get_den(), b.get_den() * a.get_num());
}

std::variant<Refusal, LinearRoot> LinearComputation::Solve(const Coefficients<2>& coefficients) {
  const auto& [a, b] = coefficients;
  if (a.exact == 0) return Refusal{{MessageKind::Plain, msg::kLinearZeroCoefficient}};
  std::array x = {SolveLinear(a.exact, b.exact)};
  if (!NearestDoubles(x)) return kOutOfRange;
  return LinearRoot{std::move(x[0])};
}

std::vector<std::string> LinearComputation::Texts(const LinearRoot& root, Places places) {
  return {FormatFixed(root.x, places)};
}

std::string LinearComputation::Answer(const Coefficients<2>&, const LinearRoot& root) {
  return ValueLine("X", root.x);
}

bool LinearComputation::Verify(const Coefficients<2>& coefficients, const LinearRoot& root) {
  const auto& [a, b] = coefficients;
  return RootPassesCheck(root.x, {b.exact, a.exact});
}

std::optional<FastSolution> LinearComputation::FastSolve(const Shorts<2>& coefficients,
                                                         Places places) {
  const auto x = FilterLinear(coefficients[0], coefficients[1], places);
  if (!x) return std::nullopt;
  return FastSolution{{FixedText(*x)}, std::nullopt};
}

}  // namespace tamrix
