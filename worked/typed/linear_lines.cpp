/*
 * Works a linear equation or inequality out as a list of written lines. LinearFromTree splits both
 * sides into terms, scales them by the common denominator, opens the brackets and hands the
 * monomials to LinearFromSides, which moves terms across, collects them and divides by the
 * coefficient of the unknown. The string last carries the relation as most recently written from
 * step to step, and a step whose text equals it adds no line.
 */
#include "worked/typed/linear_lines.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "worked/typed/evaluate.h"
#include "worked/typed/rational_function.h"
#include "worked/typed/typed_terms.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;

// The terms scaled by `scale` and written as typed: "3(x + 1) − 2(2x − 1)".
std::string TermsText(const Equation& equation, const std::vector<TypedTerm>& terms,
                      const mpq_class& scale, bool decimal) {
  std::string text;
  for (const TypedTerm& term : terms) {
    const mpq_class c = term.coefficient * scale;
    if (c == 0) continue;
    std::string written = NumberText(abs(c), decimal);
    if (!term.factors.empty()) {
      if (written == "1") written.clear();
      // A fraction goes in brackets before its factors, as in "(2/3)x", so that the factor is not
      // read as part of the denominator.
      if (written.find('/') != std::string::npos) written = "(" + written + ")";
      for (const Expr* factor : term.factors) {
        const std::string f = ExprText(equation, *factor);
        // Without the sign, a number and a factor that starts with a digit would run together: 2
        // and 3 would read as 23.
        const bool times = !written.empty() && f[0] >= '0' && f[0] <= '9';
        written += (times ? "×" : "") + f;
      }
    }
    if (text.empty()) {
      text = sgn(c) < 0 ? "−" : "";
    } else {
      text += sgn(c) < 0 ? " − " : " + ";
    }
    text += written;
  }
  return text.empty() ? "0" : text;
}

// The terms with their brackets removed: each term's own expansion, highest degree first.
std::vector<Monomial> Expanded(const std::vector<TypedTerm>& terms, const mpq_class& scale) {
  std::vector<Monomial> monomials;
  for (const TypedTerm& term : terms) {
    // The term starts as a polynomial of degree 0, its scaled coefficient, and is multiplied by
    // one factor after another. Like monomials of different terms stay apart: 3(x + 1) − 2(2x − 1)
    // gives 3x, 3, −4x, 2, which LinearFromSides collects later.
    Coefficients product{term.coefficient * scale};
    for (const Expr* factor : term.factors) {
      // A factor of an integral equation expands to a polynomial, its denominator 1.
      const auto expanded = Expand(*factor);
      const auto& f = std::get<RationalFunction>(expanded);
      product = Times(product, f.numerator);
    }
    for (const Monomial& m : Descending(product)) monomials.push_back(m);
  }
  return monomials;
}

// Starts at 1 and takes in the denominators of the terms marked divided, so 1/2 and 1/3 give 6. A
// fractional coefficient without that mark does not count and may still be a fraction after
// scaling.
mpq_class DenominatorsLcm(const std::vector<TypedTerm>& left, const std::vector<TypedTerm>& right) {
  mpz_class l = 1;
  for (const auto* side : {&left, &right}) {
    for (const TypedTerm& term : *side) {
      if (term.divided) {
        mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), term.coefficient.get_den_mpz_t());
      }
    }
  }
  return mpq_class(l);
}

// " = ", " < " …: what joins the two sides of a line.
std::string Joined(Relation relation) {
  return " " + std::string(RelationSign(relation)) + " ";
}

void AddIfChanged(std::vector<std::string>& lines, std::string_view pattern,
                  const std::string& equation, std::string& last) {
  if (equation == last) return;
  lines.push_back(words::Fill(pattern, {equation}));
  last = equation;
}

// 系数化为1: both sides divided by a, an inequality's sign turned round where a < 0.
void UnitCoefficient(const mpq_class& a, const mpq_class& b, const std::string& unknown,
                     std::vector<std::string>& lines, std::string& last, LinearOutcome& outcome) {
  // a must not be zero; LinearFromSides tests this before the call.
  outcome.root = b / a;
  std::string_view pattern = words::kUnitCoefficient;
  if (outcome.relation != Relation::Equal) {
    pattern = sgn(a) > 0 ? words::kUnitCoefficientPositive : words::kUnitCoefficientNegative;
    // The sign is turned before the line is written: −2x < 6 has the root 6 / −2 = −3 and ends as
    // x > −3.
    if (sgn(a) < 0) outcome.relation = Reversed(outcome.relation);
  }
  AddIfChanged(lines, pattern, unknown + Joined(outcome.relation) + NumberText(*outcome.root),
               last);
}

}  // namespace

Relation Reversed(Relation relation) {
  switch (relation) {
    case Relation::Less:
      return Relation::Greater;
    case Relation::LessEqual:
      return Relation::GreaterEqual;
    case Relation::Greater:
      return Relation::Less;
    case Relation::GreaterEqual:
      return Relation::LessEqual;
    case Relation::Equal:
      break;
  }
  return relation;
}

bool Holds(Relation relation, int sign_of_difference) {
  switch (relation) {
    case Relation::Equal:
      return sign_of_difference == 0;
    case Relation::Less:
      return sign_of_difference < 0;
    case Relation::LessEqual:
      return sign_of_difference <= 0;
    case Relation::Greater:
      return sign_of_difference > 0;
    case Relation::GreaterEqual:
      return sign_of_difference >= 0;
  }
  return false;
}

bool TypedDecimals(const Equation& equation, const Expr& e) {
  if (e.op == Op::Number) {
    for (std::size_t i = e.begin; i < e.end; ++i) {
      const char32_t c = equation.text[i];
      if (c == U'.' || c == U'\u3002' || c == U'\uFF0E') return true;
    }
  }
  return std::any_of(e.args.begin(), e.args.end(),
                     [&](const Expr& arg) { return TypedDecimals(equation, arg); });
}

// The index in p is the degree: {2, 0, 3} gives 3 at degree 2, then 2 at degree 0. Zero
// coefficients are dropped, so the zero polynomial gives an empty list.
std::vector<Monomial> Descending(const std::vector<mpq_class>& p) {
  std::vector<Monomial> terms;
  for (std::size_t k = p.size(); k-- > 0;) {
    if (p[k] != 0) terms.push_back({p[k], static_cast<long>(k)});
  }
  return terms;
}

LinearOutcome LinearFromTree(const Equation& equation, bool decimal) {
  std::vector<TypedTerm> left;
  std::vector<TypedTerm> right;
  SplitTerms(equation.left, false, left);
  SplitTerms(equation.right, false, right);
  const mpq_class l = DenominatorsLcm(left, right);
  const std::string sign = Joined(equation.relation);
  std::vector<std::string> lines;
  if (l != 1) {
    const std::string cleared =
        TermsText(equation, left, l, decimal) + sign + TermsText(equation, right, l, decimal);
    lines.push_back(words::Fill(equation.relation == Relation::Equal
                                    ? words::kClearDenominators
                                    : words::kClearDenominatorsInequality,
                                {l.get_str(), cleared}));
  }
  const std::vector<Monomial> open_left = Expanded(left, l);
  const std::vector<Monomial> open_right = Expanded(right, l);
  // The scaled terms with their brackets still closed are what the opened form is compared with,
  // so where opening changes nothing there is no line for it.
  const std::string before =
      TermsText(equation, left, l, decimal) + sign + TermsText(equation, right, l, decimal);
  const std::string opened = SumText(open_left, equation.unknown, decimal) + sign +
                             SumText(open_right, equation.unknown, decimal);
  std::string last = before;
  AddIfChanged(lines, words::kClearBrackets, opened, last);
  return LinearFromSides(open_left, open_right, equation.unknown, decimal, std::move(lines),
                         equation.relation);
}

LinearOutcome LinearFromSides(const std::vector<Monomial>& left, const std::vector<Monomial>& right,
                              const std::string& unknown, bool decimal,
                              std::vector<std::string> lines, Relation relation) {
  const std::string sign = Joined(relation);
  // Terms that stay on their side come first, and those that cross over follow with their signs
  // changed: 3x + 6 = 2x becomes 3x − 2x = −6.
  std::vector<Monomial> moved_left;
  std::vector<Monomial> moved_right;
  for (const Monomial& m : left) {
    if (m.degree > 0) moved_left.push_back(m);
  }
  for (const Monomial& m : right) {
    if (m.degree > 0) moved_left.push_back({-m.coefficient, m.degree});
  }
  for (const Monomial& m : right) {
    if (m.degree == 0) moved_right.push_back(m);
  }
  for (const Monomial& m : left) {
    if (m.degree == 0) moved_right.push_back({-m.coefficient, 0});
  }
  std::string last = SumText(left, unknown, decimal) + sign + SumText(right, unknown, decimal);
  AddIfChanged(
      lines, words::kTranspose,
      SumText(moved_left, unknown, decimal) + sign + SumText(moved_right, unknown, decimal), last);
  mpq_class a;
  mpq_class b;
  // Terms of higher degree are passed over, as the precondition makes them cancel between the
  // sides: x² + x = x² + 3 gives a = 1 and b = 3.
  for (const Monomial& m : moved_left) a += m.degree == 1 ? m.coefficient : mpq_class(0);
  for (const Monomial& m : moved_right) b += m.coefficient;
  AddIfChanged(lines, words::kCollect,
               SumText({{a, 1}}, unknown, decimal) + sign + NumberText(b, decimal), last);
  LinearOutcome outcome;
  outcome.relation = relation;
  if (a == 0) {
    // The relation left is 0 against b, and the sign of 0 − b is −sgn(b): for "<" with b = 3 that
    // is −1, so it holds. The root stays unset.
    outcome.identity = Holds(relation, -sgn(b));
  } else {
    UnitCoefficient(a, b, unknown, lines, last, outcome);
  }
  outcome.last = last;
  outcome.lines = std::move(lines);
  return outcome;
}

}  // namespace tamrix::typed
