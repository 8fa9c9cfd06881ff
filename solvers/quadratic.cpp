#include "solvers/quadratic.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "numtext/tolerance.h"
#include "solvers/exact_arithmetic.h"
#include "solvers/panel_io.h"

namespace tamrix {

double Discriminant(double a, double b, double c) {
  // b · b, not a power: the correction below needs the correctly rounded square.
  const Exact square = TwoProduct(b, b);
  const Exact product = TwoProduct(4.0 * a, c);
  const double d = square.value - product.value;
  // Kahan's method: when b² and 4ac nearly cancel, their difference is exact but has lost the
  // rounding errors of both products; adding the difference of those errors back makes d correct
  // to within two units in the last place. Otherwise the plain difference is good enough.
  if (!std::isfinite(d) || 3.0 * std::fabs(d) >= square.value + std::fabs(product.value)) return d;
  return d + (square.error - product.error);
}

QuadraticRoots SolveQuadratic(double a, double b, double c) {
  double d = Discriminant(a, b, c);
  if (d < 0.0) {
    d = d * -1.0;
    const double re = (-1.0 * b) / (2.0 * a);
    const double im = std::fabs(std::sqrt(d) / (2.0 * a));
    return ComplexRoots{re, im};
  }
  // (−b ± √d)/(2a) subtracts nearly equal numbers in one of the two roots when b² ≫ |4ac|. Instead
  // t = b + sign(b)·√d adds magnitudes; −t/(2a) is the root whose numerator has √d with the sign
  // of −b, and 2c/(−t), the same root written from the product of the roots c/a, is the other.
  const double s = std::sqrt(d);
  const bool b_negative = b < 0.0;  // a negative zero counts as zero, whose sign is +1
  const double t = b_negative ? b - s : b + s;
  if (t == 0.0) return RealRoots{0.0, 0.0};  // b = 0 and d = 0, so c = 0: a double root at 0
  const double added = -t / (2.0 * a);
  const double other = (2.0 * c) / -t;
  // −t = −b − sign(b)·√d: it carries −√d when b ≥ 0 (X2) and +√d when b < 0 (X1).
  return b_negative ? RealRoots{added, other} : RealRoots{other, added};
}

namespace {

constexpr std::array<Field, 3> kFields = {Field::Text4, Field::Text5, Field::Text6};

struct Solved {
  double a, b, c;
  QuadraticRoots roots;
};

// Reads the fields and solves, as both handlers do: a zero leading coefficient is replaced by 1
// after telling the user, and the handler goes on. Returns nothing once the user has been told
// that a value is beyond the range of a double.
std::optional<Solved> ReadAndSolve(FrmMain& form) {
  const auto coefficients = ReadCoefficients(form, kFields);
  if (!coefficients) return std::nullopt;
  auto a = (*coefficients)[0].value;
  const double b = (*coefficients)[1].value;
  const double c = (*coefficients)[2].value;
  if (a == 0.0) {
    form.ShowMessage(MessageKind::Plain, msg::kQuadraticZeroCoefficient);
    a = 1.0;
    form.SetText(Field::Text4, FormatInteger(1));
  }
  const QuadraticRoots roots = SolveQuadratic(a, b, c);
  const bool finite = std::visit(
      [&form](const auto& r) {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, RealRoots>) {
          return AllFiniteOrReport(form, {r.x1, r.x2});
        } else {
          return AllFiniteOrReport(form, {r.re, r.im});
        }
      },
      roots);
  if (!finite) return std::nullopt;
  return Solved{a, b, c, roots};
}

}  // namespace

void Command2_Click(FrmMain& form) {
  form.SetEnabled(Button::Command7, true);
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  if (const auto* complex = std::get_if<ComplexRoots>(&solved->roots)) {
    form.ShowMessage(MessageKind::Warning, msg::kQuadraticComplexRoots);
    form.SetEnabled(Button::Command7, false);
    const std::string re = FormatGeneral(complex->re);
    const std::string im = FormatGeneral(complex->im);
    form.SetText(Field::Text7, re + " +" + im + " i");
    form.SetText(Field::Text8, re + " -" + im + " i");
    return;
  }
  const auto& real = std::get<RealRoots>(solved->roots);
  form.SetText(Field::Text7, FormatFixed(real.x1, Places::Sixteen));
  form.SetText(Field::Text8, FormatFixed(real.x2, Places::Sixteen));
}

void Command7_Click(FrmMain& form) {
  form.SetEnabled(Button::Command7, false);
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  const auto* real = std::get_if<RealRoots>(&solved->roots);
  if (!real) {
    form.ShowMessage(MessageKind::Warning, msg::kQuadraticNoRealRoots);
    return;
  }
  bool passes = true;
  for (const double x : {real->x1, real->x2}) {
    const double ax2 = solved->a * std::pow(x, 2.0);
    const double bx = solved->b * x;
    const double residual = std::fabs((ax2 + bx) + solved->c);
    if (!AllFiniteOrReport(form, {ax2, bx, residual})) return;
    passes = PassesCheck(residual, {ax2, bx, solved->c}) && passes;
  }
  form.ShowMessage(MessageKind::Plain, passes ? msg::kCheckCorrect : msg::kCheckDoubtful);
}

}  // namespace tamrix
