#include "solvers/linear.h"

#include <utility>

#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"
#include "solvers/filter.h"

namespace tamrix {

ExactReal SolveLinear(const mpq_class& a, const mpq_class& b) {
  return ExactReal::Quotient(-b.get_num() * a.get_den(), b.get_den() * a.get_num());
}

std::variant<Refusal, LinearRoot> LinearComputation::Solve(const Coefficients<2>& coefficients) {
  const auto& [a, b] = coefficients;
  if (a.exact == 0) return Refusal{{MessageKind::Plain, msg::kLinearZeroCoefficient}};
  std::array x = {SolveLinear(a.exact, b.exact)};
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

namespace {

// The check's verdict on the root's nearest double x, substituted into aX + b in doubles.
std::variant<Refusal, CheckVerdict> Verdict(double a, double b, double x) {
  const double ax = a * x;
  const double residual = ax + b;
  if (!AllFinite({ax, residual})) return kOutOfRange;
  return PassesCheck(residual, {ax, b}) ? CheckVerdict::Correct : CheckVerdict::Doubtful;
}

}  // namespace

std::variant<Refusal, CheckVerdict> LinearComputation::Check(const Coefficients<2>& coefficients) {
  const auto solved = Solve(coefficients);
  if (const auto* refusal = std::get_if<Refusal>(&solved)) return *refusal;
  const auto& root = std::get<LinearRoot>(solved);
  if (!HeldByDouble(root.x, root.nearest)) return kOutOfRange;
  return Verdict(coefficients[0].value, coefficients[1].value, root.nearest);
}

std::optional<FastSolution> LinearComputation::FastSolve(const Shorts<2>& coefficients,
                                                         Places places) {
  const auto x = FilterLinear(coefficients[0], coefficients[1], Want::Text(places));
  if (!x) return std::nullopt;
  return FastSolution{{FixedText(x->rounded)}, std::nullopt};
}

std::optional<std::variant<Refusal, CheckVerdict>> LinearComputation::FastCheck(
    const Shorts<2>& coefficients) {
  const auto x = FilterLinear(coefficients[0], coefficients[1], Want::Double());
  if (!x) return std::nullopt;
  return Verdict(coefficients[0].value, coefficients[1].value, x->nearest);
}

}  // namespace tamrix
