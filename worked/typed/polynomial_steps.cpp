/*
 * Solves an equation p = 0 with rational coefficients and of degree two or more, and writes the
 * steps as a student would put them down. SolvePolynomial takes the roots from AllRoots, tries the
 * square-root method on the equation as typed, and otherwise lets Explain choose by degree, zero
 * coefficients and factors. The helpers for a common power and for factors call Explain again on
 * smaller polynomials. Helpers append to one shared vector of lines, so the order of calls is the
 * order of the text. Coefficients stand constant first and must be trimmed, because the degree is
 * read from the vector's size.
 */
#include "worked/typed/polynomial_steps.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "numtext/exact_real.h"
#include "numtext/number_text.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/step_text.h"
#include "worked/typed/polynomial_roots.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {

namespace {

using steps::AngleText;
using steps::Chain;
using steps::KnownAngle;
using steps::Num;
using steps::Put;
using steps::Term;
using steps::Value;
using words::Fill;

using Rational = std::vector<mpq_class>;

// The candidates of 试根 are listed when there are at most this many.
constexpr std::size_t kMostCandidates = 24;

// Drops zero leading coefficients but keeps one entry, so the zero polynomial is {0} and counts as
// a constant. Without this, x² − x² + 3 would still have size 3 and pass for a quadratic.
void Trim(Rational& p) {
  while (p.size() > 1 && p.back() == 0) p.pop_back();
}

// Needs a nonempty, trimmed p: the size is unsigned, so an empty vector would wrap round to a huge
// degree.
std::size_t Degree(const Rational& p) {
  return p.size() - 1;
}

// The empty text for k = 0 lets the constant term be written as a bare number by steps::Sum.
std::string Power(std::string_view unknown, std::size_t k) {
  if (k == 0) return "";
  return k == 1 ? std::string(unknown)
                : std::string(unknown) + steps::Superscript(static_cast<long>(k));
}

std::string Text(const Rational& p, std::string_view unknown) {
  std::vector<Term> terms;
  // Runs from the leading term down to the constant. The decrement sits in the condition so that
  // the unsigned k can reach 0 without wrapping round.
  for (std::size_t k = p.size(); k-- > 0;) terms.push_back({p[k], Power(unknown, k)});
  return steps::Sum(terms);
}

std::string Text(const Whole& p, std::string_view unknown) {
  return Text(Rationals(p), unknown);
}

std::string Zero(const std::string& side) {
  return side + " = 0";
}

// "2", "−", "", "(1/2)": a content before a product.
std::string ContentText(const mpq_class& content) {
  if (content == 1) return "";
  if (content == -1) return "−";
  const Num value = Value(content);
  return content.get_den() == 1 ? value.text : "(" + value.text + ")";
}

// True for the polynomial x itself, {0, 1}, which products write without brackets: 2x(x − 2), not
// 2(x)(x − 2).
bool IsUnknown(const Whole& f) {
  return f.size() == 2 && f[0] == 0 && f[1] == 1;
}

// "2x(x − 2)²(x² + 1)".
std::string ProductText(const Factored& factored, std::string_view unknown) {
  std::string text = ContentText(factored.content);
  for (const Factor& factor : factored.factors) {
    const std::string body = Text(factor.polynomial, unknown);
    text += IsUnknown(factor.polynomial) ? body : "(" + body + ")";
    if (factor.multiplicity > 1) text += steps::Superscript(factor.multiplicity);
  }
  return text;
}

// "∴ 2x − 1 = 0 或 x − 3 = 0".
std::string EachZero(const Factored& factored, std::string_view unknown) {
  // A repeated factor is named once, as its multiplicity adds no new equation: x(x − 2)² gives x =
  // 0 and x − 2 = 0.
  std::string text;
  for (const Factor& factor : factored.factors) {
    if (!text.empty()) text += words::kOr;
    text += Zero(Text(factor.polynomial, unknown));
  }
  return Fill(words::kTherefore, {text});
}

// "u ± …" from the form of u + …: the first " + " made " ± ", or "±" before a form of u = 0.
std::string PlusMinus(const std::string& upper, const mpq_class& u) {
  // With u = 0 the form has no leading summand, so the sign goes in front: "√3" becomes "±√3".
  // Otherwise "2 + √11" becomes "2 ± √11"; only the first " + " is the one between u and the root,
  // and a form without it comes back unchanged.
  if (u == 0) return "±" + upper;
  std::string text = upper;
  const std::size_t plus = text.find(" + ");
  if (plus != std::string::npos) text.replace(plus, 3, " ± ");
  return text;
}

// √n (in i for n < 0) as the answers write it: "2", "√3", "√6/2", "2i"; nothing when too long.
std::optional<std::string> RootOf(const mpq_class& n) {
  // The form with u = 0 and the plus sign is √|n| itself; the last argument adds the i for a
  // negative n.
  const auto forms = SurdForms(0, abs(n), sgn(n) < 0);
  if (!forms[0] || forms[0]->text.empty()) return std::nullopt;
  return steps::WithMinusSigns(forms[0]->text);
}

// 因式分解法 for a quadratic with rational roots.
void FactoringLines(const Rational& q, const Factored& factored, std::string_view unknown,
                    std::vector<std::string>& lines) {
  const std::string product = Zero(ProductText(factored, unknown));
  // The caller has made sure that the roots are rational, so a single distinct factor must be
  // linear and squared, as in x² − 6x + 9 = (x − 3)². This is tested beside the zero coefficients
  // so that x² = 0 counts as a perfect square and not as a common factor.
  const bool square = factored.factors.size() == 1;
  if (q[0] == 0 && !square) {
    lines.push_back(Fill(words::kCommonFactor, {product}));
  } else if (q[1] == 0 && !square) {
    lines.push_back(Fill(words::kDifferenceOfSquares, {product}));
  } else if (square) {
    lines.push_back(Fill(words::kPerfectSquare, {product}));
  } else {
    lines.push_back(Fill(words::kCrossMultiply, {product}));
  }
  lines.push_back(EachZero(factored, unknown));
}

// Δ = b² − 4ac with the numbers put in.
std::string DiscriminantLine(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                             const mpq_class& d) {
  const Num na = steps::Written(a), nb = steps::Written(b), nc = steps::Written(c);
  return Chain("Δ = b² − 4ac")
      .Then(steps::Powered(nb, "²") + " − 4×" + Put(na) + "×" + Put(nc),
            steps::AllExact({na, nb, nc}))
      .Then(b == 0 ? Value(-4 * a * c) : steps::Joined({Value(b * b), Value(-4 * a * c)}))
      .Then(Value(d))
      .Text();
}

// 公式法 for a quadratic without rational roots.
void FormulaLines(const Rational& q, std::string_view unknown, std::vector<std::string>& lines) {
  const mpq_class &a = q[2], &b = q[1], &c = q[0];
  lines.push_back(Fill(words::kCoefficients,
                       {steps::Written(a).text, steps::Written(b).text, steps::Written(c).text}));
  // Never 0 here: a zero discriminant means a double rational root, which QuadraticLines sends to
  // FactoringLines. The tests on the sign below therefore have only two outcomes.
  const mpq_class d = b * b - 4 * a * c;
  lines.push_back(DiscriminantLine(a, b, c, d) + (sgn(d) > 0 ? " > 0" : " < 0"));
  lines.push_back(std::string(sgn(d) > 0 ? words::kTwoRealRoots : words::kNoRealRoots));
  const Num minus_b = Value(-b), nd = Value(d), twice_a = Value(2 * a);
  // "(4 ± √44)/(2×1)", and with b = 0 "±√8/(2×2)".
  const auto over = [&](const std::string& root, const std::string& denominator) {
    return (b == 0 ? "±" + root : "(" + minus_b.text + " ± " + root + ")") + "/" + denominator;
  };
  Chain formula(Fill(words::kQuadraticFormula, {unknown}));
  formula.Then(over("√" + Put(nd), "(2×" + Put(Value(a)) + ")"), steps::AllExact({minus_b, nd}));
  // Takes the square part out of a whole discriminant, |d| = k²·r. For x² − 4x − 7, d = 44 =
  // 2²·11, so the root is written 2√11 and the step reads (4 ± 2√11)/2.
  if (d.get_den() == 1 && twice_a.exact) {
    if (const auto split = SplitPower(abs(d.get_num()), 2)) {
      // A factor k = 1 is left out before a radical, but kept when r = 1, since the root would
      // otherwise be empty. For d = −1 that gives "1", then "1i", which is shortened to "i" below.
      std::string root = split->k == 1 && split->r != 1 ? "" : split->k.get_str();
      if (split->r != 1) root += "√" + split->r.get_str();
      if (sgn(d) < 0) root += split->r != 1 ? " i" : "i";
      if (root == "1i") root = "i";
      formula.Then(over(root, Put(twice_a)), minus_b.exact);
    }
  }
  // The roots are u ± √w. For x² − 4x − 7, u = 2 and w = 44/4 = 11, so the chain ends in 2 ± √11.
  // If no form is given, the chain stops at the step before.
  const mpq_class u = -b / (2 * a), w = d / (4 * a * a);
  const auto forms = SurdForms(u, abs(w), sgn(w) < 0);
  if (forms[0] && !forms[0]->text.empty()) {
    formula.Then(PlusMinus(steps::WithMinusSigns(forms[0]->text), u), true);
  }
  lines.push_back(formula.Text());
}

// 另解 by 配方法 for x² + bx + c with b even and not 0, c whole, and real roots: x² + bx = −c,
// (x + b/2)² = b²/4 − c, x + b/2 = ±√….
void CompletingTheSquareLines(const Rational& q, std::string_view unknown,
                              std::vector<std::string>& lines) {
  // For x² − 4x − 7, half = −2 and n = 4 + 7 = 11, which leads to (x − 2)² = 11 and x − 2 = ±√11.
  const mpq_class half = q[1] / 2, n = half * half - q[0];
  if (q[2] != 1 || half == 0 || half.get_den() != 1 || q[0].get_den() != 1 || sgn(n) <= 0) return;
  // Asked for before a line is written, so that a root too long to show leaves out the whole
  // second solution and not just its end.
  const auto root = RootOf(n);
  if (!root) return;
  const std::string left = Text(Rational{0, q[1], 1}, unknown);
  // The absolute value is enough because the number is shown squared: 2² stands for (−2)², while
  // the sign of b/2 still shows in the base x − 2.
  const std::string half_text = Value(abs(half)).text;
  const std::string base = Text(Rational{half, 1}, unknown);
  lines.push_back(Fill(words::kOtherWay, {left + " = " + Value(-q[0]).text}));
  lines.push_back(
      Fill(words::kCompleteTheSquare,
           {left + " + " + half_text + "² = " + steps::Sum({{-q[0], ""}}) + " + " + half_text + "²",
            "(" + base + ")² = " + Value(n).text}));
  lines.push_back(Fill(words::kSquareRoot, {base + " = ±" + *root}));
}

// A quadratic: 因式分解法 when its roots are rational, otherwise 公式法.
std::string_view QuadraticLines(const Rational& q, std::string_view unknown,
                                std::vector<std::string>& lines) {
  const Factored factored = FactorOverQ(q);
  // A quadratic with one rational root has two, so looking at the first factor settles it: size 2
  // is a linear factor, size 3 the quadratic itself, irreducible.
  if (factored.factors.front().polynomial.size() == 2) {
    FactoringLines(q, factored, unknown, lines);
    return words::kMethodFactoring;
  }
  FormulaLines(q, unknown, lines);
  return words::kMethodFormula;
}

// The value of an expression as a polynomial, when it is one of degree at most 100.
std::optional<Rational> AsPolynomial(const Expr& e);

Rational Times(const Rational& x, const Rational& y) {
  // Both factors must be nonempty, or the size would wrap round. The product is trimmed because a
  // zero factor leaves zeros on top: {0} times x gives {0, 0}, which must become {0}.
  Rational out(x.size() + y.size() - 1);
  for (std::size_t i = 0; i < x.size(); ++i) {
    for (std::size_t j = 0; j < y.size(); ++j) out[i + j] += x[i] * y[j];
  }
  Trim(out);
  return out;
}

// Computes x + sign·y, with sign 1 or −1. The sum is trimmed because leading terms can cancel, and
// IsConstant and Degree rely on the size that is left.
Rational Plus(Rational x, const Rational& y, int sign) {
  if (x.size() < y.size()) x.resize(y.size());
  for (std::size_t i = 0; i < y.size(); ++i) x[i] += sign * y[i];
  Trim(x);
  return x;
}

// Bounds the work on a typed expression. Operands already keep to this limit, so a product formed
// before its check in EvaluateCombined has degree 200 at most.
constexpr std::size_t kHighestDegree = 100;

std::optional<Rational> EvaluateCombined(const Expr& e) {
  std::vector<Rational> args;
  for (const Expr& arg : e.args) {
    auto value = AsPolynomial(arg);
    if (!value) return std::nullopt;
    args.push_back(std::move(*value));
  }
  if (args.empty()) return std::nullopt;
  // Folds the arguments from left to right, so a − b − c is (a − b) − c. One argument that is no
  // polynomial makes the whole expression none.
  Rational out = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (e.op == Expr::Op::Multiply) {
      out = Times(out, args[i]);
      if (Degree(out) > kHighestDegree) return std::nullopt;
    } else {
      out = Plus(std::move(out), args[i], e.op == Expr::Op::Subtract ? -1 : 1);
    }
  }
  return out;
}

// Gives a trimmed polynomial, or nothing for a divisor that is zero or contains the unknown after
// simplifying, and for a degree above the limit. Division is by constants only: x²/x is refused
// although it could be cancelled.
std::optional<Rational> AsPolynomial(const Expr& e) {
  switch (e.op) {
    case Expr::Op::Number:
      return Rational{e.value};
    case Expr::Op::Unknown:
      return Rational{0, 1};
    case Expr::Op::Negate: {
      auto value = AsPolynomial(e.args.at(0));
      if (value) *value = Plus({0}, *value, -1);
      return value;
    }
    case Expr::Op::Divide: {
      auto top = AsPolynomial(e.args.at(0));
      const auto bottom = AsPolynomial(e.args.at(1));
      if (!top || !bottom || bottom->size() != 1 || (*bottom)[0] == 0) return std::nullopt;
      for (mpq_class& c : *top) c /= (*bottom)[0];
      return top;
    }
    case Expr::Op::Power: {
      const auto base = AsPolynomial(e.args.at(0));
      // Exponents, as the degrees, go up to 100.
      if (!base || e.exponent > kHighestDegree || Degree(*base) * e.exponent > kHighestDegree) {
        return std::nullopt;
      }
      Rational out{1};
      for (unsigned k = 0; k < e.exponent; ++k) out = Times(out, *base);
      return out;
    }
    default:
      return EvaluateCombined(e);
  }
}

bool IsConstant(const Expr& e) {
  // Judges by value and not by the way it is typed: x − x + 3 is a constant, because Plus trims
  // the terms that cancel.
  const auto value = AsPolynomial(e);
  return value && value->size() == 1;
}

// The base B of a side typed as k·B², B linear: (x − 1)², 2x², −(2x + 1)²/3.
const Expr* SquareBase(const Expr& e) {
  // Returns a pointer into e, so e must outlive the result. The base has to be of degree exactly
  // 1, hence the size of 2.
  switch (e.op) {
    case Expr::Op::Power: {
      const auto base = AsPolynomial(e.args.at(0));
      return e.exponent == 2 && base && base->size() == 2 ? &e.args[0] : nullptr;
    }
    case Expr::Op::Negate:
      return SquareBase(e.args.at(0));
    case Expr::Op::Divide:
      return IsConstant(e.args.at(1)) ? SquareBase(e.args.at(0)) : nullptr;
    case Expr::Op::Multiply: {
      // Just one factor may contain the unknown, and it must itself be a multiple of a square.
      // x·(x − 1)² is turned down, as is a product of constants, where nothing is found.
      const Expr* found = nullptr;
      for (const Expr& arg : e.args) {
        if (IsConstant(arg)) continue;
        if (found != nullptr) return nullptr;
        found = SquareBase(arg);
        if (found == nullptr) return nullptr;
      }
      return found;
    }
    default:
      return nullptr;
  }
}

// A side typed as k·B², or as k·B² and a number, which 移项 takes across.
struct SquareSide {
  const Expr* base = nullptr;
  bool moved = false;
};

std::optional<SquareSide> SquareSideOf(const Expr& e) {
  if (const Expr* base = SquareBase(e)) return SquareSide{base, false};
  if ((e.op == Expr::Op::Add || e.op == Expr::Op::Subtract) && e.args.size() == 2) {
    // Tries both orders, so 2(x − 1)² + 1 and 1 + 2(x − 1)² are both taken; the term that is not
    // the square must be constant.
    for (std::size_t i : {0, 1}) {
      const Expr* base = SquareBase(e.args[i]);
      if (base != nullptr && IsConstant(e.args[1 - i])) return SquareSide{base, true};
    }
  }
  return std::nullopt;
}

// Whether x is a nonzero multiple of y.
bool Proportional(const Rational& x, const Rational& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t k = 0; k < y.size(); ++k) {
    // Compares x[k]/x.back() with y[k]/y.back() by cross-multiplying, which avoids a division.
    // Both polynomials need nonzero leading coefficients. {−4, −4, 2} and {−2, −2, 1} agree: −4·1
    // = −2·2 in the first two places.
    if (x[k] * y.back() != y[k] * x.back()) return false;
  }
  return true;
}

// k·(ux + v)² = moved as typed, either way round, and n = moved / k, whose square roots ±root
// are the roots' offsets.
struct DirectSquare {
  Rational base;  // ux + v
  bool moved = false;
  mpq_class k, moved_value, n;
  std::string root;
};

// The equation as typed when it is k·(ux + v)² + r = c and the one solved, q; nothing otherwise.
std::optional<DirectSquare> DirectSquareOf(const Equation& typed, const Rational& q) {
  // Prefers the left side as the one with the square; if it has none, the sides change places and
  // the right one is examined. The pointers refer into typed, which outlives them.
  const Expr* side = &typed.left;
  const Expr* other = &typed.right;
  if (!SquareSideOf(*side)) std::swap(side, other);
  const std::optional<SquareSide> square_side = SquareSideOf(*side);
  if (!square_side || !IsConstant(*other)) return std::nullopt;
  const auto side_value = AsPolynomial(*side), base_value = AsPolynomial(*square_side->base);
  if (!side_value || !base_value) return std::nullopt;  // a number divided by 0
  const Rational &s = *side_value, &b = *base_value;
  const mpq_class c = (*AsPolynomial(*other))[0];
  // The equation typed must be the one solved, whatever the caller did to it.
  if (s.size() != 3 || !Proportional(Plus(s, {c}, -1), q)) return std::nullopt;
  // Comparing leading coefficients gives k. For 2(x − 1)² + 1 = 7 the side is 2x² − 4x + 3 and the
  // base x − 1, so k = 2/1² = 2. It is not 0, since the side has degree 2.
  DirectSquare square{b, square_side->moved, s[2] / (b[1] * b[1]), 0, 0, ""};
  // The bracket is the number r beside the square, the constant term less k·v². In the same
  // example r = 3 − 2·1 = 1, so moved_value = 7 − 1 = 6 and n = 6/2 = 3, with the root √3.
  square.moved_value = c - (s[0] - square.k * b[0] * b[0]);
  square.n = square.moved_value / square.k;
  const auto root = RootOf(square.n);
  if (!root) return std::nullopt;
  // ax² − c = 0 with rational roots is left to 平方差.
  if (square.moved && b[0] == 0 && sgn(square.n) > 0 && root->find("√") == std::string::npos) {
    return std::nullopt;
  }
  square.root = *root;
  return square;
}

// 直接开平方法 on k·(ux + v)² + r = c as typed (either way round); false when it is not so typed.
bool SquareRootLines(const Equation& typed, const Rational& q, std::string_view unknown,
                     std::vector<std::string>& lines) {
  const std::optional<DirectSquare> found = DirectSquareOf(typed, q);
  // Nothing has been added to lines yet at this point, so after false the caller can go on with
  // Explain on the same vector.
  if (!found) return false;
  const DirectSquare& d = *found;
  const Rational& b = d.base;
  const std::string inner = Text(b, unknown);
  const std::string squared = (b[0] == 0 && b[1] == 1 ? inner : "(" + inner + ")") + "²";
  const std::string square = squared + " = " + Value(d.n).text;
  if (d.moved) {
    lines.push_back(
        Fill(words::kTranspose, {ContentText(d.k) + squared + " = " + Value(d.moved_value).text}));
  }
  if (d.k != 1) lines.push_back(Fill(words::kDivideBoth, {Value(d.k).text, square}));
  // Zero has one square root, so n = 0 gives "x − 1 = 0" without the sign ±.
  const std::string roots = inner + (d.n == 0 ? " = 0" : " = ±" + d.root);
  lines.push_back(sgn(d.n) < 0 ? Fill(words::kNegativeSquare, {square, roots})
                               : Fill(words::kSquareRoot, {roots}));
  // Split into two equations only if the base is more than the bare unknown: x − 1 = √3 and x − 1
  // = −√3 still have to be solved, while x = ±√3 is already the answer.
  if (d.n != 0 && (b[0] != 0 || b[1] != 1)) {
    lines.push_back(Fill(words::kTherefore, {inner + " = " + d.root + std::string(words::kOr) +
                                             inner + " = −" + d.root}));
  }
  return true;
}

// Declared ahead because CommonPowerLines and FactorsLines call it while it calls them. The
// recursion ends: the first passes on a polynomial with a nonzero constant term, the second
// irreducible factors, which are not split again.
std::string_view Explain(const Rational& q, std::string_view unknown,
                         std::vector<std::string>& lines);

// A letter for a new unknown other than the one typed.
std::string Other(std::string_view unknown, std::string_view letter, std::string_view instead) {
  return std::string(unknown == letter ? instead : letter);
}

// The square root of a real root t ≠ 0 of a quadratic, as the answers write it: "2", "√3 i",
// "√(1 + √2)", "√(−1 + √2) i"; nothing for a complex t or a form too long.
std::optional<std::string> SquareRootOf(const FoundRoot& t) {
  // A root with coefficient 0 is rational and needs no nested radical. Zero itself must not be
  // passed in, because the sign of t decides about the i.
  if (!t.quadratic_surd || !t.real) return std::nullopt;
  if (t.coefficient == 0) return RootOf(t.rational);
  // |t| = ±(r + c√d), the sign that of t.
  const bool positive = t.real_nearest > 0;
  // The argument below the radical is |t|, so a negative t has its rational part negated.
  // SurdForms gives the + form first and the − form second, and the + form is wanted where the
  // signs of c and t agree. For t = 1 − √2 both are negative: |t| = −1 + √2, written √(−1 + √2) i.
  const auto forms = SurdForms(positive ? t.rational : mpq_class(-t.rational),
                               t.coefficient * t.coefficient * t.radicand, false);
  const auto& form = forms[(sgn(t.coefficient) > 0) == positive ? 0 : 1];
  if (!form || form->text.empty()) return std::nullopt;
  return "√(" + steps::WithMinusSigns(form->text) + ")" + (positive ? "" : " i");
}

// 换元法 for a·x⁴ + b·x² + c: t = x², the quadratic in t, then x² = t.
void SubstitutionLines(const Rational& q, std::string_view unknown,
                       std::vector<std::string>& lines) {
  const std::string t = Other(unknown, "t", "u");
  // The coefficients of x⁰, x² and x⁴ become those of t⁰, t and t². Explain has already dealt with
  // q[0] = 0, so no root t is 0, as SquareRootOf requires.
  const Rational in_t = {q[0], q[2], q[4]};
  lines.push_back(Fill(words::kSubstitute, {t, Power(unknown, 2), Zero(Text(in_t, t))}));
  // The returned method name is dropped: the solution as a whole goes by the name of the
  // substitution.
  QuadraticLines(in_t, t, lines);
  const ListedRoots t_roots = AllRoots(FactorOverQ(in_t));
  lines.push_back(RootsLine(t_roots, t));
  std::string squares, values;
  bool every_form = true;
  for (std::size_t i = 0; i < t_roots.roots.size(); ++i) {
    // A double root t gives the same equation x² = t again, so it is written once.
    if (t_roots.again[i]) continue;
    const FoundRoot& root = t_roots.roots[i];
    if (!squares.empty()) squares += words::kOr;
    squares += Power(unknown, 2) + (root.exact ? " = " : " ≈ ") + RootText(root);
    const std::optional<std::string> plus = SquareRootOf(root);
    // One root without a short square root drops the whole line of values, since a partial list
    // would look complete. For x⁴ + 1 the roots t = ±i are complex, so the steps stop at x² = t
    // and the roots follow in the closing line.
    every_form = every_form && plus.has_value();
    if (!every_form) continue;
    if (!values.empty()) values += words::kOr;
    values += std::string(unknown) + " = ±" + *plus;
  }
  lines.push_back(Fill(words::kTherefore, {squares}));
  if (every_form) lines.push_back(values);
}

// 直接开立方法 for a·x³ + d.
void CubeRootLines(const Rational& q, std::string_view unknown, std::vector<std::string>& lines) {
  // For 2x³ − 16 = 0, c = 16/2 = 8: the lines go from 2x³ = 16 to x³ = 8, and the real root is ∛8
  // = 2. c is not 0 here, since a zero constant term is handled before.
  const mpq_class c = -q[0] / q[3];
  const std::string cube = Power(unknown, 3);
  if (q[3] == 1) {
    lines.push_back(Fill(words::kTranspose, {cube + " = " + Value(c).text}));
  } else {
    lines.push_back(Fill(words::kTranspose,
                         {Text(Rational{0, 0, 0, q[3]}, unknown) + " = " + Value(-q[0]).text}));
    lines.push_back(Fill(words::kDivideBoth, {Value(q[3]).text, cube + " = " + Value(c).text}));
  }
  // Relies on the order of AllRoots: the one real root is at 0, and the root of the conjugate pair
  // with positive imaginary part at 1.
  const std::vector<FoundRoot> roots = AllRoots(FactorOverQ(q)).roots;
  const std::string radical = "∛" + Put(Value(c));
  lines.push_back(
      Fill(words::kCubeRoot, {Chain(std::string(unknown))
                                  .Then({radical, true})
                                  .Then({RootText(roots[0]), roots[0].exact.has_value()})
                                  .Text()}));
  Chain pair{std::string(unknown)};
  pair.Then({radical + "·(−1 ± √3 i)/2", true});
  // The 1 only tells PlusMinus that the real part is not 0, which holds because it is −∛c/2. For c
  // = 8, "−1 + √3 i" becomes "−1 ± √3 i".
  if (roots[1].exact) pair.Then({PlusMinus(*roots[1].exact, 1), true});
  lines.push_back(Fill(words::kCubeRootPair, {pair.Text()}));
}

// The three real roots of y³ + py + q = 0 as 2√(−p/3)·cos(θ/3 − 2kπ/3), largest first.
void TrigonometricLines(const mpq_class& p, const mpq_class& q, const std::string& y,
                        const ListedRoots& in_y, std::vector<std::string>& lines) {
  lines.push_back(Fill(words::kTrigonometric, {y}));
  // Three distinct real roots require p < 0, so third is positive and can be divided by and put
  // under a root.
  const mpq_class third = -p / 3;
  // cos θ = −(q/2)/√((−p/3)³), kept squared so that it stays rational. For y³ − 3y + 1, third = 1
  // and cos²θ = 1/4; q > 0 picks the negative form below, so cos θ = −1/2 and θ = 2π/3.
  const mpq_class cos_squared = q * q / 4 / (third * third * third);
  const auto scale = RootOf(third);
  const auto forms = SurdForms(0, cos_squared, false);
  const auto& cosine = forms[sgn(q) > 0 ? 1 : 0];
  const bool exact = scale && cosine && !cosine->text.empty();
  // Without short forms for both numbers only the method line stays; the roots still appear in the
  // closing line of the solution.
  if (!exact) return;
  const std::string cos_text = steps::WithMinusSigns(cosine->text);
  lines.push_back("√(−p/3) = " + *scale + "，cos θ = " + cos_text);
  const std::optional<mpq_class> known = KnownAngle(cos_squared, sgn(q) > 0);
  // The known angle stands for θ/3, the one the cosine formula needs, so it is multiplied by 3 to
  // show θ.
  lines.push_back("θ = " + (known ? AngleText(*known * 3, 0) : "arccos(" + cos_text + ")"));
  for (int k = 0; k < 3; ++k) {
    const std::string minus = k == 0 ? "" : " − " + std::to_string(2 * k) + "π/3";
    const std::string angle = known ? AngleText(*known, k) : "arccos(" + cos_text + ")/3" + minus;
    // The k-th formula meets the k-th root because both run downwards: θ/3 lies between 0 and π/3,
    // and each further turn by −2π/3 gives a smaller cosine. For y³ − 3y + 1 the decimals begin
    // 1.53, 0.34 and −1.87.
    const FoundRoot& root = in_y.roots[static_cast<std::size_t>(k)];
    lines.push_back(Chain(steps::Subscripted(y, static_cast<std::size_t>(k) + 1) +
                          " = 2√(−p/3)·cos(θ/3" + minus + ")")
                        .Then({"2×" + Put({*scale, true}) + "×cos(" + angle + ")", true})
                        .Then({root.decimal, false})
                        .Text());
  }
}

// Cardano's formula, or the trigonometric form, for a cubic without a rational root.
std::string_view CardanoLines(const Rational& q, std::string_view unknown,
                              std::vector<std::string>& lines) {
  const mpq_class &a = q[3], &b = q[2], &c = q[1], &d = q[0];
  // Setting x = y + shift removes the square term and leaves y³ + py + r. For x³ − 3x² + 1, shift
  // = 1, p = −9/3 = −3 and r = (−54 + 27)/27 = −1, giving y³ − 3y − 1. The printed text calls r by
  // the usual letter q.
  const mpq_class shift = -b / (3 * a);
  const mpq_class p = (3 * a * c - b * b) / (3 * a * a);
  const mpq_class r = (2 * b * b * b - 9 * a * b * c + 27 * a * a * d) / (27 * a * a * a);
  // Without a shift y equals the typed unknown, so no second letter is brought in.
  const std::string y = shift == 0 ? std::string(unknown) : Other(unknown, "y", "z");
  const Rational depressed = {r, p, 0, 1};
  if (shift != 0) {
    lines.push_back(
        Fill(words::kSubstitute,
             {std::string(unknown), steps::Sum({{1, y}, {shift, ""}}), Zero(Text(depressed, y))}));
  } else if (a != 1) {
    lines.push_back(Fill(words::kDivideBoth, {Value(a).text, Zero(Text(depressed, y))}));
  }
  if (p == 0) {
    // y³ = −q: a cube root.
    CubeRootLines(depressed, y, lines);
    return words::kMethodCubeRoot;
  }
  const Num np = Value(p), nq = Value(r);
  lines.push_back(Fill(words::kCardanoCoefficients, {np.text, nq.text}));
  // Not 0 here: q is irreducible and so has no repeated root. A positive value means one real root
  // and a conjugate pair, a negative one three real roots; y³ − 3y − 1 has 1/4 − 1 = −3/4.
  const mpq_class half = r / 2, third = p / 3, delta = CardanoDiscriminant(p, r);
  lines.push_back(Chain("Δ = (q/2)² + (p/3)³")
                      .Then("(" + nq.text + "/2)² + (" + np.text + "/3)³", true)
                      .Then(steps::Joined({Value(half * half), Value(third * third * third)}))
                      .Then(Value(delta))
                      .Text());
  const ListedRoots in_y = AllRoots(FactorOverQ(depressed));
  if (sgn(delta) > 0) {
    lines.push_back(std::string(words::kCardanoOneReal));
    lines.push_back(Chain(steps::Subscripted(y, 1) + " = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ)")
                        .Then("∛(" + Value(-half).text + " + √" + Put(Value(delta)) + ") + ∛(" +
                                  Value(-half).text + " − √" + Put(Value(delta)) + ")",
                              true)
                        .Then({RootText(in_y.roots[0]), in_y.roots[0].exact.has_value()})
                        .Then({in_y.roots[0].decimal, false})
                        .Text());
    const std::vector<FoundRoot> in_x = AllRoots(FactorOverQ(q)).roots;
    // Leads back from y to the typed unknown; without a shift they are the same and the line would
    // repeat the one above.
    if (shift != 0) {
      lines.push_back(Chain(steps::Subscripted(unknown, 1))
                          .Then({steps::Sum({{1, steps::Subscripted(y, 1)}, {shift, ""}}), true})
                          .Then({RootText(in_x[0]), in_x[0].exact.has_value()})
                          .Text());
    }
    // Labels start at 2 because the real root already has the label 1, and AllRoots lists it
    // before the pair.
    lines.push_back(
        Fill(words::kCardanoPair, {RootsLine({{in_x[1], in_x[2]}, {false, false}}, unknown, 2)}));
    return words::kMethodCardano;
  }
  lines.push_back(std::string(words::kCardanoThreeReal));
  TrigonometricLines(p, r, y, in_y, lines);
  return words::kMethodTrigonometric;
}

// The rational candidates ±d/e of 试根, d dividing the constant term and e the leading one, when
// both are small enough to list.
std::optional<std::vector<mpq_class>> Candidates(const Whole& p) {
  const mpz_class last = abs(p[0]), first = abs(p.back());
  // Keeps the trial divisions below short, and has to come before get_ui, which would cut a larger
  // number down to its low bits.
  if (last > 10000 || first > 10000) return std::nullopt;
  std::set<mpq_class> values;
  for (unsigned long d = 1; d <= last.get_ui(); ++d) {
    if (last.get_ui() % d != 0) continue;
    for (unsigned long e = 1; e <= first.get_ui(); ++e) {
      if (first.get_ui() % e != 0) continue;
      mpq_class value(d, e);
      // Reduced before it goes into the set, as GMP compares rationals correctly only in lowest
      // terms. For 2x³ − 3x² − 3x + 2 both 1/1 and 2/2 turn up, and the set keeps 1/2, 1 and 2.
      value.canonicalize();
      values.insert(value);
    }
  }
  // Counts the positive values; the caller writes each with ±, so up to twice as many numbers are
  // covered.
  if (values.size() > kMostCandidates) return std::nullopt;
  return std::vector<mpq_class>(values.begin(), values.end());
}

// q / (e·x − d) for a root d/e of q, exactly.
Rational DividedOut(const Rational& q, const Whole& linear) {
  Rational out(q.size() - 1);
  Rational rest = q;
  const mpq_class lead(linear[1]);
  // Long division from the top coefficient down; linear holds {−d, e}. For 2x³ − 3x² − 3x + 2 by
  // 2x − 1 the quotients are 1, −1 and −2, so out is x² − x − 2. The remainder ends in rest[0] and
  // is not read, being 0 for a root.
  for (std::size_t k = rest.size() - 1; k >= 1; --k) {
    out[k - 1] = rest[k] / lead;
    rest[k - 1] -= out[k - 1] * mpq_class(linear[0]);
  }
  return out;
}

// 试根: the rational roots tried and divided out until a quadratic or no rational root is left.
void TryRootsLines(const Rational& q, const Factored& factored, std::string_view unknown,
                   std::vector<std::string>& lines) {
  // Too many candidates or too large coefficients only leave out this list; the roots come from
  // the factors, so the trials below do not depend on it.
  if (const auto candidates = Candidates(Primitive(q))) {
    std::string listed;
    for (const mpq_class& value : *candidates) {
      listed += (listed.empty() ? "±" : "，±") + Value(value).text;
    }
    lines.push_back(Fill(words::kCandidates, {listed}));
  }
  // Tried as a student tries them: the least in size first, the positive before the negative.
  std::vector<Factor> linear_factors;
  for (const Factor& factor : factored.factors) {
    if (factor.polynomial.size() == 2) linear_factors.push_back(factor);
  }
  // The fraction needs no reducing: a factor is primitive with a positive leading coefficient, so
  // it is in lowest terms with a positive denominator already.
  const auto root_of = [](const Factor& f) { return mpq_class(-f.polynomial[0], f.polynomial[1]); };
  std::stable_sort(linear_factors.begin(), linear_factors.end(),
                   [&](const Factor& x, const Factor& y) {
                     const mpq_class a = root_of(x), b = root_of(y);
                     return abs(a) != abs(b) ? abs(a) < abs(b) : a > b;
                   });
  Rational current = q;
  for (const Factor& factor : linear_factors) {
    // Stops at a quadratic even if rational roots are left, since the factored form written next
    // covers them. With the roots 1/2, −1 and 2 of 2x³ − 3x² − 3x + 2, only 1/2 is tried and
    // divided out.
    for (int k = 0; k < factor.multiplicity && Degree(current) > 2; ++k) {
      const mpq_class root = root_of(factor);
      const std::string linear = Text(factor.polynomial, unknown);
      lines.push_back(Fill(words::kTryRoot, {unknown, Value(root).text, linear}));
      const Rational quotient = DividedOut(current, factor.polynomial);
      lines.push_back(
          Fill(words::kDivideOut, {linear, Text(current, unknown), Text(quotient, unknown)}));
      current = quotient;
    }
  }
}

// A polynomial that factors over the rationals: the factors, each solved on its own.
void FactorsLines(const Factored& factored, std::string_view unknown,
                  std::vector<std::string>& lines) {
  lines.push_back(EachZero(factored, unknown));
  for (const Factor& factor : factored.factors) {
    // A linear factor's root is plain from its equation. The others are solved once each, whatever
    // their multiplicity.
    if (factor.polynomial.size() <= 2) continue;
    lines.push_back(Fill(words::kSolveFactor, {Text(factor.polynomial, unknown)}));
    Explain(Rationals(factor.polynomial), unknown, lines);
  }
}

// 提公因式 xᵏ.
void CommonPowerLines(const Rational& q, std::string_view unknown,
                      std::vector<std::string>& lines) {
  // Ends because the leading coefficient of a trimmed q is not 0. For 2x⁴ − 6x³, k = 3 and rest is
  // 2x − 6, giving x³(2x − 6) = 0.
  std::size_t k = 0;
  while (q[k] == 0) ++k;
  const Rational rest(q.begin() + static_cast<long>(k), q.end());
  const std::string power = Power(unknown, k);
  // Only one term, such as 5x³ = 0: there is no second factor to write, and x = 0 is the only
  // root.
  if (rest.size() == 1) {
    lines.push_back(Fill(words::kTherefore, {std::string(unknown) + " = 0"}));
    return;
  }
  lines.push_back(Fill(words::kCommonFactor, {Zero(power + "(" + Text(rest, unknown) + ")")}));
  lines.push_back(Fill(words::kTherefore, {std::string(unknown) + " = 0" + std::string(words::kOr) +
                                           Zero(Text(rest, unknown))}));
  if (rest.size() > 2) {
    lines.push_back(Fill(words::kSolveFactor, {Text(rest, unknown)}));
    Explain(rest, unknown, lines);
  }
}

// The steps of q = 0, q of degree ≥ 2; the method of the first of them.
std::string_view Explain(const Rational& q, std::string_view unknown,
                         std::vector<std::string>& lines) {
  // The order of the cases matters. Quadratics come first and so never reach CommonPowerLines from
  // here. Next a zero constant term is taken out, which the later cases rely on: the substitution
  // needs t ≠ 0, the cube root c ≠ 0, and the candidates a nonzero constant.
  if (Degree(q) == 2) return QuadraticLines(q, unknown, lines);
  if (q[0] == 0) {
    CommonPowerLines(q, unknown, lines);
    return words::kMethodFactoring;
  }
  // Tested before factoring, so x⁴ − 5x² + 4 is solved by t = x² although its roots are rational;
  // in the same way x³ − 8 goes to the cube root below.
  if (Degree(q) == 4 && q[1] == 0 && q[3] == 0) {
    SubstitutionLines(q, unknown, lines);
    return words::kMethodSubstitution;
  }
  if (Degree(q) == 3 && q[1] == 0 && q[2] == 0) {
    CubeRootLines(q, unknown, lines);
    return words::kMethodCubeRoot;
  }
  const Factored factored = FactorOverQ(q);
  // Relies on FactorOverQ putting a linear factor, if there is one, at the front.
  const bool rational_root = factored.factors.front().polynomial.size() == 2;
  if (rational_root) {
    TryRootsLines(q, factored, unknown, lines);
    lines.push_back(Fill(words::kFactored, {Zero(ProductText(factored, unknown))}));
    FactorsLines(factored, unknown, lines);
    return words::kMethodFactoring;
  }
  // No rational root, yet reducible: either different factors, or a single repeated one such as
  // (x² + x + 1)².
  if (factored.factors.size() > 1 || factored.factors.front().multiplicity > 1) {
    lines.push_back(Fill(words::kFactoredOverQ, {Zero(ProductText(factored, unknown))}));
    FactorsLines(factored, unknown, lines);
    return words::kMethodFactoring;
  }
  // A cubic that gets this far is irreducible, since a reducible one has a linear factor. An
  // irreducible polynomial of higher degree gets no steps, only the remark that its roots are
  // numerical.
  if (Degree(q) == 3) return CardanoLines(q, unknown, lines);
  lines.push_back(Fill(words::kNumericRoots, {Text(q, unknown), std::to_string(Degree(q))}));
  return words::kMethodNumeric;
}

}  // namespace

// Cuts a quadratic's solution off where it says that there are no real roots: that line ends with
// the clause, and the lines after it are dropped. Lines without the clause come back unchanged.
std::vector<std::string> RealQuadraticLines(std::vector<std::string> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(words::kNoRealRootsClause);
    if (at == std::string::npos) continue;
    lines[i].resize(at + words::kNoRealRootsClause.size());
    lines.resize(i + 1);
    break;
  }
  return lines;
}

FoundRoot RationalRoot(const mpq_class& r, bool decimal) {
  FoundRoot root;
  root.quadratic_surd = true;
  root.rational = r;
  const std::string text = NumberText(r, decimal);
  // A rational with too many characters gets no exact form and is shown by its decimal, which is
  // rounded from the exact value and not from the double.
  if (CharacterCount(text) <= kMaxExactFormLength) root.exact = text;
  root.decimal = steps::WithMinusSigns(ReadableText(ExactReal(r).RoundSignificant(kShownDigits)));
  root.real_nearest = r.get_d();
  return root;
}

PolynomialSolution SolvePolynomial(const std::vector<mpq_class>& p, std::string_view unknown,
                                   const Equation& typed) {
  Rational q = p;
  Trim(q);
  PolynomialSolution solution;
  // A constant or linear equation gives an empty solution. The test follows the trimming, so 0·x²
  // + x − 1 counts as linear.
  if (q.size() < 3) return solution;
  const ListedRoots listed = AllRoots(FactorOverQ(q));
  solution.roots = listed.roots;
  // The only method that looks at the equation as typed; the others work from the coefficients
  // alone.
  if (Degree(q) == 2 && SquareRootLines(typed, q, unknown, solution.lines)) {
    solution.method = words::kMethodSquareRoot;
  } else {
    solution.method = Explain(q, unknown, solution.lines);
    // Explain returns this method only for a polynomial of degree 2, so the second solution can
    // read q[0] to q[2]. It goes in before the closing line of roots, which serves both solutions.
    if (solution.method == words::kMethodFormula)
      CompletingTheSquareLines(q, unknown, solution.lines);
  }
  solution.lines.push_back(RootsLine(listed, unknown));
  return solution;
}

}  // namespace tamrix::typed
