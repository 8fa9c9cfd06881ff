#include "solvers/linear_system.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "numtext/tolerance.h"
#include "solvers/panel_io.h"

namespace tamrix {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();  // 2^-52

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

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

  LinearSystemOutcome outcome;
  outcome.unknowns = 3;
  outcome.y = (c2.value * d3.value - c3.value * d2.value) / delta;
  const double z = (b3.value * d2.value - b2.value * d3.value) / delta;
  outcome.z = z;
  // Three quotients combined from left to right, not -(b1 Y + c1 Z + d1) / a1: the last bit of X
  // decides residuals, and the check must see the same bits.
  const double t1 = (-s.b1) * outcome.y;
  const double t2 = t1 / s.a1;
  const double t3 = s.c1 * z;
  const double t4 = t3 / s.a1;
  const double t5 = t2 - t4;
  const double t6 = s.d1 / s.a1;
  outcome.x = t5 - t6;
  if (!AllFinite({outcome.x, outcome.y, z})) return OutOfRange();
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
  const auto [a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3] = *read;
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
