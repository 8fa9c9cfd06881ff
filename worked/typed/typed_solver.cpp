/*
 * Turns one typed text into a complete answer: kind, steps, roots or a fault. The text is parsed,
 * then screened for combinations without a solver, and then goes to the inequalities, the systems
 * or the single equation. A single equation is expanded on both sides and splits on whether a
 * typed divisor holds the unknown; both branches meet again in the solvers for linear and higher
 * degree and in the shared conclusion. Steps pile up in the answer's lines in the order they are
 * to be read, so calls that add lines cannot be swapped. Refusals come back as an answer of kind
 * "error", including the exception for roots that cost too much.
 */
#include "worked/typed/typed_solver.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "worked/steps/step_text.h"
#include "worked/typed/check_lines.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/inequality.h"
#include "worked/typed/linear_lines.h"
#include "worked/typed/parser.h"
#include "worked/typed/polynomial_roots.h"
#include "worked/typed/rational_function.h"
#include "worked/typed/system_quadratic.h"
#include "worked/typed/typed_system.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;

// The most unknowns a system may have.
constexpr std::size_t kMaxUnknowns = 4;

// SolveIntegral calls this after it has dealt with an empty root list, so a linear equation
// without a root, whose degree stays 0, does not end up as "polynomial".
std::string KindOfDegree(long degree) {
  switch (degree) {
    case 1:
      return "linear";
    case 2:
      return "quadratic";
    case 3:
      return "cubic";
    case 4:
      return "quartic";
    default:
      return "polynomial";
  }
}

// The primitive numerators of the divisors that hold the unknown and are not constant.
void DivisorPolynomials(const Expr& e, std::vector<Coefficients>& out) {
  // The arguments come first, so a divisor nested in another is collected before the outer one. In
  // 1/(1/x) the outer divisor has the constant numerator 1 and is passed over, but the inner x is
  // still found.
  for (const Expr& arg : e.args) DivisorPolynomials(arg, out);
  if (e.op != Op::Divide || !HasUnknown(e.args[1])) return;
  // std::get relies on the divisor expanding without a Fault. SolveEquation expands both whole
  // sides, and refuses on a Fault, before it calls this.
  const auto expanded = Expand(e.args[1]);
  const auto& divisor = std::get<RationalFunction>(expanded);
  if (Degree(divisor.numerator) > 0) out.push_back(WholePrimitive(divisor.numerator));
}

// "2x(x − 1)²": the whole factor, then the irreducible factors, powers of the unknown first.
std::string DenominatorText(const mpz_class& whole, const Coefficients& p, const std::string& x) {
  std::vector<PolyFactor> factors = IrreducibleFactors(p);
  // Coefficients run from the constant term up, so size 2 with p[0] == 0 is the bare unknown.
  // After it come lower degrees, then smaller constants: x, then x − 1, then x + 1.
  std::stable_sort(factors.begin(), factors.end(), [](const PolyFactor& a, const PolyFactor& b) {
    const bool a_monomial = a.p.size() == 2 && a.p[0] == 0;
    const bool b_monomial = b.p.size() == 2 && b.p[0] == 0;
    if (a_monomial != b_monomial) return a_monomial;
    if (a.p.size() != b.p.size()) return a.p.size() < b.p.size();
    return a.p[0] < b.p[0];
  });
  // Brackets are dropped just when a single factor to the first power stands without a number: "x
  // + 1", but "2(x + 1)" and "(x + 1)²".
  const bool alone = whole == 1 && factors.size() == 1 && factors[0].multiplicity == 1;
  std::string text = whole == 1 ? "" : whole.get_str();
  for (const PolyFactor& factor : factors) {
    const std::string written = PolynomialText(factor.p, x);
    // A space in the text marks a sum, which needs brackets inside a product; a lone "x" has none.
    const bool sum = written.find(' ') != std::string::npos;
    text += sum && !alone ? "(" + written + ")" : written;
    if (factor.multiplicity > 1) text += steps::Superscript(static_cast<long>(factor.multiplicity));
  }
  // With whole equal to 1 and no factors nothing was written, and the denominator is the number 1.
  return text.empty() ? "1" : text;
}

// What solving the integral equation left: its roots, or that it holds for every number or none.
struct Integral {
  // A repeated root is stored once per occurrence, as equal neighbours. Conclude and
  // CheckInDenominator compare a root with the one just before it and depend on that order.
  std::vector<FoundRoot> roots;
  bool identity = false;
  // Stays 0 when a linear equation leaves no root.
  long degree = 0;
};

// p(x) = 0 of degree 2 or more: its general form with whole coefficients, then its solver's lines.
Integral SolveGeneral(const Coefficients& p, const Equation& equation, const std::string& last,
                      std::vector<std::string>& lines) {
  Coefficients general = p;
  // Clears fractions and makes the leading coefficient positive. For −x²/2 + x − 1/3 the common
  // denominator is 6 and the sign −1, so the scale is −6 and the result 3x² − 6x + 2. The roots do
  // not change, as the scale is not 0.
  const mpq_class scale(sgn(p.back()) * DenominatorLcm(p));
  for (mpq_class& c : general) c *= scale;
  const std::string form = PolynomialText(general, equation.unknown) + " = 0";
  // The caller passes the equation it wrote last, so an equation already in general form is not
  // written twice.
  if (form != last) lines.push_back(words::Fill(words::kGeneralForm, {form}));
  PolynomialSolution solution = SolvePolynomial(general, equation.unknown, equation);
  for (std::string& line : solution.lines) lines.push_back(std::move(line));
  return Integral{std::move(solution.roots), false, Degree(p)};
}

Integral FromLinear(LinearOutcome outcome, std::vector<std::string>& lines) {
  // Replaces the caller's lines instead of adding to them. SolveSides moves its earlier lines into
  // the linear solver, and they have to come back inside the outcome.
  lines = std::move(outcome.lines);
  Integral integral;
  integral.identity = outcome.identity;
  if (outcome.root) {
    integral.roots.push_back(RationalRoot(*outcome.root));
    integral.degree = 1;
  }
  return integral;
}

bool SameRoot(const FoundRoot& a, const FoundRoot& b) {
  // Compares the written forms, both exact and decimal, so roots count as equal when a reader
  // would see the same value.
  return a.exact == b.exact && a.decimal == b.decimal;
}

std::string Name(const std::string& unknown, std::size_t count, std::size_t i) {
  return count == 1 ? unknown : steps::Subscripted(unknown, i + 1);
}

// 验算 of each root, then "∴ x₁ = …，x₂ = …", equal neighbours joined: "x₁ = x₂ = 2".
void Conclude(const Equation& equation, const std::vector<FoundRoot>& roots, TypedAnswer& answer) {
  // The list must not be empty, since the last root closes the conclusion; callers handle the case
  // without roots first.
  const std::size_t n = roots.size();
  std::string conclusion;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string name = Name(equation.unknown, n, i);
    // A value is written only when its run of equal roots ends. Roots 2, 2, 5 build "x₁", then "x₁
    // = x₂", then "x₁ = x₂ = 2，x₃", and the line after the loop adds " = 5". The verification line
    // is likewise written once per run.
    if (i > 0 && SameRoot(roots[i], roots[i - 1])) {
      conclusion += " = " + name;
    } else {
      answer.lines.push_back(VerifyLine(equation, roots[i], name));
      if (i > 0) conclusion += RootEquation("", roots[i - 1]) + std::string(words::kRootsSeparator);
      conclusion += name;
    }
    // The label stored in the answer uses plain digits, "x1", where the steps use subscripts.
    const std::string label = n == 1 ? equation.unknown : equation.unknown + std::to_string(i + 1);
    answer.roots.push_back({label, roots[i].exact, roots[i].decimal, roots[i]});
  }
  conclusion += RootEquation("", roots.back());
  answer.lines.push_back(words::Fill(words::kTherefore, {conclusion}));
}

// The 检验 line of one root: whether the common denominator, written `written`, is zero there.
std::string CheckLine(const Coefficients& denominator, const std::string& written,
                      const Coefficients& integral, const FoundRoot& root, const std::string& at,
                      bool& extraneous) {
  // Set on each call, before any wording is chosen, because the caller sorts the root by it.
  extraneous = DenominatorZeroAt(denominator, integral, root);
  if (extraneous) return words::Fill(words::kCheckExtraneous, {at, written, at});
  // Roots without the surd flag take the approximate wording and never reach the exact value
  // below.
  if (!root.quadratic_surd) {
    return words::Fill(words::kCheckApproximate, {at, written, written, at});
  }
  if (const auto value = DenominatorValueText(denominator, root)) {
    return words::Fill(words::kCheckRoot, {at, written, *value, at});
  }
  // Reached when no text for the denominator's value is available: the line then states just that
  // it is not zero.
  return words::Fill(words::kCheckNonzero, {at, written, at});
}

// 检验 of each root of the integral equation in the common denominator; the roots that remain.
std::vector<FoundRoot> CheckInDenominator(const Equation& equation, const Coefficients& denominator,
                                          const std::string& written, const Coefficients& integral,
                                          const std::vector<FoundRoot>& roots,
                                          TypedAnswer& answer) {
  std::vector<FoundRoot> kept;
  // Declared outside the loop on purpose: a repeated root gets no new check and is sorted by the
  // verdict of its equal predecessor.
  bool extraneous = false;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (i == 0 || !SameRoot(roots[i], roots[i - 1])) {
      const std::string at = RootEquation(equation.unknown, roots[i]);
      const std::string line = CheckLine(denominator, written, integral, roots[i], at, extraneous);
      answer.lines.push_back(i == 0 ? std::string(words::kCheckHeading) + line : line);
    }
    (extraneous ? answer.extraneous : kept).push_back(roots[i]);
  }
  return kept;
}

// The integral equation left = right from 移项 on, or from its general form; `last` the line
// that wrote it.
Integral SolveSides(const Coefficients& left, const Coefficients& right, const Equation& equation,
                    bool decimal, const std::string& last, std::vector<std::string>& lines) {
  // The degree is taken after subtracting, so x² + 1 = x² + x counts as linear although both sides
  // hold x².
  const Coefficients p = Minus(left, right);
  if (Degree(p) >= 2) return SolveGeneral(p, equation, last, lines);
  // The linear solver receives the two sides apart, not their difference, so that it can write the
  // moving of terms as a step.
  return FromLinear(LinearFromSides(Descending(left), Descending(right), equation.unknown, decimal,
                                    std::move(lines)),
                    lines);
}

void Append(std::vector<std::string>& lines, TypedAnswer& answer) {
  for (std::string& line : lines) answer.lines.push_back(std::move(line));
}

void SolveIntegral(const Equation& equation, const RationalFunction& difference, bool decimal,
                   TypedAnswer& answer) {
  std::vector<std::string> lines;
  // Degree 2 and above works from the expanded difference, whose numerator is enough because no
  // divisor holds the unknown. Lower degrees start from the typed tree, so that the steps can
  // begin at the equation as written.
  const Integral integral =
      Degree(difference.numerator) >= 2
          ? SolveGeneral(difference.numerator, equation, EquationText(equation), lines)
          : FromLinear(LinearFromTree(equation, decimal), lines);
  Append(lines, answer);
  if (integral.roots.empty()) {
    answer.kind = integral.identity ? "identity" : "contradiction";
    answer.lines.push_back(words::Fill(
        words::kTherefore, {integral.identity ? words::kAllReals : words::kNoSolution}));
    return;
  }
  answer.kind = KindOfDegree(integral.degree);
  Conclude(equation, integral.roots, answer);
}

// 分式方程: both sides times the least common denominator, the integral equation solved, each of
// its roots checked in that denominator.
void SolveFractional(const Equation& equation, const RationalFunction& left,
                     const RationalFunction& right, const std::vector<Coefficients>& divisors,
                     bool decimal, TypedAnswer& answer) {
  // Set before solving, so the kind is "fractional" even when no root survives.
  answer.kind = "fractional";
  Coefficients d = Lcm(left.denominator, right.denominator);
  // A typed divisor can cancel during expansion, and its zero must still be excluded. For x²/x = 0
  // the divisor x enters d, the integral equation becomes x² = 0, and its root 0 is rejected
  // because d is zero there.
  for (const Coefficients& divisor : divisors) d = Lcm(d, divisor);
  // d is a multiple of both denominators, so the division leaves no remainder.
  Coefficients l = Times(left.numerator, ExactQuotient(d, left.denominator));
  Coefficients r = Times(right.numerator, ExactQuotient(d, right.denominator));
  mpz_class whole;
  // Makes both sides whole at once. With l = x²/2 + 1 and r = x/3 the denominators are 2 and 3,
  // whole is 6, and the sides become 3x² + 6 and 2x. The common denominator takes the same factor,
  // so the written multiplication stays true.
  mpz_lcm(whole.get_mpz_t(), DenominatorLcm(l).get_mpz_t(), DenominatorLcm(r).get_mpz_t());
  l = Times(l, {mpq_class(whole)});
  r = Times(r, {mpq_class(whole)});
  const Coefficients denominator = Times(d, {mpq_class(whole)});
  const std::string written = DenominatorText(whole, d, equation.unknown);
  const std::string integral_text =
      PolynomialText(l, equation.unknown) + " = " + PolynomialText(r, equation.unknown);
  std::vector<std::string> lines{
      words::Fill(words::kTimesCommonDenominator, {written, integral_text})};
  const Integral integral = SolveSides(l, r, equation, decimal, integral_text, lines);
  Append(lines, answer);
  if (integral.roots.empty()) {
    answer.lines.push_back(words::Fill(
        words::kTherefore, {integral.identity ? words::Fill(words::kFractionalAllReals, {written})
                                              : std::string(words::kFractionalNoSolution)}));
    return;
  }
  // Must come before the conclusion: rejected roots go to answer.extraneous, and those kept are
  // numbered afresh. If one of two remains, it is called "x", not "x₁".
  const std::vector<FoundRoot> kept =
      CheckInDenominator(equation, denominator, written, Minus(l, r), integral.roots, answer);
  if (kept.empty()) {
    answer.lines.push_back(words::Fill(words::kTherefore, {words::kFractionalNoSolution}));
  } else {
    Conclude(equation, kept, answer);
  }
}

TypedAnswer Refused(TypedAnswer answer, Fault fault) {
  answer.kind = "error";
  // The message is copied before the fault is moved from on the next line.
  answer.message = fault.message;
  answer.fault = std::move(fault);
  return answer;
}

// A refusal of `text` as a whole, nothing of a solution begun kept.
TypedAnswer RefusedText(const std::string& text, Fault fault) {
  // Starts from an empty answer, unlike Refused, which keeps whatever the given answer already
  // holds.
  TypedAnswer answer;
  answer.text = text;
  return Refused(std::move(answer), std::move(fault));
}

// One equation in one unknown.
TypedAnswer SolveEquation(const Equation& equation, TypedAnswer answer) {
  // An equation may hold no unknown, and the list then stays empty.
  if (!equation.unknown.empty()) answer.unknowns = {equation.unknown};
  auto left = Expand(equation.left);
  if (Fault* fault = std::get_if<Fault>(&left)) return Refused(std::move(answer), *fault);
  auto right = Expand(equation.right);
  if (Fault* fault = std::get_if<Fault>(&right)) return Refused(std::move(answer), *fault);
  const auto& l = std::get<RationalFunction>(left);
  const auto& r = std::get<RationalFunction>(right);
  const RationalFunction difference = Difference(l, r);
  // Stored before solving, and left in place if the roots later prove too costly.
  answer.numerator = difference.numerator;
  answer.denominator = difference.denominator;

  const std::string typed_left = ExprText(equation, equation.left);
  answer.lines.push_back(
      words::Fill(words::kSolve, {equation.had_equals ? EquationText(equation) : typed_left}));
  if (!equation.had_equals) answer.lines.push_back(words::Fill(words::kReadAsZero, {typed_left}));
  const bool decimal =
      TypedDecimals(equation, equation.left) || TypedDecimals(equation, equation.right);
  // Gathered from the typed trees rather than from the difference, so an equation whose divisors
  // cancel is still treated as fractional and has its roots checked.
  std::vector<Coefficients> divisors;
  DivisorPolynomials(equation.left, divisors);
  DivisorPolynomials(equation.right, divisors);
  try {
    if (divisors.empty()) {
      SolveIntegral(equation, difference, decimal, answer);
    } else {
      SolveFractional(equation, l, r, divisors, decimal, answer);
    }
  } catch (const RootsTooCostly&) {
    // Refused as a whole: the field marks the whole equation, the page shows no steps.
    answer.lines.clear();
    answer.roots.clear();
    answer.extraneous.clear();
    return Refused(std::move(answer),
                   Fault{0, equation.text.size(), std::string(words::kRootsTooCostly)});
  }
  return answer;
}

bool IsEquation(const Equation& part) {
  return part.relation == Relation::Equal;
}

// Fault marking a whole part.
Fault PartFault(const Equation& part, std::string message) {
  // Without an equals sign the part ends where its left side ends.
  const std::size_t end = part.had_equals ? part.right.end : part.left.end;
  return Fault{part.left.begin, end - part.left.begin, std::move(message)};
}

// What is typed that no solver takes: equations among inequalities, too many unknowns, an
// inequality in two unknowns, one equation in two.
std::optional<Fault> RefusedInput(const TypedInput& input) {
  // The first part decides what the others must be, so the fault falls on the first part of the
  // other sort: in "x + y = 3, x < 2" it is the second.
  const bool inequality = !IsEquation(input.parts.front());
  for (const Equation& part : input.parts) {
    if (IsEquation(part) == inequality) return PartFault(part, std::string(words::kMixedRelations));
  }
  const std::vector<Letter>& unknowns = input.unknowns;
  if (unknowns.size() > kMaxUnknowns) {
    std::string letters;
    for (const Letter& l : unknowns) {
      letters += (letters.empty() ? "" : "、") + std::string(1, l.letter);
    }
    const Letter& fifth = unknowns[kMaxUnknowns];
    return Fault{fifth.first, 1,
                 words::Fill(words::kTooManyUnknowns, {std::to_string(unknowns.size()), letters,
                                                       std::to_string(kMaxUnknowns)})};
  }
  // Several equations may share unknowns; a single equation, or inequalities in any number, may
  // have one.
  if ((inequality || input.parts.size() == 1) && unknowns.size() > 1) {
    std::vector<Letter> seen = input.unknowns;
    // Sorted by place in the text, so that the fault marks the second letter as the reader meets
    // it and names both in that order.
    std::sort(seen.begin(), seen.end(),
              [](const Letter& a, const Letter& b) { return a.first < b.first; });
    const std::string a(1, seen[0].letter);
    const std::string b(1, seen[1].letter);
    return Fault{
        seen[1].first, 1,
        words::Fill(inequality ? words::kInequalityUnknowns : words::kTwoUnknowns, {a, b})};
  }
  return std::nullopt;
}

// Several equations: each expanded in the unknowns, then the solver of their degrees.
void SolveSystem(const TypedInput& input, TypedAnswer& answer) {
  std::string letters;
  // This order fixes which exponent belongs to which unknown in each polynomial, and the solvers
  // index by it as well.
  for (const Letter& l : input.unknowns) letters += l.letter;
  std::vector<long> degrees;
  for (const Equation& part : input.parts) {
    auto left = ExpandMultinomial(part.left, letters);
    auto right = ExpandMultinomial(part.right, letters);
    for (auto* side : {&left, &right}) {
      if (Fault* fault = std::get_if<Fault>(side)) {
        // Building a new answer from the text drops the polynomials and equations already stored
        // for earlier parts.
        answer = RefusedText(answer.text, *fault);
        return;
      }
    }
    // Polynomials, equations and degrees grow together, so one index names the same part in all
    // three.
    answer.polynomials.push_back(Minus(std::get<Multinomial>(left), std::get<Multinomial>(right)));
    answer.equations.push_back(EquationText(part));
    degrees.push_back(TotalDegree(answer.polynomials.back()));
  }
  for (const Letter& l : input.unknowns) answer.unknowns.emplace_back(1, l.letter);
  const long highest = *std::max_element(degrees.begin(), degrees.end());
  // Parts whose unknowns cancel have a degree below 1 and go to the linear solver too.
  if (highest <= 1) {
    SolveLinearSystem(input, answer.polynomials, answer);
    return;
  }
  // The sizes are tested before degrees[1] is read. A minimum of 1 demands one linear part, in
  // either place: xy = 6 with x + y = 5 passes, but xy = 6 with x² + y² = 13 is refused below.
  const bool one_quadratic = highest == 2 && input.unknowns.size() == 2 && degrees.size() == 2 &&
                             std::min(degrees[0], degrees[1]) == 1;
  if (one_quadratic) {
    SolveLinearQuadratic(input, answer.polynomials, answer);
    return;
  }
  answer = RefusedText(
      answer.text, Fault{0, input.parts.front().text.size(), std::string(words::kNonlinearSystem)});
}

}  // namespace

TypedAnswer SolveTyped(std::string_view text) {
  TypedAnswer answer;
  answer.text = std::string(text);
  auto parsed = ParseInput(text);
  if (Fault* fault = std::get_if<Fault>(&parsed)) return Refused(std::move(answer), *fault);
  const TypedInput& input = std::get<TypedInput>(parsed);
  if (auto fault = RefusedInput(input)) return Refused(std::move(answer), *fault);
  try {
    // RefusedInput has already turned away mixed input, so the first relation speaks for all
    // parts.
    if (input.parts.front().relation != Relation::Equal) {
      SolveInequalities(input, answer);
    } else if (input.parts.size() > 1) {
      SolveSystem(input, answer);
    } else {
      return SolveEquation(input.parts.front(), std::move(answer));
    }
  } catch (const RootsTooCostly&) {
    // Inequalities and systems fill the answer in place and may have been stopped halfway, so the
    // refusal is built anew from the text alone.
    return RefusedText(answer.text, Fault{0, input.parts.front().text.size(),
                                          std::string(words::kRootsTooCostly)});
  }
  return answer;
}

}  // namespace tamrix::typed
