#include "solvers/quadratic.h"

#include <cmath>
#include <memory>
#include <string>

#include "numtext/tolerance.h"
#include "solvers/answer_lines.h"
#include "solvers/filter.h"
#include "solvers/panel_io.h"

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
  const Polynomial f = {mpq_class(C), mpq_class(B), mpq_class(A)};
  return RealRoots{
      ExactReal::Root(f, 1, [e](arb_t x, slong prec) { return EncloseRoot(*e, true, x, prec); }),
      ExactReal::Root(f, -1, [e](arb_t x, slong prec) { return EncloseRoot(*e, false, x, prec); })};
}

namespace {

constexpr std::array<Field, 3> kFields = {Field::Text4, Field::Text5, Field::Text6};

struct Solved {
  double a, b, c;                  // as the fields read, a = 1 in place of 0
  std::array<mpq_class, 3> exact;  // a, b and c exactly
  QuadraticRoots roots;
  std::array<double, 2> nearest;  // the doubles nearest to X1 and X2, or to re and im
};

// Reads the fields and solves, as both handlers do: a zero leading coefficient is replaced by 1
// after telling the user, and the handler goes on. Returns nothing once the user has been told
// that a root is beyond the range of a double.
std::optional<Solved> ReadAndSolve(FrmMain& form) {
  auto coefficients = ReadCoefficients(form, kFields);
  if (!coefficients) return std::nullopt;
  auto& [a, b, c] = *coefficients;
  if (a.exact == 0) {
    form.ShowMessage(MessageKind::Plain, msg::kQuadraticZeroCoefficient);
    a.value = 1.0;
    a.exact = 1;
    form.SetText(Field::Text4, FormatInteger(1));
  }
  QuadraticRoots roots = SolveQuadratic(a.exact, b.exact, c.exact);
  const auto* real = std::get_if<RealRoots>(&roots);
  const auto* complex = std::get_if<ComplexRoots>(&roots);
  const auto nearest = NearestDoublesOrReport(
      form, real ? std::array{real->x1, real->x2} : std::array{complex->re, complex->im});
  if (!nearest) return std::nullopt;
  return Solved{a.value, b.value, c.value, {a.exact, b.exact, c.exact}, std::move(roots), *nearest};
}

// X1 and X2 exactly, (−b ± √d)/(2a) = u ± √w with u = −b/(2a) and w = |d|/(4a²), and as decimals.
std::string Answer(const std::array<mpq_class, 3>& coefficients, const QuadraticRoots& roots) {
  const auto& [a, b, c] = coefficients;
  const auto* real = std::get_if<RealRoots>(&roots);
  const auto* complex = std::get_if<ComplexRoots>(&roots);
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

// The texts of the complex pair re ± im i, written after the warning.
void WriteComplex(FrmMain& form, const std::string& re, const std::string& im) {
  form.ShowMessage(MessageKind::Warning, msg::kQuadraticComplexRoots);
  form.SetEnabled(Button::Command7, false);
  form.SetText(Field::Text7, re + " +" + im + " i");
  form.SetText(Field::Text8, re + " -" + im + " i");
}

// The check's verdict on the nearest doubles of the real roots, substituted in doubles.
void ShowVerdict(FrmMain& form, double a, double b, double c, const std::array<double, 2>& roots) {
  bool passes = true;
  for (const double x : roots) {
    const double ax2 = a * std::pow(x, 2.0);
    const double bx = b * x;
    const double residual = std::fabs((ax2 + bx) + c);
    if (!AllFiniteOrReport(form, {ax2, bx, residual})) return;
    passes = PassesCheck(residual, {ax2, bx, c}) && passes;
  }
  form.ShowMessage(MessageKind::Plain, CheckMessage(passes));
}

// The fields as short decimals with a nonzero a, for the fast path; a zero a takes the exact
// path, which tells the user.
std::optional<std::array<ShortDecimal, 3>> ReadShortWithLeadingTerm(const FrmMain& form) {
  auto typed = ReadShortDecimals(form, kFields);
  if (!typed || (*typed)[0].mantissa == 0) return std::nullopt;
  return typed;
}

constexpr std::initializer_list<Field> kResults = {Field::Text7, Field::Text8};

}  // namespace

void Command2_Click(FrmMain& form) {
  form.SetEnabled(Button::Command7, true);
  if (const auto typed = ReadShortWithLeadingTerm(form)) {
    const auto& [a, b, c] = *typed;
    if (const auto roots = FilterQuadratic(a, b, c, Want::Text)) {
      const auto answer = [a, b, c] {
        const std::array exact = {ExactValue(a), ExactValue(b), ExactValue(c)};
        return Answer(exact, SolveQuadratic(exact[0], exact[1], exact[2]));
      };
      if (roots->complex) {
        WriteComplex(form, GeneralText(roots->first.rounded), GeneralText(roots->second.rounded));
      } else {
        form.SetText(Field::Text7, FixedText(roots->first.rounded));
        form.SetText(Field::Text8, FixedText(roots->second.rounded));
      }
      WriteAnswer(form, kResults, answer);
      return;
    }
  }
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  if (const auto* complex = std::get_if<ComplexRoots>(&solved->roots)) {
    WriteComplex(form, FormatGeneral(complex->re), FormatGeneral(complex->im));
  } else {
    const auto& real = std::get<RealRoots>(solved->roots);
    form.SetText(Field::Text7, FormatFixed(real.x1, Places::Sixteen));
    form.SetText(Field::Text8, FormatFixed(real.x2, Places::Sixteen));
  }
  const auto kept = std::make_shared<const Solved>(*solved);
  WriteAnswer(form, kResults, [kept] { return Answer(kept->exact, kept->roots); });
}

void Command7_Click(FrmMain& form) {
  form.SetEnabled(Button::Command7, false);
  if (const auto typed = ReadShortWithLeadingTerm(form)) {
    const auto& [a, b, c] = *typed;
    if (const auto roots = FilterQuadratic(a, b, c, Want::Double)) {
      if (roots->complex) {
        form.ShowMessage(MessageKind::Warning, msg::kQuadraticNoRealRoots);
        return;
      }
      ShowVerdict(form, a.value, b.value, c.value, {roots->first.nearest, roots->second.nearest});
      return;
    }
  }
  const auto solved = ReadAndSolve(form);
  if (!solved) return;
  const auto* real = std::get_if<RealRoots>(&solved->roots);
  if (!real) {
    form.ShowMessage(MessageKind::Warning, msg::kQuadraticNoRealRoots);
    return;
  }
  if (!HeldByDoublesOrReport(form, std::array{real->x1, real->x2}, solved->nearest)) return;
  ShowVerdict(form, solved->a, solved->b, solved->c, solved->nearest);
}

}  // namespace tamrix
