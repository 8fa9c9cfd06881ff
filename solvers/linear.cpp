#include "solvers/linear.h"

#include "numtext/tolerance.h"
#include "solvers/panel_io.h"

namespace tamrix {
namespace {

constexpr std::array<Field, 2> kFields = {Field::Text1, Field::Text2};

// Reads and tests the fields as both handlers do; returns the coefficients and the root, or
// nothing once the user has been told why not.
struct Solved {
  double a, b, x;
};

std::optional<Solved> ReadAndSolve(FrmMain& form) {
  const auto coefficients = ReadCoefficients(form, kFields);
  if (!coefficients) return std::nullopt;
  const auto [a, b] = *coefficients;
  if (a == 0.0) {
    form.ShowMessage(MessageKind::Plain, msg::kLinearZeroCoefficient);
    return std::nullopt;
  }
  const double x = SolveLinear(a, b);
  if (!AllFiniteOrReport(form, {x})) return std::nullopt;
  return Solved{a, b, x};
}

}  // namespace

double SolveLinear(double a, double b) {
  return (b * -1.0) / a;
}

void Command1_Click(FrmMain& form) {
  form.SetEnabled(Button::Command6, true);
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  form.SetText(Field::Text3, FormatFixed(solved->x, Places::Eighteen));
}

void Command6_Click(FrmMain& form) {
  form.SetEnabled(Button::Command6, false);
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  const double ax = solved->a * solved->x;
  const double residual = ax + solved->b;
  if (!AllFiniteOrReport(form, {ax, residual})) return;
  form.ShowMessage(MessageKind::Plain, PassesCheck(residual, {ax, solved->b})
                                           ? msg::kCheckCorrect
                                           : msg::kCheckDoubtful);
}

}  // namespace tamrix
