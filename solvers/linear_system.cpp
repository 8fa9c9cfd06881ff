#include "solvers/linear_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "numtext/tolerance.h"
#include "solvers/exact_arithmetic.h"
#include "solvers/panel_io.h"

namespace tamrix {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();  // 2^-52

// p q - r s, both products formed first, with the sum of their magnitudes: the scale of the
// rounding errors in the difference.
struct Cross {
  double value;
  double size;
};

Cross CrossOf(double p, double q, double r, double s) {
  const double first = p * q;
  const double second = r * s;
  return {first - second, std::fabs(first) + std::fabs(second)};
}

// A pair of rows that is singular as the user typed it rarely has a determinant of exactly zero:
// the decimals are rounded to doubles (each off by up to e/2), then the products and the
// difference are rounded, which leaves it within about 3e/2 (|p q| + |r s|) of zero. A determinant
// within 2e of that scale is rounding and nothing else.
bool IsRoundingZero(const Cross& minor) {
  return std::fabs(minor.value) <= 2.0 * kEpsilon * minor.size;
}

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

// 0X + 0Y + d = 0 with d nonzero: an equation that nothing satisfies.
bool IsContradiction(double a, double b, double d) {
  return a == 0.0 && b == 0.0 && d != 0.0;
}

// Rows 1 and 2 with a zero determinant describe one line (or say nothing, 0 = 0) when the
// determinants with the constants in place of a column vanish as well; otherwise they contradict
// each other.
LinearSystemOutcome RefuseSingularPair(const SystemCoefficients& s) {
  const Cross in_x = CrossOf(s.a1, s.d2, s.a2, s.d1);
  const Cross in_y = CrossOf(s.b1, s.d2, s.b2, s.d1);
  if (!AllFinite({in_x.value, in_x.size, in_y.value, in_y.size})) return OutOfRange();
  const bool agree = IsRoundingZero(in_x) && IsRoundingZero(in_y) &&
                     !IsContradiction(s.a1, s.b1, s.d1) && !IsContradiction(s.a2, s.b2, s.d2);
  return Refused(agree ? SystemRefusal::InfinitelySolvable : SystemRefusal::ParallelLines);
}

// Cramer's rule on rows 1 and 2: a1 X + b1 Y = -d1, a2 X + b2 Y = -d2.
LinearSystemOutcome SolveTwo(const SystemCoefficients& s) {
  const Cross det = CrossOf(s.a1, s.b2, s.a2, s.b1);
  if (!AllFinite({det.value, det.size})) return OutOfRange();
  if (IsRoundingZero(det)) return RefuseSingularPair(s);
  LinearSystemOutcome outcome;
  outcome.unknowns = 2;
  outcome.x = (s.b1 * s.d2 - s.b2 * s.d1) / det.value;
  outcome.y = (s.a2 * s.d1 - s.a1 * s.d2) / det.value;
  if (!AllFinite({outcome.x, outcome.y})) return OutOfRange();
  return outcome;
}

// The reduced coefficients of rows 2 and 3 (row k times a1 minus row 1 times ak, which removes X)
// and their determinant Delta.
struct Reduced {
  double b2, c2, b3, c3, delta;
};

struct Unknowns {
  double x, y, z;
};

// Cramer's rule on the reduced rows for Y and Z, then row 1 for X, with d1 the constant of row 1
// and d2, d3 the reduced constants. The system and its corrections are solved by this same
// arithmetic.
Unknowns Substitute(const SystemCoefficients& s, const Reduced& m, double d1, double d2,
                    double d3) {
  const double y = (m.c2 * d3 - m.c3 * d2) / m.delta;
  const double z = (m.b3 * d2 - m.b2 * d3) / m.delta;
  // Three quotients combined from left to right, not -(b1 Y + c1 Z + d1) / a1: the last bit of X
  // decides residuals, and the check must see the same bits.
  const double t1 = (-s.b1) * y;
  const double t2 = t1 / s.a1;
  const double t3 = s.c1 * z;
  const double t4 = t3 / s.a1;
  const double t5 = t2 - t4;
  const double t6 = d1 / s.a1;
  return {t5 - t6, y, z};
}

// A sum of products without rounding errors: each product is split exactly (with a fused
// multiply-add) into its rounded value and its error, and every addition keeps its rounding error
// as a further part, so the parts add up to the exact sum. The parts stay ordered by magnitude
// and do not overlap; added from the smallest up they give the sum to about one rounding, and
// exactly zero when the sum is zero.
class ExactSum {
 public:
  void AddProduct(double p, double q) {
    const Exact product = TwoProduct(p, q);
    Add(product.error);
    Add(product.value);
  }
  void Add(double term) {
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
      const Exact sum = TwoSum(term, parts_[i]);
      term = sum.value;
      if (sum.error != 0.0) parts_[kept++] = sum.error;
    }
    parts_[kept++] = term;
    count_ = kept;
  }
  double Value() const {
    double value = 0.0;
    for (int i = 0; i < count_; ++i) value += parts_[i];
    return value;
  }

 private:
  std::array<double, 8> parts_{};  // one row: three products of two parts each, and d
  int count_ = 0;
};

// The residuals ak X + bk Y + ck Z + dk of the three rows to about one rounding each, and their
// norm: the largest of them relative to the largest coefficient of its row, so that a row counts
// the same however it is scaled. Nothing when a residual is beyond the range of a double.
struct Residuals {
  std::array<double, 3> r;
  double norm;
};

std::optional<Residuals> ResidualsOf(const SystemCoefficients& s, const Unknowns& u) {
  const std::array<std::array<double, 4>, 3> rows = {
      {{s.a1, s.b1, s.c1, s.d1}, {s.a2, s.b2, s.c2, s.d2}, {s.a3, s.b3, s.c3, s.d3}}};
  Residuals residuals{};
  for (int k = 0; k < 3; ++k) {
    const auto [a, b, c, d] = rows[k];
    ExactSum sum;
    sum.AddProduct(a, u.x);
    sum.AddProduct(b, u.y);
    sum.AddProduct(c, u.z);
    sum.Add(d);
    const double r = sum.Value();
    if (!std::isfinite(r)) return std::nullopt;
    residuals.r[k] = r;
    // Every row of a system that passed the test of Delta has a nonzero coefficient.
    const double largest = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    residuals.norm = std::max(residuals.norm, std::fabs(r) / largest);
  }
  return residuals;
}

// Eliminating X with a row 1 whose a1 is small beside the other coefficients magnifies rounding
// errors, and the rows are never reordered. So the solution is refined: with its residuals r in
// place of the constants, the same elimination (the same reduced coefficients and Delta) gives
// the correction e with A e + r = 0, and X + e replaces X while the norm of the residuals
// shrinks. Each correction leaves about the fraction cond e growth of the error (growth: how
// much a1 magnifies the reduced coefficients), so a few suffice where that is well below 1; where
// it is not, the norm stops shrinking and the best unknowns so far are kept. The norm weighs each
// row by its largest coefficient rather than by the size of its terms at X: when X is far off,
// the term that is off dominates its row, and a residual relative to the terms would stay near 1
// however much a correction gains. A solution whose residuals are exactly zero is kept bit for
// bit.
constexpr int kMaxCorrections = 8;

//
// The correction of X is taken from the row with the largest X coefficient, not from row 1: row 1
// would pass on the remaining errors of Y and Z magnified by b1 / a1 and c1 / a1, so that X
// stayed wrong in its last digits while its check passed.
Unknowns Refine(const SystemCoefficients& s, const Reduced& m, Unknowns best) {
  const std::array<std::array<double, 3>, 3> x_rows = {
      {{s.a1, s.b1, s.c1}, {s.a2, s.b2, s.c2}, {s.a3, s.b3, s.c3}}};
  int x_row = 0;
  for (int k = 1; k < 3; ++k) {
    if (std::fabs(x_rows[k][0]) > std::fabs(x_rows[x_row][0])) x_row = k;
  }
  const auto [a, b, c] = x_rows[x_row];
  std::optional<Residuals> residuals = ResidualsOf(s, best);
  for (int i = 0; i < kMaxCorrections && residuals && residuals->norm > 0.0; ++i) {
    const auto [r1, r2, r3] = residuals->r;
    Unknowns e =
        Substitute(s, m, r1, CrossOf(s.a1, r2, s.a2, r1).value, CrossOf(s.a1, r3, s.a3, r1).value);
    e.x = -((residuals->r[x_row] + b * e.y) + c * e.z) / a;
    const Unknowns next = {best.x + e.x, best.y + e.y, best.z + e.z};
    if (!AllFinite({next.x, next.y, next.z})) break;
    const std::optional<Residuals> next_residuals = ResidualsOf(s, next);
    if (!next_residuals || !(next_residuals->norm < residuals->norm)) break;
    best = next;
    residuals = next_residuals;
  }
  return best;
}

// Row k times a1 minus row 1 times ak removes X; Cramer's rule on the reduced rows gives Y and Z,
// and row 1 gives X.
LinearSystemOutcome SolveThree(const SystemCoefficients& s) {
  if (s.a1 == 0.0) return Refused(SystemRefusal::FirstXCoefficientZero);
  const Cross b2 = CrossOf(s.a1, s.b2, s.a2, s.b1);
  const Cross c2 = CrossOf(s.a1, s.c2, s.a2, s.c1);
  const Cross d2 = CrossOf(s.a1, s.d2, s.a2, s.d1);
  const Cross b3 = CrossOf(s.a1, s.b3, s.a3, s.b1);
  const Cross c3 = CrossOf(s.a1, s.c3, s.a3, s.c1);
  const Cross d3 = CrossOf(s.a1, s.d3, s.a3, s.d1);
  if (!AllFinite({b2.value, c2.value, d2.value, b3.value, c3.value, d3.value})) {
    return OutOfRange();
  }
  const double delta = b2.value * c3.value - b3.value * c2.value;
  // Delta is made of products of four coefficients. For a singular system the rounding of the
  // coefficients leaves it up to 2e (P2 Q3 + P3 Q2) from zero, and forming the reduced
  // coefficients and delta adds about as much again.
  const double bound = 4.0 * kEpsilon * (b2.size * c3.size + b3.size * c2.size);
  if (!AllFinite({delta, bound})) return OutOfRange();
  if (std::fabs(delta) <= bound) return Refused(SystemRefusal::ReducedSystemSingular);

  const Reduced m = {b2.value, c2.value, b3.value, c3.value, delta};
  const Unknowns base = Substitute(s, m, s.d1, d2.value, d3.value);
  if (!AllFinite({base.x, base.y, base.z})) return OutOfRange();
  const Unknowns refined = Refine(s, m, base);
  LinearSystemOutcome outcome;
  outcome.unknowns = 3;
  outcome.x = refined.x;
  outcome.y = refined.y;
  outcome.z = refined.z;
  return outcome;
}

// Whether a row's residual passes, or nothing when a term, the residual or the size of the terms
// is beyond the range of a double (an infinite size would let any residual pass).
std::optional<bool> RowPasses(double residual, std::initializer_list<double> terms) {
  double size = std::fabs(residual);
  for (double term : terms) size += std::fabs(term);
  if (!std::isfinite(size)) return std::nullopt;
  return PassesCheck(residual, terms);
}

constexpr std::array<Field, 12> kFields = {
    Field::Text13, Field::Text14, Field::Text15, Field::Text16, Field::Text17, Field::Text18,
    Field::Text19, Field::Text20, Field::Text21, Field::Text9,  Field::Text25, Field::Text26};

std::optional<SystemCoefficients> ReadSystem(FrmMain& form) {
  const auto read = ReadCoefficients(form, kFields);
  if (!read) return std::nullopt;
  const auto& [a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3] = *read;
  return SystemCoefficients{a1.value, b1.value, c1.value, d1.value, a2.value, b2.value,
                            c2.value, d2.value, a3.value, b3.value, c3.value, d3.value};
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

}  // namespace

LinearSystemOutcome SolveLinearSystem(const SystemCoefficients& s) {
  if ((s.a1 == 0.0 && s.a2 == 0.0 && s.a3 == 0.0) || (s.b1 == 0.0 && s.b2 == 0.0 && s.b3 == 0.0)) {
    return Refused(SystemRefusal::XOrYMissing);
  }
  if (s.c1 == 0.0 && s.c2 == 0.0 && s.c3 == 0.0) return SolveTwo(s);
  return SolveThree(s);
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
  const double x = solved.x;
  const double y = solved.y;
  const std::array<std::array<double, 4>, 3> rows = {
      {{s.a1, s.b1, s.c1, s.d1}, {s.a2, s.b2, s.c2, s.d2}, {s.a3, s.b3, s.c3, s.d3}}};
  bool correct = true;
  // Row 3 took no part in a solution in two unknowns, so it is not substituted either.
  for (int k = 0; k < solved.unknowns; ++k) {
    const auto [a, b, c, d] = rows[k];
    const double ax = a * x;
    const double by = b * y;
    std::optional<bool> passes;
    if (solved.z) {
      const double cz = c * *solved.z;
      passes = RowPasses(((ax + by) + cz) + d, {ax, by, cz, d});
    } else {
      passes = RowPasses((ax + by) + d, {ax, by, d});
    }
    if (!passes) {
      check.in_range = false;
      return check;
    }
    correct = correct && *passes;
  }
  check.verdict = correct ? CheckVerdict::Correct : CheckVerdict::Doubtful;
  return check;
}

void Command4_Click(FrmMain& form) {
  form.SetEnabled(Button::Command5, true);
  const auto coefficients = ReadSystem(form);
  if (!coefficients) return;
  const LinearSystemOutcome outcome = SolveLinearSystem(*coefficients);
  if (!outcome.in_range) {
    form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
    return;
  }
  if (outcome.refusal) {
    const RefusalMessage message = MessageFor(*outcome.refusal);
    ShowRefusal(form, *outcome.refusal, message.solve_kind, message.solve_text);
    return;
  }
  form.SetText(Field::Text22, FormatFixed(outcome.x, Places::Twelve));
  form.SetText(Field::Text23, FormatFixed(outcome.y, Places::Twelve));
  form.SetText(Field::Text24, outcome.z ? FormatFixed(*outcome.z, Places::Twelve) : "");
}

void Command5_Click(FrmMain& form) {
  form.SetEnabled(Button::Command5, false);
  const auto coefficients = ReadSystem(form);
  if (!coefficients) return;
  const LinearSystemCheck check = CheckLinearSystem(*coefficients);
  if (!check.in_range) {
    form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
    return;
  }
  if (check.refusal) {
    ShowRefusal(form, *check.refusal, MessageKind::Plain, MessageFor(*check.refusal).check_text);
    return;
  }
  form.ShowMessage(MessageKind::Plain, check.verdict == CheckVerdict::Correct
                                           ? msg::kSystemCheckCorrect
                                           : msg::kSystemCheckDoubtful);
}

}  // namespace tamrix
