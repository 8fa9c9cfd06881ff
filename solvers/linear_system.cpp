#include "solvers/linear_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "numtext/tolerance.h"
#include "solvers/math/answer_lines.h"
#include "solvers/math/filter.h"
#include "solvers/math/roots.h"
#include "threads/interruption.h"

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
  std::vector<mpz_class> whole = WholeMultiples({&a.exact, &b.exact, &c.exact, &d.exact});
  return {std::move(whole[0]), std::move(whole[1]), std::move(whole[2]), std::move(whole[3])};
}

// numerator / denominator with its nearest double, which is infinite beyond the range of a double
// (as rounding to nearest makes it); no common factor is cancelled (ExactReal::Quotient).
SystemUnknown UnknownOf(const mpz_class& numerator, const mpz_class& denominator) {
  ExactReal exact = ExactReal::Quotient(numerator, denominator);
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

// p q - r s, with one temporary less than the expression would make: for numbers of many digits
// each pass over them counts.
mpz_class Cross(const mpz_class& p, const mpz_class& q, const mpz_class& r, const mpz_class& s) {
  mpz_class result;
  mpz_mul(result.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  mpz_submul(result.get_mpz_t(), r.get_mpz_t(), s.get_mpz_t());
  return result;
}

// Rows of numbers long enough that their products are worth threads of their own: more than this
// many words of digits together.
constexpr std::size_t kLongRowsLimbs = 2000;

bool Long(std::initializer_list<const WholeRow*> rows) {
  std::size_t limbs = 0;
  for (const WholeRow* r : rows) {
    for (const mpz_class* n : {&r->a, &r->b, &r->c, &r->d}) limbs += mpz_size(n->get_mpz_t());
  }
  return limbs > kLongRowsLimbs;
}

// Cramer's rule on rows 1 and 2: a1 X + b1 Y = -d1, a2 X + b2 Y = -d2. With a zero determinant
// the rows describe one line (or say nothing, 0 = 0) when the determinants with the constants in
// place of a column vanish as well and neither row says 0 = d; otherwise they contradict each
// other.
SystemOutcome SolveTwo(const WholeRow& r1, const WholeRow& r2) {
  // The determinant, then those with the constants in place of X's and of Y's column.
  std::array<mpz_class, 3> det;
  InParallelIf(Long({&r1, &r2}), det.size(), [&](std::size_t i) {
    switch (i) {
      case 0:
        det[i] = Cross(r1.a, r2.b, r2.a, r1.b);
        break;
      case 1:
        det[i] = Cross(r1.b, r2.d, r2.b, r1.d);
        break;
      default:
        det[i] = Cross(r2.a, r1.d, r1.a, r2.d);
        break;
    }
  });
  if (det[0] == 0) {
    const bool agree = det[2] == 0 && det[1] == 0 && !IsContradiction(r1) && !IsContradiction(r2);
    return agree ? SystemRefusal::InfinitelySolvable : SystemRefusal::ParallelLines;
  }
  return Solved(UnknownOf(det[1], det[0]), UnknownOf(det[2], det[0]), std::nullopt);
}

// The determinant of the columns u, v, w of rows 1 to 3, expanded along row 1 with the minors of
// rows 2 and 3: u1 m(v, w) − v1 m(u, w) + w1 m(u, v).
mpz_class Determinant(const mpz_class& u1, const mpz_class& v1, const mpz_class& w1,
                      const mpz_class& vw, const mpz_class& uw, const mpz_class& uv) {
  mpz_class result;
  mpz_mul(result.get_mpz_t(), u1.get_mpz_t(), vw.get_mpz_t());
  mpz_submul(result.get_mpz_t(), v1.get_mpz_t(), uw.get_mpz_t());
  mpz_addmul(result.get_mpz_t(), w1.get_mpz_t(), uv.get_mpz_t());
  return result;
}

// Three unknowns by Cramer's rule on the rows as typed (a1 X + b1 Y + c1 Z = −d1, …), the four
// determinants expanded along row 1 and sharing the six minors of rows 2 and 3: no division, and
// no number longer than three coefficients. Row 1 must have a nonzero X coefficient (the rows are
// never reordered), and the determinant is zero exactly when eliminating X with row 1 leaves a
// singular system in Y and Z.
SystemOutcome SolveThree(const WholeRow& r1, const WholeRow& r2, const WholeRow& r3) {
  if (r1.a == 0) return SystemRefusal::FirstXCoefficientZero;
  const bool in_parallel = Long({&r1, &r2, &r3});
  const auto column = [](const WholeRow& r, std::size_t j) -> const mpz_class& {
    return j == 0 ? r.a : j == 1 ? r.b : j == 2 ? r.c : r.d;
  };
  // The minors of rows 2 and 3 for the column pairs ab, ac, ad, bc, bd, cd.
  constexpr std::array<std::pair<std::size_t, std::size_t>, 6> kPairs = {
      {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
  std::array<mpz_class, 6> minor;
  InParallelIf(in_parallel, minor.size(), [&](std::size_t i) {
    const auto [j, k] = kPairs[i];
    minor[i] = Cross(column(r2, j), column(r3, k), column(r3, j), column(r2, k));
  });
  const mpz_class &ab = minor[0], &ac = minor[1], &ad = minor[2], &bc = minor[3], &bd = minor[4],
                  &cd = minor[5];
  // The determinant, then the constants −d in place of each column in turn: −det(d, b, c),
  // −det(a, d, c), −det(a, b, d).
  std::array<mpz_class, 4> det;
  InParallelIf(in_parallel, det.size(), [&](std::size_t i) {
    switch (i) {
      case 0:
        det[i] = Determinant(r1.a, r1.b, r1.c, bc, ac, ab);
        break;
      case 1:
        det[i] = -Determinant(r1.d, r1.b, r1.c, bc, -cd, -bd);
        break;
      case 2:
        det[i] = -Determinant(r1.a, r1.d, r1.c, -cd, ac, ad);
        break;
      default:
        det[i] = -Determinant(r1.a, r1.b, r1.d, bd, ad, ab);
        break;
    }
  });
  if (det[0] == 0) return SystemRefusal::ReducedSystemSingular;
  return Solved(UnknownOf(det[1], det[0]), UnknownOf(det[2], det[0]), UnknownOf(det[3], det[0]));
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

// The short decimals in the rows' order a1 b1 c1 d1, a2 … d3.
std::array<ShortDecimal, 12> RowsOf(const Shorts<12>& c) {
  const auto& [a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3] = c;
  return {a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3};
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
  // Row 3 took no part in a solution in two unknowns, so it is not substituted either.
  const std::size_t substituted = solution.z ? 3 : 2;
  std::array<bool, 3> passes{};
  InParallelIf(Long({&rows[0], &rows[1], &rows[2]}), substituted, [&](std::size_t k) {
    const WholeRow& r = rows[k];
    std::vector<mpq_class> terms = {mpq_class(r.a * solution.x.numerator),
                                    mpq_class(r.b * solution.y.numerator), mpq_class(r.d * det)};
    if (solution.z) terms.emplace_back(r.c * solution.z->numerator);
    passes[k] = PassesCheck(terms);
  });
  return std::all_of(passes.begin(), passes.begin() + substituted, [](bool p) { return p; });
}

std::string_view LinearSystemComputation::VerdictText(CheckVerdict verdict) {
  return verdict == CheckVerdict::Correct ? msg::kSystemCheckCorrect : msg::kSystemCheckDoubtful;
}

std::optional<FastSolution> LinearSystemComputation::FastSolve(const Shorts<12>& coefficients,
                                                               Places places) {
  const auto solved = FilterLinearSystem(RowsOf(coefficients), places);
  if (!solved) return std::nullopt;
  const auto& [x, y, z] = solved->values;
  return FastSolution{{FixedText(x), FixedText(y), solved->unknowns == 3 ? FixedText(z) : ""},
                      std::nullopt};
}

}  // namespace tamrix
