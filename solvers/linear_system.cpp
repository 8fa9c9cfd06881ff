#include "solvers/linear_system.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "numtext/enclosure.h"
#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"

namespace tamrix {
namespace {

using SystemOutcome = std::variant<SystemRefusal, SystemSolution>;

// A row aX + bY + cZ + d = 0 times the least common multiple of its denominators: whole numbers,
// so that everything below is products and differences of whole numbers, with no fractions to
// reduce. A row times a nonzero number has the same solutions, and every determinant below is the
// one of the typed rows times a nonzero number, so zero exactly when that one is.
struct WholeRow {
  mpz_class a, b, c, d;
};

WholeRow Whole(const Coefficient& a, const Coefficient& b, const Coefficient& c,
               const Coefficient& d) {
  mpz_class multiple = a.exact.get_den();
  for (const Coefficient* q : {&b, &c, &d}) {
    mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), q->exact.get_den_mpz_t());
  }
  const auto scaled = [&](const Coefficient& q) {
    mpz_class factor;
    mpz_divexact(factor.get_mpz_t(), multiple.get_mpz_t(), q.exact.get_den_mpz_t());
    return mpz_class(q.exact.get_num() * factor);
  };
  return {scaled(a), scaled(b), scaled(c), scaled(d)};
}

// numerator / denominator with its nearest double, which is infinite beyond the range of a double
// (as rounding to nearest makes it). The quotient is held as the root of denominator X -
// numerator, which ExactReal rounds through enclosures and the exact sign of that polynomial at
// the rounding boundaries: no common factor is cancelled, which for coefficients of many digits
// would cost far more than everything else.
SystemUnknown UnknownOf(const mpz_class& numerator, const mpz_class& denominator) {
  struct Quotient {
    mpz_class numerator, denominator;
  };
  const auto quotient = std::make_shared<const Quotient>(Quotient{numerator, denominator});
  const Enclosure enclosure = [quotient](arb_t ball, slong precision) {
    ToBall(ball, quotient->numerator, quotient->denominator, precision);
    return true;  // the only root of a linear polynomial
  };
  ExactReal exact =
      ExactReal::Root({mpq_class(-numerator), mpq_class(denominator)}, sgn(denominator), enclosure);
  const double nearest = exact.NearestDouble().value_or(exact.Sign() * HUGE_VAL);
  return {std::move(exact), nearest, numerator, denominator};
}

SystemOutcome Solved(SystemUnknown x, SystemUnknown y, std::optional<SystemUnknown> z) {
  if (!AllFinite({x.nearest, y.nearest, z ? z->nearest : 0.0})) return SystemRefusal::OutOfRange;
  return SystemSolution{std::move(x), std::move(y), std::move(z)};
}

// 0X + 0Y + d = 0 with d nonzero: an equation that nothing satisfies.
bool IsContradiction(const WholeRow& r) {
  return r.a == 0 && r.b == 0 && r.d != 0;
}

// Cramer's rule on rows 1 and 2: a1 X + b1 Y = -d1, a2 X + b2 Y = -d2. With a zero determinant
// the rows describe one line (or say nothing, 0 = 0) when the determinants with the constants in
// place of a column vanish as well and neither row says 0 = d; otherwise they contradict each
// other.
SystemOutcome SolveTwo(const WholeRow& r1, const WholeRow& r2) {
  const mpz_class det = r1.a * r2.b - r2.a * r1.b;
  if (det == 0) {
    const bool agree = r1.a * r2.d - r2.a * r1.d == 0 && r1.b * r2.d - r2.b * r1.d == 0 &&
                       !IsContradiction(r1) && !IsContradiction(r2);
    return agree ? SystemRefusal::InfinitelySolvable : SystemRefusal::ParallelLines;
  }
  return Solved(UnknownOf(r1.b * r2.d - r2.b * r1.d, det),
                UnknownOf(r2.a * r1.d - r1.a * r2.d, det), std::nullopt);
}

// numerator / divisor for a divisor known to divide it.
mpz_class Exactly(const mpz_class& numerator, const mpz_class& divisor) {
  mpz_class quotient;
  mpz_divexact(quotient.get_mpz_t(), numerator.get_mpz_t(), divisor.get_mpz_t());
  return quotient;
}

// Row k times a1 minus row 1 times ak removes X (k = 2, 3); Cramer's rule on the reduced rows
// B2 Y + C2 Z + D2 = 0, B3 Y + C3 Z + D3 = 0 gives Y and Z over Delta = B2 C3 - B3 C2, and row 1
// gives X = -(b1 Y + c1 Z + d1) / a1. Delta is a1 times the determinant of the system, and the
// numerators of Y and Z are a1 times their determinants in Cramer's rule on the whole system;
// dividing a1 out of them halves the numbers that follow when a coefficient has many digits.
SystemOutcome SolveThree(const WholeRow& r1, const WholeRow& r2, const WholeRow& r3) {
  if (r1.a == 0) return SystemRefusal::FirstXCoefficientZero;
  const mpz_class b2 = r1.a * r2.b - r2.a * r1.b, c2 = r1.a * r2.c - r2.a * r1.c,
                  d2 = r1.a * r2.d - r2.a * r1.d;
  const mpz_class b3 = r1.a * r3.b - r3.a * r1.b, c3 = r1.a * r3.c - r3.a * r1.c,
                  d3 = r1.a * r3.d - r3.a * r1.d;
  const mpz_class delta = b2 * c3 - b3 * c2;
  if (delta == 0) return SystemRefusal::ReducedSystemSingular;
  const mpz_class det = Exactly(delta, r1.a);
  const mpz_class ny = Exactly(c2 * d3 - c3 * d2, r1.a);
  const mpz_class nz = Exactly(b3 * d2 - b2 * d3, r1.a);
  // X det = -(b1 ny + c1 nz + d1 det) / a1 is the whole number of Cramer's rule for X.
  const mpz_class nx = Exactly(-(r1.b * ny + r1.c * nz + r1.d * det), r1.a);
  return Solved(UnknownOf(nx, det), UnknownOf(ny, det), UnknownOf(nz, det));
}

// The solver warns and errs where the check only informs, and the check words a singular reduced
// system more briefly. The "?" asks the user to put a nonzero X coefficient into row 1 (a1, the
// first coefficient); it appears once the box is closed.
Refusal SolveRefusal(SystemRefusal refusal) {
  switch (refusal) {
    case SystemRefusal::XOrYMissing:
      return {{MessageKind::Plain, msg::kSystemXOrYMissing}};
    case SystemRefusal::ParallelLines:
      return {{MessageKind::Error, msg::kSystemParallelLines}};
    case SystemRefusal::InfinitelySolvable:
      return {{MessageKind::Warning, msg::kSystemInfinitelySolvable}};
    case SystemRefusal::FirstXCoefficientZero:
      return {{MessageKind::Warning, msg::kSystemFirstXCoefficientZero}, 0};
    case SystemRefusal::ReducedSystemSingular:
      return {{MessageKind::Warning, msg::kSystemReducedSingular}};
    case SystemRefusal::OutOfRange:
      break;
  }
  return kOutOfRange;
}

Refusal CheckRefusal(SystemRefusal refusal) {
  switch (refusal) {
    case SystemRefusal::ReducedSystemSingular:
      return {{MessageKind::Plain, msg::kSystemCheckReducedSingular}};
    case SystemRefusal::OutOfRange:
      return kOutOfRange;
    default:
      break;
  }
  const Refusal solve = SolveRefusal(refusal);
  return {{MessageKind::Plain, solve.message.text}, solve.marked};
}

SystemCoefficients SystemOf(const Coefficients<12>& c) {
  const auto& [a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3] = c;
  return SystemCoefficients{a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3};
}

}  // namespace

std::variant<SystemRefusal, SystemSolution> SolveLinearSystem(const SystemCoefficients& s) {
  const auto zero = [](const Coefficient& q) { return q.exact == 0; };
  if ((zero(s.a1) && zero(s.a2) && zero(s.a3)) || (zero(s.b1) && zero(s.b2) && zero(s.b3))) {
    return SystemRefusal::XOrYMissing;
  }
  const WholeRow r1 = Whole(s.a1, s.b1, s.c1, s.d1);
  const WholeRow r2 = Whole(s.a2, s.b2, s.c2, s.d2);
  if (zero(s.c1) && zero(s.c2) && zero(s.c3)) return SolveTwo(r1, r2);
  return SolveThree(r1, r2, Whole(s.a3, s.b3, s.c3, s.d3));
}

std::variant<Refusal, SystemSolution> LinearSystemComputation::Solve(
    const Coefficients<12>& coefficients) {
  auto solved = SolveLinearSystem(SystemOf(coefficients));
  if (const auto* refusal = std::get_if<SystemRefusal>(&solved)) return SolveRefusal(*refusal);
  return std::get<SystemSolution>(std::move(solved));
}

std::vector<std::string> LinearSystemComputation::Texts(const SystemSolution& solution,
                                                        Places places) {
  return {FormatFixed(solution.x.exact, places), FormatFixed(solution.y.exact, places),
          solution.z ? FormatFixed(solution.z->exact, places) : ""};
}

std::string LinearSystemComputation::Answer(const Coefficients<12>&,
                                            const SystemSolution& solution) {
  const auto line = [](std::string_view name, const SystemUnknown& u) {
    return QuotientLine(name, u.numerator, u.denominator, u.exact);
  };
  std::string answer = line("X", solution.x) + "\n" + line("Y", solution.y);
  if (solution.z) answer += "\n" + line("Z", *solution.z);
  return answer;
}

std::variant<Refusal, SystemSolution> LinearSystemComputation::Check(
    const Coefficients<12>& coefficients) {
  auto solved = SolveLinearSystem(SystemOf(coefficients));
  if (const auto* refusal = std::get_if<SystemRefusal>(&solved)) return CheckRefusal(*refusal);
  return std::get<SystemSolution>(std::move(solved));
}

// Each unknown is its numerator over the one common determinant, and each row is the typed one
// times a positive whole number: the terms of row k, times the determinant and that number, are
// the whole numbers ak·nx, bk·ny, ck·nz and dk·det, and multiplying every term by one number does
// not change the test. So the residuals are exact without a single fraction reduced.
bool LinearSystemComputation::Verify(const Coefficients<12>& coefficients,
                                     const SystemSolution& solution) {
  const SystemCoefficients s = SystemOf(coefficients);
  const std::array<WholeRow, 3> rows = {
      Whole(s.a1, s.b1, s.c1, s.d1), Whole(s.a2, s.b2, s.c2, s.d2), Whole(s.a3, s.b3, s.c3, s.d3)};
  const mpz_class& det = solution.x.denominator;
  bool correct = true;
  // Row 3 took no part in a solution in two unknowns, so it is not substituted either.
  const int substituted = solution.z ? 3 : 2;
  for (int k = 0; k < substituted; ++k) {
    const WholeRow& r = rows[k];
    std::vector<mpq_class> terms = {mpq_class(r.a * solution.x.numerator),
                                    mpq_class(r.b * solution.y.numerator), mpq_class(r.d * det)};
    if (solution.z) terms.emplace_back(r.c * solution.z->numerator);
    correct = PassesCheck(terms) && correct;
  }
  return correct;
}

std::string_view LinearSystemComputation::VerdictText(CheckVerdict verdict) {
  return verdict == CheckVerdict::Correct ? msg::kSystemCheckCorrect : msg::kSystemCheckDoubtful;
}

}  // namespace tamrix
