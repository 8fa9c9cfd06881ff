#include <memory>
#include <utility>

#include "numtext/enclosure.h"
#include "numtext/message.h"
#include "solvers/math/exact_forms.h"
#include "solvers/quadratic.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/steps/steps.h"
#include "worked/steps/surd.h"

namespace tamrix {

using namespace steps;

namespace {

// "u ± √w" from the form of u + √w: "(3 ± √5)/2", "2 ± √11", "±√2"; with "∓" where the formula's
// ± comes out the other way round (a < 0).
std::string PlusMinus(const Num& upper, const mpq_class& u, bool flipped) {
  std::string text = upper.text;
  const std::string sign = flipped ? "∓" : "±";
  const std::size_t plus = text.find(" + ");
  if (plus != std::string::npos) return text.replace(plus, 3, " " + sign + " ");
  return u == 0 ? sign + text : text;
}

// The conclusion "∴ X₁ = 3，X₂ = 1/2", "∴ X₁ = X₂ = 3".
std::string Conclusion(const Num& x1, const Num& x2) {
  if (x1.text == x2.text && x1.exact) return "∴ " + Chain("X₁ = X₂").Then(x1).Text();
  return "∴ " + Chain("X₁").Then(x1).Text() + "，" + Chain("X₂").Then(x2).Text();
}

// aX² + bX + c at x, term by term, for the check.
std::string CheckLine(const Field2& f, const Surd& x, const mpq_class& a, const mpq_class& b,
                      const mpq_class& c, bool short_terms) {
  const Num put = SurdText(f, x, short_terms);
  const Surd square = Times(f, x, x);
  const Surd ax2 = Scaled(a, square);
  const Surd bx = Scaled(b, x);
  const Surd total = ax2 + bx + Surd{c, 0};
  std::vector<Num> values = {SurdText(f, ax2, short_terms), SurdText(f, bx, short_terms),
                             Written(c)};
  return LeftSide({{a, Powered(put, "²")}, {b, Put(put)}, {c, ""}}, put.exact, values,
                  SurdText(f, total, short_terms));
}

// The sign of the discriminant, in words.
std::string_view SignLine(int sign) {
  return sign > 0    ? "Δ > 0，方程有两个不相等的实数根"
         : sign == 0 ? "Δ = 0，方程有两个相等的实数根"
                     : "Δ < 0，方程没有实数根";
}

// Coefficients too long for exact forms: the equation times the product of the typed
// denominators, whole numbers that are multiplied but never reduced, and the values to 15 digits.
WorkedSteps LongQuadratic(std::vector<std::string> lines, const mpq_class& a, const mpq_class& b,
                          const mpq_class& c) {
  const Num na = Typed(a), nb = Typed(b), nc = Typed(c);
  const mpz_class scale = a.get_den() * b.get_den() * c.get_den();
  const mpz_class wa = a.get_num() * (b.get_den() * c.get_den());
  const mpz_class wb = b.get_num() * (a.get_den() * c.get_den());
  const mpz_class wc = c.get_num() * (a.get_den() * b.get_den());
  const mpz_class d = wb * wb - 4 * wa * wc;
  lines.push_back(std::string(kCheckLeftOut));
  lines.push_back(Chain("Δ = b² − 4ac")
                      .Then(Powered(nb, "²") + " − 4×" + Put(na) + "×" + Put(nc), false)
                      .Then(Approximately(Quotient(d, scale * scale)))
                      .Text());
  lines.push_back(std::string(SignLine(sgn(d))));
  Num x1, x2;
  if (sgn(d) >= 0) {
    const auto real =
        std::get<RealRoots>(SolveQuadratic(mpq_class(wa), mpq_class(wb), mpq_class(wc)));
    x1 = Approximately(real.x1);
    x2 = Approximately(real.x2);
  } else {
    // re = −b/(2a); im = √(−d)/(2|a|), the positive root of 4a²X² + d.
    const Num re = Approximately(Quotient(-wb, 2 * wa));
    const auto e = std::make_shared<const std::pair<mpz_class, mpz_class>>(d, wa);
    const ExactReal im = ExactReal::Root(
        {mpq_class(d), 0, mpq_class(4 * wa * wa)}, 1, [e](arb_t ball, slong precision) {
          Balls<1> a;
          ToBall(ball, mpz_class(-e->first), mpz_class(1), precision);
          arb_sqrt(ball, ball, precision);
          ToBall(a[0], mpz_class(2 * abs(e->second)), mpz_class(1), precision);
          arb_div(ball, ball, a[0], precision);
          return arb_is_finite(ball) != 0 && arb_is_positive(ball) != 0;
        });
    const Num im_text = Approximately(im);
    x1 = {re.text + " + " + im_text.text + " i", false};
    x2 = {re.text + " − " + im_text.text + " i", false};
  }
  lines.push_back(std::string(sgn(d) < 0 ? "在复数范围内：" : "") +
                  Chain("X₁ = (−b + √Δ)/(2a)").Then(x1).Text() + "，" +
                  Chain("X₂ = (−b − √Δ)/(2a)").Then(x2).Text());
  lines.push_back(Conclusion(x1, x2));
  return Rendered(std::move(lines));
}

}  // namespace

WorkedSteps QuadraticSteps(const std::vector<std::string>& texts) {
  const auto read = ReadExact(texts);
  if (!read) return Rendered({std::string(msg::kOutOfRange)});
  mpq_class a = (*read)[0];
  const mpq_class& b = (*read)[1];
  const mpq_class& c = (*read)[2];
  std::vector<std::string> lines = {(a == 0 ? WithZeroLead("0X²", Sum({{b, "X"}, {c, ""}}))
                                            : Sum({{a, "X²"}, {b, "X"}, {c, ""}})) +
                                    " = 0"};
  if (a == 0) {
    lines.push_back("二次项系数 a = 0：" + std::string(msg::kQuadraticZeroCoefficient));
    a = 1;
    lines.push_back("按 a = 1 继续，解方程 " + Sum({{a, "X²"}, {b, "X"}, {c, ""}}) + " = 0");
  }
  const bool short_terms = ShortCoefficients({&a, &b, &c});
  const Num na = Typed(a), nb = Typed(b), nc = Typed(c);
  lines.push_back("解：a = " + na.text + "，b = " + nb.text + "，c = " + nc.text);
  if (!short_terms) return LongQuadratic(std::move(lines), a, b, c);
  const mpq_class d = Discriminant(a, b, c);
  const bool typed_exact = na.exact && nb.exact && nc.exact;
  lines.push_back(Chain("Δ = b² − 4ac")
                      .Then(Powered(nb, "²") + " − 4×" + Put(na) + "×" + Put(nc), typed_exact)
                      .Then(Value(d))
                      .Text());
  const int sign = sgn(d);
  lines.push_back(std::string(SignLine(sign)));

  const mpq_class two_a = 2 * a;
  const mpq_class u = -b / two_a;
  const mpq_class w = abs(d) / (two_a * two_a);
  const Num minus_b = Typed(-b);
  Chain formula(std::string(sign < 0 ? "在复数范围内：" : "") + "X = (−b ± √Δ)/(2a)");
  formula.Then("(" + minus_b.text + " ± √" + Put(Value(d)) + ")/(2×" + Put(na) + ")",
               typed_exact && Value(d).exact);

  // The field of the roots: the rationals when √|d| is rational, else u ± √w (·i).
  const bool square =
      mpz_perfect_square_p(d.get_num_mpz_t()) != 0 && mpz_perfect_square_p(d.get_den_mpz_t()) != 0;
  Field2 f{square && sign >= 0 ? mpq_class(0) : w, sign < 0};
  Surd x1, x2;
  if (f.w == 0) {
    const mpq_class root_d(sqrt(d.get_num()), sqrt(d.get_den()));
    x1 = {(-b + root_d) / two_a, 0};
    x2 = {(-b - root_d) / two_a, 0};
    const std::string over = ")/" + Put(Value(two_a));
    const bool exact = AllExact({Value(-b), Value(root_d), Value(two_a)});
    formula.Then("(" + Value(-b).text + " ± " + Value(root_d).text + over, exact);
    if (sign == 0) formula.Then(Value(x1.p));
    lines.push_back(formula.Text());
    if (sign > 0) {
      lines.push_back(Chain("X₁")
                          .Then("(" + Value(-b).text + " + " + Value(root_d).text + over, exact)
                          .Then(Value(x1.p))
                          .Text() +
                      "，" +
                      Chain("X₂")
                          .Then("(" + Value(-b).text + " − " + Value(root_d).text + over, exact)
                          .Then(Value(x2.p))
                          .Text());
    }
  } else {
    // X₁ belongs to +√Δ: u + √w when a > 0, u − √w when a < 0 (and +i for complex roots).
    const int upward = sign < 0 ? 1 : sgn(a);
    x1 = {u, upward};
    x2 = {u, -upward};
    const Num upper = SurdText(f, {u, 1}, short_terms);
    if (upper.exact) formula.Then(PlusMinus(upper, u, sgn(a) < 0), true);
    lines.push_back(formula.Text());
  }
  const Num t1 = SurdText(f, x1, short_terms);
  const Num t2 = SurdText(f, x2, short_terms);
  lines.push_back(Conclusion(t1, t2));

  if (f.w == 0) {
    // a(X − x1)(X − x2) with each factor in whole numbers: qX − p for x = p/q.
    const auto factor = [](const mpq_class& x) {
      return Sum({{mpq_class(x.get_den()), "X"}, {mpq_class(-x.get_num()), ""}});
    };
    const mpq_class k = a / (x1.p.get_den() * x2.p.get_den());
    const std::string scale = k == 1 ? "" : k == -1 ? "−" : Put(Written(k));
    // A factor that is a sum goes in brackets; a lone X comes first: "2X(X − 2)".
    const auto bracketed = [](const std::string& f) {
      return f.find(' ') == std::string::npos ? f : "(" + f + ")";
    };
    std::string f1 = bracketed(factor(x1.p));
    std::string f2 = bracketed(factor(x2.p));
    if (f2 == "X") std::swap(f1, f2);
    if (sign == 0) {
      lines.push_back("另解（因式分解法）：" + scale + f1 + "² = 0");
      lines.push_back(factor(x1.p) + " = 0");
    } else {
      lines.push_back("另解（因式分解法）：" + scale + f1 + f2 + " = 0");
      lines.push_back(factor(x1.p) + " = 0 或 " + factor(x2.p) + " = 0");
    }
    lines.push_back(Conclusion(t1, t2));
  }

  lines.push_back("验算：");
  lines.push_back(Chain("X₁").Then(t1).Text() + " 时，" + CheckLine(f, x1, a, b, c, short_terms));
  if (t1.text != t2.text) {
    lines.push_back(Chain("X₂").Then(t2).Text() + " 时，" + CheckLine(f, x2, a, b, c, short_terms));
  }
  const Surd sum = x1 + x2;
  const Surd product = Times(f, x1, x2);
  lines.push_back(
      "根与系数的关系：" +
      Chain("X₁ + X₂").Then(Joined({t1, t2})).Then(SurdText(f, sum, short_terms)).Text() +
      " = −b/a，" +
      Chain("X₁X₂")
          .Then(Put(t1) + "×" + Put(t2), t1.exact && t2.exact)
          .Then(SurdText(f, product, short_terms))
          .Text() +
      " = c/a");
  return Rendered(std::move(lines));
}

}  // namespace tamrix
