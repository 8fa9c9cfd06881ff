#include "solvers/linear.h"

#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"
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
  const std::array x = {ExactReal(SolveLinear(a.exact, b.exact))};
  const auto nearest = NearestDoublesOrReport(form, x);
  if (!nearest) return std::nullopt;
  return Solved{a.value, b.value, x[0], (*nearest)[0]};
}

}  // namespace

mpq_class SolveLinear(const mpq_class& a, const mpq_class& b) {
  return -b / a;
}

void Command1_Click(FrmMain& form) {
  form.SetEnabled(Button::Command6, true);
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  form.SetText(Field::Text3, FormatFixed(solved->x, Places::Eighteen));
  WriteAnswer(form, {Field::Text3}, ValueLine("X", solved->x));
}

void Command6_Click(FrmMain& form) {
  form.SetEnabled(Button::Command6, false);
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  if (!HeldByDoublesOrReport(form, std::array{solved->x}, std::array{solved->nearest})) return;
  const double ax = solved->a * solved->nearest;
  const double residual = ax + solved->b;
  if (!AllFiniteOrReport(form, {ax, residual})) return;
  form.ShowMessage(MessageKind::Plain, CheckMessage(PassesCheck(residual, {ax, solved->b})));
}

}  // namespace tamrix
