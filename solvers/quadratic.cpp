#include "solvers/quadratic.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "numtext/enclosure.h"
#include "numtext/tolerance.h"
#include "solvers/math/answer_lines.h"
#include "solvers/math/exact_forms.h"
#include "solvers/math/filter.h"

namespace tamrix {

mpq_class Discriminant(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  return b * b - 4 * a * c;
}

namespace {

// The irrational roots of AX² + BX + C, whole numbers with D = B² − 4AC > 0 not a square.
struct Irrational {
  mpz_class a, b, c, d;
};

// Encloses X1 (first) or X2 in balls that are disjoint, so each holds one root. The roots are
// formed without cancellation: t = −(B + sign(B)·√D)/2 adds magnitudes, t/A is the root whose √D
// has the sign of −B, and C/t the other (C is not 0, or D would be the square B²).
bool EncloseRoot(const Irrational& e, bool first, arb_t root, slong precision) {
  Balls<5> balls;
  arb_ptr a = balls[0], b = balls[1], c = balls[2], t = balls[3], other = balls[4];
  const mpz_class one = 1;
  ToBall(a, e.a, one, precision);
  ToBall(b, e.b, one, precision);
  ToBall(c, e.c, one, precision);
  ToBall(t, e.d, one, precision);
  arb_sqrt(t, t, precision);
  if (e.b < 0) arb_neg(t, t);
  arb_add(t, t, b, precision);
  arb_mul_2exp_si(t, t, -1);
  arb_neg(t, t);
  // −t carries −√D when B >= 0 (X2) and +√D when B < 0 (X1).
  const bool t_over_a_is_first = e.b < 0;
  arb_div(first == t_over_a_is_first ? root : other, t, a, precision);
  arb_div(first == t_over_a_is_first ? other : root, c, t, precision);
  return arb_is_finite(root) && arb_is_finite(other) && !arb_overlaps(root, other);
}

constexpr Message kComplexWarning = {MessageKind::Warning, msg::kQuadraticComplexRoots};
constexpr Refusal kNoRealRoots = {{MessageKind::Warning, msg::kQuadraticNoRealRoots}};

// The texts of the pair re ± im i from the texts of its parts.
std::vector<std::string> PairTexts(const std::string& re, const std::string& im) {
  return {re + " +" + im + " i", re + " -" + im + " i"};
}

}  // namespace

// a, b and c are first made whole numbers A, B, C in the same proportions, so that the roots are
// quotients and roots of whole numbers and no fraction is ever reduced: for coefficients of many
// digits the common divisors would cost far more than everything else.
QuadraticRoots SolveQuadratic(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  const std::vector<mpz_class> whole = WholeMultiples({&a, &b, &c});
  const mpz_class &A = whole[0], &B = whole[1], &C = whole[2];
  const mpz_class d = B * B - 4 * A * C;
  const mpz_class two_a = 2 * A;
  if (d < 0) {
    // im = √(−D) / (2|A|).
    return ComplexRoots{ExactReal::Quotient(-B, two_a), SquareRootOver(-d, abs(two_a))};
  }
  if (mpz_perfect_square_p(d.get_mpz_t()) != 0) {
    const mpz_class s = sqrt(d);
    return RealRoots{ExactReal::Quotient(-B + s, two_a), ExactReal::Quotient(-B - s, two_a)};
  }
  // f'(X) = 2AX + B is +√D at X1 and −√D at X2.
  const auto e = std::make_shared<const Irrational>(Irrational{A, B, C, d});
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
  return kComplexWarning;
}

std::vector<std::string> QuadraticComputation::Texts(const QuadraticSolution& solution,
                                                     Places places) {
  if (const auto* complex = std::get_if<ComplexRoots>(&solution.roots)) {
    return PairTexts(FormatGeneral(complex->re), FormatGeneral(complex->im));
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
    return kNoRealRoots;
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

// A zero a, which the exact path amends after its message, is left to it.
std::optional<FastSolution> QuadraticComputation::FastSolve(const Shorts<3>& coefficients,
                                                            Places places) {
  const auto& [a, b, c] = coefficients;
  const auto roots = FilterQuadratic(a, b, c, places);
  if (!roots) return std::nullopt;
  if (roots->complex) {
    return FastSolution{PairTexts(GeneralText(roots->first), GeneralText(roots->second)),
                        kComplexWarning};
  }
  return FastSolution{{FixedText(roots->first), FixedText(roots->second)}, std::nullopt};
}

std::optional<std::variant<Refusal, std::vector<std::string>>> QuadraticComputation::FastCheck(
    const Shorts<3>& coefficients, Places places) {
  auto solved = FastSolve(coefficients, places);
  if (!solved) return std::nullopt;
  if (solved->warning) return kNoRealRoots;
  return std::move(solved->texts);
}

}  // namespace tamrix
