#include "solvers/quadratic.h"

#include <cmath>
#include <memory>
#include <string>

#include "numtext/enclosure.h"
#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"
#include "solvers/exact_forms.h"

namespace tamrix {

mpq_class Discriminant(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  return b * b - 4 * a * c;
}

namespace {

// The irrational roots of aX² + bX + c with d = b² − 4ac > 0 not a square.
struct Irrational {
  mpq_class a, b, c, d;
};

// Encloses X1 (first) or X2 in balls that are disjoint, so each holds one root. The roots are
// formed without cancellation: t = −(b + sign(b)·√d)/2 adds magnitudes, t/a is the root whose √d
// has the sign of −b, and c/t the other (c is not 0, or d would be the square b²).
bool EncloseRoot(const Irrational& e, bool first, arb_t root, slong precision) {
  Balls<5> balls;
  arb_ptr a = balls[0], b = balls[1], c = balls[2], t = balls[3], other = balls[4];
  ToBall(a, e.a, precision);
  ToBall(b, e.b, precision);
  ToBall(c, e.c, precision);
  ToBall(t, e.d, precision);
  arb_sqrt(t, t, precision);
  if (e.b < 0) arb_neg(t, t);
  arb_add(t, t, b, precision);
  arb_mul_2exp_si(t, t, -1);
  arb_neg(t, t);
  // −t carries −√d when b >= 0 (X2) and +√d when b < 0 (X1).
  const bool t_over_a_is_first = e.b < 0;
  arb_div(first == t_over_a_is_first ? root : other, t, a, precision);
  arb_div(first == t_over_a_is_first ? other : root, c, t, precision);
  return arb_is_finite(root) && arb_is_finite(other) && !arb_overlaps(root, other);
}

}  // namespace

QuadraticRoots SolveQuadratic(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  const mpq_class d = Discriminant(a, b, c);
  const mpq_class two_a = 2 * a;
  if (d < 0) {
    // im = √(−d) / (2|a|) = √(−d / (4a²)).
    return ComplexRoots{ExactReal(-b / two_a), SquareRoot(-d / (two_a * two_a))};
  }
  const ExactReal root_d = SquareRoot(d);
  if (const mpq_class* s = root_d.IfRational()) {
    return RealRoots{ExactReal((-b + *s) / two_a), ExactReal((-b - *s) / two_a)};
  }
  // f'(X) = 2aX + b is +√d at X1 and −√d at X2.
  const auto e = std::make_shared<const Irrational>(Irrational{a, b, c, d});
  const Polynomial f = {c, b, a};
  return RealRoots{
      ExactReal::Root(f, 1, [e](arb_t x, slong prec) { return EncloseRoot(*e, true, x, prec); }),
      ExactReal::Root(f, -1, [e](arb_t x, slong prec) { return EncloseRoot(*e, false, x, prec); })};
}

std::optional<Amendment> QuadraticComputation::Amend(const Coefficients<3>& coefficients) {
  if (coefficients[0].exact != 0) return std::nullopt;
  return Amendment{{MessageKind::Plain, msg::kQuadraticZeroCoefficient}, 0, 1};
}

std::variant<Refusal, QuadraticSolution> QuadraticComputation::Solve(
    const Coefficients<3>& coefficients) {
  const auto& [a, b, c] = coefficients;
  QuadraticRoots roots = SolveQuadratic(a.exact, b.exact, c.exact);
  const auto* real = std::get_if<RealRoots>(&roots);
  const auto* complex = std::get_if<ComplexRoots>(&roots);
  if (!NearestDoubles(real ? std::array{real->x1, real->x2}
                           : std::array{complex->re, complex->im})) {
    return kOutOfRange;
  }
  return QuadraticSolution{std::move(roots)};
}

std::optional<Message> QuadraticComputation::Warning(const QuadraticSolution& solution) {
  if (!std::holds_alternative<ComplexRoots>(solution.roots)) return std::nullopt;
  return Message{MessageKind::Warning, msg::kQuadraticComplexRoots};
}

std::vector<std::string> QuadraticComputation::Texts(const QuadraticSolution& solution,
                                                     Places places) {
  if (const auto* complex = std::get_if<ComplexRoots>(&solution.roots)) {
    const std::string re = FormatGeneral(complex->re);
    const std::string im = FormatGeneral(complex->im);
    return {re + " +" + im + " i", re + " -" + im + " i"};
  }
  const auto& real = std::get<RealRoots>(solution.roots);
  return {FormatFixed(real.x1, places), FormatFixed(real.x2, places)};
}

// X1 and X2 exactly, (−b ± √d)/(2a) = u ± √w with u = −b/(2a) and w = |d|/(4a²), and as decimals.
std::string QuadraticComputation::Answer(const Coefficients<3>& coefficients,
                                         const QuadraticSolution& solution) {
  const mpq_class& a = coefficients[0].exact;
  const mpq_class& b = coefficients[1].exact;
  const mpq_class& c = coefficients[2].exact;
  const auto* real = std::get_if<RealRoots>(&solution.roots);
  const auto* complex = std::get_if<ComplexRoots>(&solution.roots);
  if (!ShortCoefficients({&a, &b, &c})) {
    if (complex) {
      return ComplexLine("X1", std::nullopt, complex->re, complex->im, 1) + "\n" +
             ComplexLine("X2", std::nullopt, complex->re, complex->im, -1);
    }
    return RealLine("X1", std::nullopt, real->x1) + "\n" + RealLine("X2", std::nullopt, real->x2);
  }
  const mpq_class two_a = 2 * a;
  const mpq_class u = -b / two_a;
  const mpq_class d = Discriminant(a, b, c);
  const mpq_class w = abs(d) / (two_a * two_a);
  const auto forms = SurdForms(u, w, complex != nullptr);
  if (complex) {
    return ComplexLine("X1", forms[0], complex->re, complex->im, 1) + "\n" +
           ComplexLine("X2", forms[1], complex->re, complex->im, -1);
  }
  // X1 belongs to +√d: u + √w when a > 0, u − √w when a < 0.
  const bool upward = sgn(a) > 0;
  return RealLine("X1", forms[upward ? 0 : 1], real->x1) + "\n" +
         RealLine("X2", forms[upward ? 1 : 0], real->x2);
}

std::variant<Refusal, QuadraticSolution> QuadraticComputation::Check(
    const Coefficients<3>& coefficients) {
  auto solved = Solve(coefficients);
  if (const auto* solution = std::get_if<QuadraticSolution>(&solved);
      solution != nullptr && std::holds_alternative<ComplexRoots>(solution->roots)) {
    return Refusal{{MessageKind::Warning, msg::kQuadraticNoRealRoots}};
  }
  return solved;
}

bool QuadraticComputation::Verify(const Coefficients<3>& coefficients,
                                  const QuadraticSolution& solution) {
  const auto& [a, b, c] = coefficients;
  const std::vector<mpq_class> equation = {c.exact, b.exact, a.exact};
  const auto& real = std::get<RealRoots>(solution.roots);
  // Both roots are always substituted.
  const bool first = RootPassesCheck(real.x1, equation);
  const bool second = RootPassesCheck(real.x2, equation);
  return first && second;
}

}  // namespace tamrix
