#include "solvers/linear.h"

#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"
#include "solvers/filter.h"
#include "solvers/panel_io.h"

namespace tamrix {
namespace {

constexpr std::array<Field, 2> kFields = {Field::Text1, Field::Text2};

// Reads and tests the fields as both handlers do; returns the coefficients as doubles, the exact
// root and the double nearest to it, or nothing once the user has been told why not.
struct Solved {
  double a, b;
  ExactReal x;
  double nearest;
};

std::optional<Solved> ReadAndSolve(FrmMain& form) {
  const auto coefficients = ReadCoefficients(form, kFields);
  if (!coefficients) return std::nullopt;
  const auto& [a, b] = *coefficients;
  if (a.exact == 0) {
    form.ShowMessage(MessageKind::Plain, msg::kLinearZeroCoefficient);
    return std::nullopt;
  }
  const std::array x = {SolveLinear(a.exact, b.exact)};
  const auto nearest = NearestDoublesOrReport(form, x);
  if (!nearest) return std::nullopt;
  return Solved{a.value, b.value, x[0], (*nearest)[0]};
}

// The check's verdict on the nearest double of the root, substituted in doubles.
void ShowVerdict(FrmMain& form, double a, double b, double x) {
  const double ax = a * x;
  const double residual = ax + b;
  if (!AllFiniteOrReport(form, {ax, residual})) return;
  form.ShowMessage(MessageKind::Plain, CheckMessage(PassesCheck(residual, {ax, b})));
}

}  // namespace

ExactReal SolveLinear(const mpq_class& a, const mpq_class& b) {
  return ExactReal::Quotient(-b.get_num() * a.get_den(), b.get_den() * a.get_num());
}

void Command1_Click(FrmMain& form) {
  form.SetEnabled(Button::Command6, true);
  if (const auto typed = ReadShortDecimals(form, kFields)) {
    const auto& [a, b] = *typed;
    if (const auto x = FilterLinear(a, b, Want::Text)) {
      form.SetText(Field::Text3, FixedText(x->rounded));
      WriteAnswer(form, {Field::Text3},
                  [a, b] { return ValueLine("X", SolveLinear(ExactValue(a), ExactValue(b))); });
      return;
    }
  }
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  form.SetText(Field::Text3, FormatFixed(solved->x, Places::Eighteen));
  WriteAnswer(form, {Field::Text3}, [x = solved->x] { return ValueLine("X", x); });
}

void Command6_Click(FrmMain& form) {
  form.SetEnabled(Button::Command6, false);
  if (const auto typed = ReadShortDecimals(form, kFields)) {
    const auto& [a, b] = *typed;
    if (const auto x = FilterLinear(a, b, Want::Double)) {
      ShowVerdict(form, a.value, b.value, x->nearest);
      return;
    }
  }
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  if (!HeldByDoublesOrReport(form, std::array{solved->x}, std::array{solved->nearest})) return;
  ShowVerdict(form, solved->a, solved->b, solved->nearest);
}

}  // namespace tamrix
