#include "solvers/linear_system.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"
#include "solvers/filter.h"
#include "solvers/panel_io.h"
#include "solvers/roots.h"

namespace tamrix {
namespace {

LinearSystemOutcome OutOfRange() {
  LinearSystemOutcome outcome;
  outcome.in_range = false;
  return outcome;
}

LinearSystemOutcome Refused(SystemRefusal refusal) {
  LinearSystemOutcome outcome;
  outcome.refusal = refusal;
  return outcome;
}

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

LinearSystemOutcome Solved(SystemUnknown x, SystemUnknown y, std::optional<SystemUnknown> z) {
  if (!AllFinite({x.nearest, y.nearest, z ? z->nearest : 0.0})) return OutOfRange();
  LinearSystemOutcome outcome;
  outcome.unknowns = z ? 3 : 2;
  outcome.x = std::move(x);
  outcome.y = std::move(y);
  outcome.z = std::move(z);
  return outcome;
}

// 0X + 0Y + d = 0 with d nonzero: an equation that nothing satisfies.
bool IsContradiction(const WholeRow& r) {
  return r.a == 0 && r.b == 0 && r.d != 0;
}

// Cramer's rule on rows 1 and 2: a1 X + b1 Y = -d1, a2 X + b2 Y = -d2. With a zero determinant
// the rows describe one line (or say nothing, 0 = 0) when the determinants with the constants in
// place of a column vanish as well and neither row says 0 = d; otherwise they contradict each
// other.
LinearSystemOutcome SolveTwo(const WholeRow& r1, const WholeRow& r2) {
  const mpz_class det = r1.a * r2.b - r2.a * r1.b;
  if (det == 0) {
    const bool agree = r1.a * r2.d - r2.a * r1.d == 0 && r1.b * r2.d - r2.b * r1.d == 0 &&
                       !IsContradiction(r1) && !IsContradiction(r2);
    return Refused(agree ? SystemRefusal::InfinitelySolvable : SystemRefusal::ParallelLines);
  }
  return Solved(UnknownOf(r1.b * r2.d - r2.b * r1.d, det),
                UnknownOf(r2.a * r1.d - r1.a * r2.d, det), std::nullopt);
}

// p q - r s, with one temporary less than the expression would make: for numbers of many digits
// each pass over them counts.
mpz_class Cross(const mpz_class& p, const mpz_class& q, const mpz_class& r, const mpz_class& s) {
  mpz_class result;
  mpz_mul(result.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  mpz_submul(result.get_mpz_t(), r.get_mpz_t(), s.get_mpz_t());
  return result;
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
LinearSystemOutcome SolveThree(const WholeRow& r1, const WholeRow& r2, const WholeRow& r3) {
  if (r1.a == 0) return Refused(SystemRefusal::FirstXCoefficientZero);
  const mpz_class ab = Cross(r2.a, r3.b, r3.a, r2.b), ac = Cross(r2.a, r3.c, r3.a, r2.c),
                  ad = Cross(r2.a, r3.d, r3.a, r2.d), bc = Cross(r2.b, r3.c, r3.b, r2.c),
                  bd = Cross(r2.b, r3.d, r3.b, r2.d), cd = Cross(r2.c, r3.d, r3.c, r2.d);
  const mpz_class det = Determinant(r1.a, r1.b, r1.c, bc, ac, ab);
  if (det == 0) return Refused(SystemRefusal::ReducedSystemSingular);
  // The constants −d in place of each column in turn: −det(d, b, c), −det(a, d, c), −det(a, b, d).
  const mpz_class nx = -Determinant(r1.d, r1.b, r1.c, bc, -cd, -bd);
  const mpz_class ny = -Determinant(r1.a, r1.d, r1.c, -cd, ac, ad);
  const mpz_class nz = -Determinant(r1.a, r1.b, r1.d, bd, ad, ab);
  return Solved(UnknownOf(nx, det), UnknownOf(ny, det), UnknownOf(nz, det));
}

// Whether a row's residual passes, or nothing when a term, the residual or the size of the terms
// is beyond the range of a double (an infinite size would let any residual pass).
std::optional<bool> RowPasses(double residual, std::initializer_list<double> terms) {
  double size = std::fabs(residual);
  for (double term : terms) size += std::fabs(term);
  if (!std::isfinite(size)) return std::nullopt;
  return PassesCheck(residual, terms);
}

// Whether every row that took part in the solution passes with the doubles of the unknowns
// substituted, or nothing when a term or a residual is beyond the range of a double. Row 3 took no
// part in a solution in two unknowns, so it is not substituted either.
std::optional<bool> RowsPass(const std::array<std::array<double, 4>, 3>& rows, int unknowns,
                             const std::array<double, 3>& values) {
  const auto [x, y, z] = values;
  bool correct = true;
  for (int k = 0; k < unknowns; ++k) {
    const auto [a, b, c, d] = rows[static_cast<std::size_t>(k)];
    const double ax = a * x;
    const double by = b * y;
    std::optional<bool> passes;
    if (unknowns == 3) {
      const double cz = c * z;
      passes = RowPasses(((ax + by) + cz) + d, {ax, by, cz, d});
    } else {
      passes = RowPasses((ax + by) + d, {ax, by, d});
    }
    if (!passes) return std::nullopt;
    correct = correct && *passes;
  }
  return correct;
}

constexpr std::array<Field, 12> kFields = {
    Field::Text13, Field::Text14, Field::Text15, Field::Text16, Field::Text17, Field::Text18,
    Field::Text19, Field::Text20, Field::Text21, Field::Text9,  Field::Text25, Field::Text26};

std::optional<SystemCoefficients> ReadSystem(FrmMain& form) {
  const auto read = ReadCoefficients(form, kFields);
  if (!read) return std::nullopt;
  const auto& [a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3] = *read;
  return SystemCoefficients{a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3};
}

// The solver warns and errs where the check only informs, and the check words a singular reduced
// system more briefly.
struct RefusalMessage {
  MessageKind solve_kind;
  std::string_view solve_text;
  std::string_view check_text;
};

RefusalMessage MessageFor(SystemRefusal refusal) {
  switch (refusal) {
    case SystemRefusal::XOrYMissing:
      return {MessageKind::Plain, msg::kSystemXOrYMissing, msg::kSystemXOrYMissing};
    case SystemRefusal::ParallelLines:
      return {MessageKind::Error, msg::kSystemParallelLines, msg::kSystemParallelLines};
    case SystemRefusal::InfinitelySolvable:
      return {MessageKind::Warning, msg::kSystemInfinitelySolvable, msg::kSystemInfinitelySolvable};
    case SystemRefusal::FirstXCoefficientZero:
      return {MessageKind::Warning, msg::kSystemFirstXCoefficientZero,
              msg::kSystemFirstXCoefficientZero};
    case SystemRefusal::ReducedSystemSingular:
      break;
  }
  return {MessageKind::Warning, msg::kSystemReducedSingular, msg::kSystemCheckReducedSingular};
}

// The "?" asks the user to put a nonzero X coefficient into row 1; it appears once the box is
// closed.
void ShowRefusal(FrmMain& form, SystemRefusal refusal, MessageKind kind, std::string_view text) {
  form.ShowMessage(kind, text);
  if (refusal == SystemRefusal::FirstXCoefficientZero) form.SetText(Field::Text13, "?");
}

enum class Step { Solve, Check };

// What the solve and the check do first: Command5 enabled by the solve and disabled by the check,
// the twelve fields read, `compute` run on them, and a range error or a refusal shown, with the
// solve's or the check's message. The result when there is more to show, else nothing.
template <typename Compute>
auto SolveOrCheck(FrmMain& form, Step step, Compute compute)
    -> std::optional<decltype(compute(std::declval<const SystemCoefficients&>()))> {
  form.SetEnabled(Button::Command5, step == Step::Solve);
  const auto coefficients = ReadSystem(form);
  if (!coefficients) return std::nullopt;
  auto result = compute(*coefficients);
  if (!result.in_range) {
    form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
    return std::nullopt;
  }
  if (result.refusal) {
    const RefusalMessage message = MessageFor(*result.refusal);
    if (step == Step::Solve) {
      ShowRefusal(form, *result.refusal, message.solve_kind, message.solve_text);
    } else {
      ShowRefusal(form, *result.refusal, MessageKind::Plain, message.check_text);
    }
    return std::nullopt;
  }
  return result;
}

// The check's message for a system whose every row passed, or not.
std::string_view Verdict(bool correct) {
  return correct ? msg::kSystemCheckCorrect : msg::kSystemCheckDoubtful;
}

// The twelve fields as short decimals, in rows a1 b1 c1 d1, a2 … d3, for the fast path.
std::optional<std::array<ShortDecimal, 12>> ReadShortRows(const FrmMain& form) {
  constexpr std::array<Field, 12> kByRow = {
      Field::Text13, Field::Text14, Field::Text15, Field::Text9,  Field::Text16, Field::Text17,
      Field::Text18, Field::Text25, Field::Text19, Field::Text20, Field::Text21, Field::Text26};
  return ReadShortDecimals(form, kByRow);
}

// X, Y and Z exactly and as decimals, one line each.
std::string Answer(const LinearSystemOutcome& outcome) {
  const auto line = [](std::string_view name, const SystemUnknown& u) {
    return QuotientLine(name, u.numerator, u.denominator, u.exact);
  };
  std::string answer = line("X", outcome.x) + "\n" + line("Y", outcome.y);
  if (outcome.z) answer += "\n" + line("Z", *outcome.z);
  return answer;
}

constexpr std::initializer_list<Field> kResults = {Field::Text22, Field::Text23, Field::Text24};

}  // namespace

LinearSystemOutcome SolveLinearSystem(const SystemCoefficients& s) {
  const auto zero = [](const Coefficient& q) { return q.exact == 0; };
  if ((zero(s.a1) && zero(s.a2) && zero(s.a3)) || (zero(s.b1) && zero(s.b2) && zero(s.b3))) {
    return Refused(SystemRefusal::XOrYMissing);
  }
  const WholeRow r1 = Whole(s.a1, s.b1, s.c1, s.d1);
  const WholeRow r2 = Whole(s.a2, s.b2, s.c2, s.d2);
  if (zero(s.c1) && zero(s.c2) && zero(s.c3)) return SolveTwo(r1, r2);
  return SolveThree(r1, r2, Whole(s.a3, s.b3, s.c3, s.d3));
}

LinearSystemCheck CheckLinearSystem(const SystemCoefficients& s) {
  const LinearSystemOutcome solved = SolveLinearSystem(s);
  LinearSystemCheck check;
  if (!solved.in_range) {
    check.in_range = false;
    return check;
  }
  if (solved.refusal) {
    check.refusal = solved.refusal;
    return check;
  }
  // A residual of an unknown that its nearest double does not hold would say nothing.
  const auto held = [](const SystemUnknown& u) { return HeldByDouble(u.exact, u.nearest); };
  if (!held(solved.x) || !held(solved.y) || (solved.z && !held(*solved.z))) {
    check.in_range = false;
    return check;
  }
  const std::array<std::array<double, 4>, 3> rows = {
      {{s.a1.value, s.b1.value, s.c1.value, s.d1.value},
       {s.a2.value, s.b2.value, s.c2.value, s.d2.value},
       {s.a3.value, s.b3.value, s.c3.value, s.d3.value}}};
  const std::optional<bool> correct =
      RowsPass(rows, solved.unknowns,
               {solved.x.nearest, solved.y.nearest, solved.z ? solved.z->nearest : 0.0});
  if (!correct) {
    check.in_range = false;
    return check;
  }
  check.verdict = *correct ? CheckVerdict::Correct : CheckVerdict::Doubtful;
  return check;
}

void Command4_Click(FrmMain& form) {
  form.SetEnabled(Button::Command5, true);
  if (const auto typed = ReadShortRows(form)) {
    if (const auto solved = FilterLinearSystem(*typed, Want::Text)) {
      const auto& [x, y, z] = solved->values;
      form.SetText(Field::Text22, FixedText(x.rounded));
      form.SetText(Field::Text23, FixedText(y.rounded));
      form.SetText(Field::Text24, solved->unknowns == 3 ? FixedText(z.rounded) : "");
      WriteAnswer(form, kResults, [rows = *typed] {
        std::array<Coefficient, 12> c;
        for (std::size_t i = 0; i < 12; ++i) c[i] = {rows[i].value, ExactValue(rows[i]), true};
        return Answer(SolveLinearSystem(
            {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]}));
      });
      return;
    }
  }
  const auto outcome = SolveOrCheck(form, Step::Solve, SolveLinearSystem);
  if (!outcome) return;
  form.SetText(Field::Text22, FormatFixed(outcome->x.exact, Places::Twelve));
  form.SetText(Field::Text23, FormatFixed(outcome->y.exact, Places::Twelve));
  form.SetText(Field::Text24, outcome->z ? FormatFixed(outcome->z->exact, Places::Twelve) : "");
  const auto kept = std::make_shared<const LinearSystemOutcome>(*outcome);
  WriteAnswer(form, kResults, [kept] { return Answer(*kept); });
}

void Command5_Click(FrmMain& form) {
  form.SetEnabled(Button::Command5, false);
  if (const auto typed = ReadShortRows(form)) {
    if (const auto solved = FilterLinearSystem(*typed, Want::Double)) {
      std::array<std::array<double, 4>, 3> rows{};
      for (std::size_t i = 0; i < 12; ++i) rows[i / 4][i % 4] = (*typed)[i].value;
      const auto& [x, y, z] = solved->values;
      if (const auto correct =
              RowsPass(rows, solved->unknowns, {x.nearest, y.nearest, z.nearest})) {
        form.ShowMessage(MessageKind::Plain, Verdict(*correct));
        return;
      }
    }
  }
  const auto check = SolveOrCheck(form, Step::Check, CheckLinearSystem);
  if (!check) return;
  form.ShowMessage(MessageKind::Plain, Verdict(check->verdict == CheckVerdict::Correct));
}

}  // namespace tamrix
