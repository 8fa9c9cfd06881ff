#include "worked/typed/system_quadratic.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "worked/steps/step_text.h"
#include "worked/typed/check_lines.h"
#include "worked/typed/polynomial_roots.h"
#include "worked/typed/polynomial_steps.h"
#include "worked/typed/rational_function.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

// The number of the linear equation solved for one unknown, when it is not typed so already.
constexpr int kSolvedNumber = 3;

Exponents Unit(std::size_t i) {
  Exponents e(2, 0);
  e[i] = 1;
  return e;
}

mpq_class CoefficientOf(const Multinomial& p, const Exponents& e) {
  const auto term = p.find(e);
  return term == p.end() ? mpq_class(0) : term->second;
}

bool Holds(const Multinomial& p, std::size_t i) {
  return std::any_of(p.begin(), p.end(), [i](const auto& term) { return term.first[i] > 0; });
}

// Whether a number of the part was typed with a decimal point: ③ then writes decimals where exact.
bool TypedWithPoint(const Equation& part) {
  const std::size_t end = part.had_equals ? part.right.end : part.left.end;
  for (std::size_t i = part.left.begin; i < end; ++i) {
    const char32_t c = part.text[i];
    if (c == U'.' || c == U'\u3002' || c == U'\uFF0E') return true;
  }
  return false;
}

// The linear equation solved for the unknown `v`: v = alpha + beta·w, w the other unknown.
struct Solved {
  std::size_t v = 0;
  std::size_t w = 1;
  mpq_class alpha;
  mpq_class beta;
  std::string with;    // alpha + beta·w as the steps write it: "5 − x", "(7 − 3y)/2"
  std::string number;  // the equation that says v = with: "③", or the linear one typed so
  bool typed_so = false;
};

bool Mentions(const Expr& e, char letter) {
  if (e.op == Expr::Op::Unknown) return e.letter == letter;
  return std::any_of(e.args.begin(), e.args.end(),
                     [letter](const Expr& arg) { return Mentions(arg, letter); });
}

// Whether the linear part is typed as "v = …", v alone on its left and nowhere on its right,
// which stands without brackets of its own.
bool TypedAsSolved(const Equation& part, char letter) {
  return part.had_equals && part.left.op == Expr::Op::Unknown && part.left.letter == letter &&
         !part.right.bracketed && !Mentions(part.right, letter);
}

// The unknown the linear equation is solved for: one that the quadratic lacks, so that it is an
// equation in the other already; one typed alone on the left ("y = x + 4"); then the coefficient
// 1, −1, the smallest; ties go to the later unknown ("由①得 y = 5 − x").
std::size_t SolvedUnknown(const Multinomial& linear, const Multinomial& quadratic,
                          const Equation& part, std::string_view letters) {
  const auto rank = [&](std::size_t i) {
    const mpq_class c = CoefficientOf(linear, Unit(i));
    const int sign = c == 1 ? 0 : c == -1 ? 1 : 2;
    return std::make_tuple(Holds(quadratic, i), !TypedAsSolved(part, letters[i]), sign,
                           mpq_class(abs(c)));
  };
  if (CoefficientOf(linear, Unit(0)) == 0) return 1;
  if (CoefficientOf(linear, Unit(1)) == 0) return 0;
  return rank(0) < rank(1) ? 0 : 1;
}

// alpha + beta·w: "5 − x", "2x − 1" (a negative number last), "2 − 0.5x"; over the whole
// coefficient of v where v's is not ±1 and that is not 1: "(7 − 3y)/2".
std::string SolvedText(const mpq_class& k, const Solved& s, const std::string& w, bool decimal) {
  const auto sum = [&](const mpq_class& constant, const mpq_class& term, bool whole) {
    const Monomial c{constant, 0};
    const Monomial t{term, 1};
    return sgn(constant) < 0 ? SumText({t, c}, w, decimal && !whole)
                             : SumText({c, t}, w, decimal && !whole);
  };
  const Coefficients whole = WholePrimitive({k * s.alpha, k * s.beta, k});
  if (abs(k) == 1 || whole[2] == 1 || s.beta == 0) return sum(s.alpha, s.beta, false);
  const std::string numerator = sum(whole[0], whole[1], true);
  const bool bracketed = numerator.find(' ') != std::string::npos;
  return (bracketed ? "(" + numerator + ")" : numerator) + "/" + whole[2].get_str();
}

Solved SolveLinear(const Equation& part, const Multinomial& linear, const Multinomial& quadratic,
                   std::string_view letters, int number) {
  Solved s;
  s.v = SolvedUnknown(linear, quadratic, part, letters);
  s.w = 1 - s.v;
  const mpq_class k = CoefficientOf(linear, Unit(s.v));
  s.alpha = -CoefficientOf(linear, Exponents(2, 0)) / k;
  s.beta = -CoefficientOf(linear, Unit(s.w)) / k;
  s.typed_so = TypedAsSolved(part, letters[s.v]);
  if (s.typed_so) {
    s.with = ExprText(part, part.right);
    s.number = steps::Circled(number);
  } else {
    s.with = SolvedText(k, s, std::string(1, letters[s.w]), TypedWithPoint(part));
    s.number = steps::Circled(kSolvedNumber);
  }
  return s;
}

// p with v = alpha + beta·w put in: a polynomial in w, the constant term first.
Coefficients Substituted(const Multinomial& p, const Solved& s) {
  Coefficients sum;
  for (const auto& [exponents, c] : p) {
    Coefficients term{c};
    for (unsigned k = 0; k < exponents[s.v]; ++k) term = Times(term, {s.alpha, s.beta});
    term.insert(term.begin(), exponents[s.w], mpq_class(0));
    if (sum.size() < term.size()) sum.resize(term.size());
    for (std::size_t i = 0; i < term.size(); ++i) sum[i] += term[i];
  }
  while (!sum.empty() && sum.back() == 0) sum.pop_back();
  return sum;
}

// A rational value, with its exact form and decimal as the roots write them.
FoundRoot RationalValue(const mpq_class& r) {
  return RootsOf(Primitive({-r, 1})).front();
}

// v = alpha + beta·w at a root w: rational, or a surd of w's radicand.
FoundRoot ValueAt(const Solved& s, const FoundRoot& w) {
  const mpq_class a = s.alpha + s.beta * w.rational;
  const mpq_class b = s.beta * w.coefficient;
  if (b == 0) return RationalValue(a);
  // a ± b√d are the roots of v² − 2av + a² − b²d.
  const mpq_class d(w.radicand);
  const std::vector<FoundRoot> pair = RootsOf(Primitive({a * a - b * b * d, -2 * a, 1}));
  return sgn(pair[0].coefficient) == sgn(b) ? pair[0] : pair[1];
}

// What solving the equation in w gave: its distinct real roots; none where it has no real root or
// no root at all, unless every w solves it.
struct InOneUnknown {
  std::vector<FoundRoot> roots;
  bool identity = false;
};

// p(w) = 0 of degree 2 by the one-unknown steps: the lines up to where they find no real root.
InOneUnknown SolveQuadratic(const Coefficients& general, const std::string& w,
                            TypedAnswer& answer) {
  PolynomialSolution solution = SolvePolynomial(general, w, Equation{});
  InOneUnknown found;
  for (std::string& line : RealQuadraticLines(std::move(solution.lines))) {
    answer.lines.push_back(std::move(line));
  }
  for (const FoundRoot& root : solution.roots) {
    if (!root.real) continue;
    if (found.roots.empty() || found.roots.back().decimal != root.decimal ||
        found.roots.back().exact != root.exact) {
      found.roots.push_back(root);
    }
  }
  return found;
}

// p(w) = 0 of degree 1 or less after 整理: its root, or 0 = c.
InOneUnknown SolveLinearInOne(const Coefficients& p, const std::string& w, bool decimal,
                              TypedAnswer& answer) {
  InOneUnknown found;
  if (Degree(p) < 1) {
    const mpq_class c = p.empty() ? mpq_class(0) : mpq_class(-p[0]);
    answer.lines.push_back(words::Fill(words::kTidied, {"0 = " + NumberText(c, decimal)}));
    found.identity = c == 0;
    return found;
  }
  const Coefficients whole = WholePrimitive(p);
  const mpq_class root = -whole[0] / whole[1];
  answer.lines.push_back(words::Fill(words::kTidied, {SumText({{whole[1], 1}}, w, decimal) + " = " +
                                                      NumberText(-whole[0], decimal)}));
  if (whole[1] != 1) {
    answer.lines.push_back(
        words::Fill(words::kUnitCoefficient, {w + " = " + NumberText(root, decimal)}));
  }
  found.roots.push_back(RationalValue(root));
  return found;
}

std::string NumberedProblem(const TypedInput& input) {
  std::string text;
  for (std::size_t i = 0; i < input.parts.size(); ++i) {
    if (i > 0) text += words::kPairSeparator;
    text += words::Fill(words::kNumberedEquation,
                        {EquationText(input.parts[i]), steps::Circled(static_cast<int>(i + 1))});
  }
  return words::Fill(words::kSolvePair, {text});
}

// "x(5 − x) = 6": the quadratic part as typed with the solved unknown replaced.
std::string ReplacedEquation(const Equation& part, char letter, const std::string& with) {
  const std::string right = part.had_equals ? ReplacedText(part, part.right, letter, with) : "0";
  return ReplacedText(part, part.left, letter, with) + " = " + right;
}

// One solution, each unknown's value in the order of the unknowns.
using Pair = std::vector<FoundRoot>;

std::string Named(const Pair& pair, std::string_view letters, std::size_t count, std::size_t i) {
  std::string text;
  for (std::size_t u = 0; u < pair.size(); ++u) {
    const std::string letter(1, letters[u]);
    const std::string name = count == 1 ? letter : steps::Subscripted(letter, i + 1);
    if (u > 0) text += words::kValueSeparator;
    text += RootEquation(name, pair[u]);
  }
  return text;
}

// Each root put back into the solved equation, then 验算 of every solution in both equations as
// typed and the conclusion.
void Conclude(const TypedInput& input, const Solved& s, const std::vector<FoundRoot>& roots,
              std::string_view letters, TypedAnswer& answer) {
  std::vector<Pair> pairs;
  const std::size_t n = roots.size();
  for (std::size_t i = 0; i < n; ++i) {
    Pair pair(2);
    pair[s.w] = roots[i];
    pair[s.v] = ValueAt(s, roots[i]);
    if (s.beta != 0) {
      const auto name = [&](std::size_t u) {
        const std::string letter(1, letters[u]);
        return n == 1 ? letter : steps::Subscripted(letter, i + 1);
      };
      answer.lines.push_back(words::Fill(
          words::kPutBack,
          {RootEquation(name(s.w), pair[s.w]), s.number, RootEquation(name(s.v), pair[s.v])}));
    }
    pairs.push_back(std::move(pair));
  }
  std::string conclusion;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string named = Named(pairs[i], letters, n, i);
    const std::vector<std::pair<char, FoundRoot>> values{{letters[0], pairs[i][0]},
                                                         {letters[1], pairs[i][1]}};
    for (std::size_t j = 0; j < input.parts.size(); ++j) {
      const std::string line =
          VerifyInSystem(input.parts[j], values, named, steps::Circled(static_cast<int>(j + 1)));
      answer.lines.push_back(i == 0 && j == 0 ? std::string(words::kPairVerifyHeading) + line
                                              : line);
    }
    if (i > 0) conclusion += words::kGroupSeparator;
    conclusion += n == 1 ? named : words::Fill(words::kSolutionGroup, {named});
    std::vector<TypedAnswer::Value> written;
    for (const FoundRoot& value : pairs[i]) {
      written.push_back({value.exact, value.decimal, value.real_nearest});
    }
    answer.solutions.push_back(std::move(written));
  }
  answer.lines.push_back(
      words::Fill(words::kTherefore, {words::Fill(words::kPairSolutions, {conclusion})}));
}

void Finish(const std::string& text, TypedAnswer& answer) {
  answer.lines.push_back(words::Fill(words::kTherefore, {text}));
}

}  // namespace

void SolveLinearQuadratic(const TypedInput& input, const std::vector<Multinomial>& polynomials,
                          TypedAnswer& answer) {
  answer.kind = "system-quadratic";
  std::string letters;
  for (const Letter& l : input.unknowns) letters += l.letter;
  const std::size_t li = TotalDegree(polynomials[0]) == 1 ? 0 : 1;
  const std::size_t qi = 1 - li;
  const Equation& linear = input.parts[li];
  const Equation& quadratic = input.parts[qi];
  const std::string linear_number = steps::Circled(static_cast<int>(li + 1));
  const std::string quadratic_number = steps::Circled(static_cast<int>(qi + 1));
  const Solved s =
      SolveLinear(linear, polynomials[li], polynomials[qi], letters, static_cast<int>(li + 1));
  const std::string v(1, letters[s.v]);
  const std::string w(1, letters[s.w]);

  answer.lines.push_back(NumberedProblem(input));
  std::string first(words::kBySubstitution);
  if (!s.typed_so) {
    answer.lines.push_back(first +
                           words::Fill(words::kSolvedFor, {linear_number, v, s.with, s.number}));
    first.clear();
  }
  const Coefficients p = Substituted(polynomials[qi], s);
  const bool alone = !Holds(polynomials[qi], s.v);
  const std::string replaced = ReplacedEquation(quadratic, letters[s.v], s.with);
  if (!alone) {
    answer.lines.push_back(
        first + words::Fill(words::kSubstituteInto, {s.number, quadratic_number, replaced}));
  }
  InOneUnknown found;
  if (Degree(p) == 2) {
    const Coefficients general = WholePrimitive(p);
    const std::string form = PolynomialText(general, w) + " = 0";
    if (alone) {
      answer.lines.push_back(first +
                             words::Fill(words::kOnlyOneUnknown, {quadratic_number, w, form}));
    } else if (form != replaced) {
      answer.lines.push_back(words::Fill(words::kTidied, {form}));
    }
    found = SolveQuadratic(general, w, answer);
  } else {
    found = SolveLinearInOne(p, w, TypedWithPoint(quadratic), answer);
  }
  if (found.identity) {
    const std::string general = words::Fill(words::kPairInfinitelyMany, {v, s.with, w});
    answer.message = general;
    Finish(general, answer);
  } else if (found.roots.empty()) {
    Finish(std::string(Degree(p) == 2 ? words::kPairNoRealSolution : words::kPairNoSolution),
           answer);
  } else {
    Conclude(input, s, found.roots, letters, answer);
  }
}

}  // namespace tamrix::typed
