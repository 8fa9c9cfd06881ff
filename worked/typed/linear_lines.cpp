#include "worked/typed/linear_lines.h"

#include <utility>
#include <variant>

#include "worked/typed/evaluate.h"
#include "worked/typed/rational_function.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;

// One term of a side as typed: a rational coefficient times factors that hold the unknown, and
// whether a constant divisor made the coefficient.
struct TypedTerm {
  mpq_class coefficient = 1;
  std::vector<const Expr*> factors;
  bool divided = false;
};

void Decompose(const Expr& e, TypedTerm& term) {
  switch (e.op) {
    case Op::Number:
      term.coefficient *= e.value;
      return;
    case Op::Negate:
      term.coefficient = -term.coefficient;
      Decompose(e.args[0], term);
      return;
    case Op::Multiply:
      for (const Expr& factor : e.args) Decompose(factor, term);
      return;
    case Op::Divide:
      if (!HasUnknown(e.args[1])) {
        term.coefficient /= RationalValue(e.args[1]);
        term.divided = true;
        Decompose(e.args[0], term);
        return;
      }
      break;
    case Op::Power:
      if (!HasUnknown(e)) {
        term.coefficient *= RationalValue(e);
        return;
      }
      break;
    default:
      break;
  }
  term.factors.push_back(&e);
}

void Terms(const Expr& side, bool negative, std::vector<TypedTerm>& out) {
  if (!side.bracketed && side.op == Op::Add) {
    for (const Expr& term : side.args) Terms(term, negative, out);
  } else if (!side.bracketed && side.op == Op::Subtract) {
    Terms(side.args[0], negative, out);
    Terms(side.args[1], !negative, out);
  } else {
    TypedTerm term;
    if (negative) term.coefficient = -1;
    Decompose(side, term);
    out.push_back(std::move(term));
  }
}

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
      if (written.find('/') != std::string::npos) written = "(" + written + ")";
      for (const Expr* factor : term.factors) {
        const std::string f = ExprText(equation, *factor);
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

void AddIfChanged(std::vector<std::string>& lines, std::string_view pattern,
                  const std::string& equation, std::string& last) {
  if (equation == last) return;
  lines.push_back(words::Fill(pattern, {equation}));
  last = equation;
}

}  // namespace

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
  Terms(equation.left, false, left);
  Terms(equation.right, false, right);
  const mpq_class l = DenominatorsLcm(left, right);
  std::vector<std::string> lines;
  if (l != 1) {
    const std::string cleared =
        TermsText(equation, left, l, decimal) + " = " + TermsText(equation, right, l, decimal);
    lines.push_back(words::Fill(words::kClearDenominators, {l.get_str(), cleared}));
  }
  const std::vector<Monomial> open_left = Expanded(left, l);
  const std::vector<Monomial> open_right = Expanded(right, l);
  const std::string before =
      TermsText(equation, left, l, decimal) + " = " + TermsText(equation, right, l, decimal);
  const std::string opened = SumText(open_left, equation.unknown, decimal) + " = " +
                             SumText(open_right, equation.unknown, decimal);
  std::string last = before;
  AddIfChanged(lines, words::kClearBrackets, opened, last);
  return LinearFromSides(open_left, open_right, equation.unknown, decimal, std::move(lines));
}

LinearOutcome LinearFromSides(const std::vector<Monomial>& left, const std::vector<Monomial>& right,
                              const std::string& unknown, bool decimal,
                              std::vector<std::string> lines) {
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
  std::string last = SumText(left, unknown, decimal) + " = " + SumText(right, unknown, decimal);
  AddIfChanged(
      lines, words::kTranspose,
      SumText(moved_left, unknown, decimal) + " = " + SumText(moved_right, unknown, decimal), last);
  mpq_class a;
  mpq_class b;
  for (const Monomial& m : moved_left) a += m.degree == 1 ? m.coefficient : mpq_class(0);
  for (const Monomial& m : moved_right) b += m.coefficient;
  AddIfChanged(lines, words::kCollect,
               SumText({{a, 1}}, unknown, decimal) + " = " + NumberText(b, decimal), last);
  LinearOutcome outcome;
  if (a == 0) {
    outcome.identity = b == 0;
  } else {
    outcome.root = b / a;
    AddIfChanged(lines, words::kUnitCoefficient, unknown + " = " + NumberText(*outcome.root), last);
  }
  outcome.lines = std::move(lines);
  return outcome;
}

}  // namespace tamrix::typed
