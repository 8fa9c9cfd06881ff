#include "worked/typed/inequality.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "worked/steps/step_text.h"
#include "worked/typed/check_lines.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/linear_lines.h"
#include "worked/typed/polynomial_roots.h"
#include "worked/typed/polynomial_steps.h"
#include "worked/typed/rational_function.h"
#include "worked/typed/solution_set.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;
using words::Fill;

// What cannot be solved as typed: the whole text is refused.
struct Refusal {
  Fault fault;
};

// One inequality solved: its steps between the line naming it and the conclusion, and its 解集.
struct SolvedPart {
  std::vector<std::string> lines;
  SolutionSet set;
  RationalFunction difference;  // left − right
};

// "p ⋛ 0".
std::string AgainstZero(const std::string& p, Relation relation) {
  return p + " " + std::string(RelationSign(relation)) + " 0";
}

bool IsBareSum(const std::string& text) {
  return text.find(' ') != std::string::npos;
}

// The irreducible factors of a primitive p, powers of the unknown first, then by degree, linear
// ones by their roots from the least up, the others by their constant terms.
std::vector<PolyFactor> SortedFactors(const Coefficients& primitive) {
  std::vector<PolyFactor> factors = IrreducibleFactors(primitive);
  std::stable_sort(factors.begin(), factors.end(), [](const PolyFactor& a, const PolyFactor& b) {
    const bool a_monomial = a.p.size() == 2 && a.p[0] == 0;
    const bool b_monomial = b.p.size() == 2 && b.p[0] == 0;
    if (a_monomial != b_monomial) return a_monomial;
    if (a.p.size() != b.p.size()) return a.p.size() < b.p.size();
    if (a.p.size() == 2) return -a.p[0] / a.p[1] < -b.p[0] / b.p[1];
    return a.p[0] < b.p[0];
  });
  return factors;
}

// p with whole coefficients as a product: its whole factor, then its irreducible factors:
// "2x(x − 1)²", "−(x + 2)", "x² + 1".
std::string FactoredText(const Coefficients& p, const std::string& x) {
  if (Degree(p) <= 0) return NumberText(p.empty() ? mpq_class(0) : p[0]);
  const Coefficients primitive = WholePrimitive(p);
  const mpq_class content = p.back() / primitive.back();
  const std::vector<PolyFactor> factors = SortedFactors(primitive);
  const bool alone = factors.size() == 1 && factors[0].multiplicity == 1;
  std::string text = content == 1 ? "" : (content == -1 ? "−" : NumberText(content));
  for (const PolyFactor& factor : factors) {
    const std::string written = PolynomialText(factor.p, x);
    text += IsBareSum(written) && !(alone && text.empty()) ? "(" + written + ")" : written;
    if (factor.multiplicity > 1) text += steps::Superscript(static_cast<long>(factor.multiplicity));
  }
  return text;
}

// n/d as a line writes it: "(x − 1)/(x + 2)", "1/x²"; n alone where d is 1.
std::string QuotientText(const Coefficients& n, const Coefficients& d, const std::string& x) {
  // A numerator with a negative leading coefficient is written out: "(−2x + 3)/(x − 1)".
  const bool negative = Degree(n) > 0 && sgn(n.back()) < 0;
  const std::string top = negative ? PolynomialText(n, x) : FactoredText(n, x);
  if (Degree(d) <= 0 && d.front() == 1) return top;
  const std::string bottom = FactoredText(d, x);
  const bool number = bottom.find_first_not_of("0123456789") == std::string::npos;
  const bool simple = number || (bottom.find_first_of(" (0123456789") == std::string::npos &&
                                 bottom.find("−") == std::string::npos);
  return (IsBareSum(top) && top.front() != '(' ? "(" + top + ")" : top) + "/" +
         (simple ? bottom : "(" + bottom + ")");
}

// 二重根, 三重根 …
std::string Multiplicity(int m) {
  const auto index = static_cast<std::size_t>(m - 2);
  return index < std::size(words::kMultiplicities) ? std::string(words::kMultiplicities[index])
                                                   : std::to_string(m);
}

// The distinct real roots among `roots` (each as often as its multiplicity, equal ones side by
// side), from the least up.
std::vector<ChartRoot> RealChartRoots(const std::vector<FoundRoot>& roots, int multiplicity,
                                      bool excluded) {
  std::vector<ChartRoot> chart;
  for (const FoundRoot& root : roots) {
    if (!root.real) continue;
    if (!chart.empty() && Compare(chart.back().root, root) == 0) {
      chart.back().multiplicity += multiplicity;
    } else {
      chart.push_back({root, multiplicity, excluded});
    }
  }
  std::sort(chart.begin(), chart.end(),
            [](const ChartRoot& a, const ChartRoot& b) { return Compare(a.root, b.root) < 0; });
  return chart;
}

// The chart of two polynomials' roots together, equal roots merged.
std::vector<ChartRoot> Merged(std::vector<ChartRoot> a, const std::vector<ChartRoot>& b) {
  for (const ChartRoot& root : b) {
    const auto same = std::find_if(
        a.begin(), a.end(), [&](const ChartRoot& r) { return Compare(r.root, root.root) == 0; });
    if (same == a.end()) {
      a.push_back(root);
    } else {
      same->multiplicity += root.multiplicity;
      same->excluded = same->excluded || root.excluded;
    }
  }
  std::sort(a.begin(), a.end(),
            [](const ChartRoot& l, const ChartRoot& r) { return Compare(l.root, r.root) < 0; });
  return a;
}

// 穿根法: the roots on the number line, then the sign of `expression` between them.
void SignChartLines(const std::vector<ChartRoot>& roots, const std::string& expression,
                    const std::string& x, std::vector<std::string>& lines) {
  if (roots.empty()) {
    lines.push_back(Fill(words::kAlwaysPositive, {expression, expression, x}));
    return;
  }
  std::vector<std::string> marked;
  for (const ChartRoot& r : roots) {
    const std::string text = RootText(r.root);
    marked.push_back(r.multiplicity > 1
                         ? Fill(words::kMultipleRoot, {text, Multiplicity(r.multiplicity)})
                         : text);
  }
  lines.push_back(Fill(words::kSignChartRoots, {Joined(marked, words::kListed)}));
  std::vector<std::string> gaps;
  std::vector<std::string> signs;
  const std::string sign = Signs(roots);
  for (std::size_t i = 0; i <= roots.size(); ++i) {
    SetInterval gap;
    if (i > 0) gap.from = roots[i - 1].root;
    if (i < roots.size()) gap.to = roots[i].root;
    gaps.push_back(IntervalText(gap, x));
    signs.emplace_back(sign[i] == '+' ? words::kPositiveSign : words::kNegativeSign);
  }
  lines.push_back(Fill(words::kSignChartSigns,
                       {Joined(gaps, words::kListed), expression, Joined(signs, words::kListed)}));
}

// The parabola of a quadratic with a positive leading coefficient and where it meets the axis.
std::string ParabolaLine(const std::string& p, const std::vector<ChartRoot>& roots,
                         const std::string& x) {
  if (roots.empty()) return Fill(words::kParabolaNoPoint, {p, x});
  if (roots.size() == 1) return Fill(words::kParabolaOnePoint, {p, x, RootText(roots[0].root)});
  return Fill(words::kParabolaTwoPoints, {p, x, RootText(roots[0].root), RootText(roots[1].root)});
}

// Every divisor typed with the unknown, as its numerator: where one is zero, nothing is defined.
void TypedDivisors(const Expr& e, std::vector<Coefficients>& out) {
  for (const Expr& arg : e.args) TypedDivisors(arg, out);
  if (e.op != Op::Divide || !HasUnknown(e.args[1])) return;
  const auto expanded = Expand(e.args[1]);
  const auto& divisor = std::get<RationalFunction>(expanded);
  if (Degree(divisor.numerator) > 0) out.push_back(WholePrimitive(divisor.numerator));
}

// An inequality without the unknown: it holds or it does not.
SolvedPart ConstantPart(const Equation& part, const RationalFunction& difference) {
  const int sign = difference.numerator.empty() ? 0 : sgn(difference.numerator[0]);
  const bool holds = Holds(part.relation, sign);
  return {{Fill(holds ? words::kConstantHolds : words::kConstantFails, {EquationText(part)})},
          holds ? AllReals() : SolutionSet{},
          {}};
}

// 一元一次不等式 in the linear steps, the sign carried through.
SolvedPart LinearPart(const Equation& part, const std::string& x) {
  const bool decimal = TypedDecimals(part, part.left) || TypedDecimals(part, part.right);
  LinearOutcome outcome = LinearFromTree(part, decimal);
  SolvedPart solved{std::move(outcome.lines), {}, {}};
  if (outcome.root) {
    solved.set = FromSigns({{RationalBound(*outcome.root), 1, false}}, outcome.relation);
  } else {
    solved.lines.push_back(
        Fill(outcome.identity ? words::kAlwaysHolds : words::kNeverHolds, {x, outcome.last}));
    if (outcome.identity) solved.set = AllReals();
  }
  return solved;
}

// The chart roots of every irreducible factor of a non-constant p: the roots of its linear factors
// in one line ("由 x − 1 = 0 或 x + 2 = 0，得 x = 1 或 x = −2"; none for x alone), each other
// factor's equation solved.
std::vector<ChartRoot> ChartOfFactors(const Coefficients& p, bool excluded, const std::string& x,
                                      std::vector<std::string>& lines) {
  std::vector<ChartRoot> chart;
  if (Degree(p) <= 0) return chart;
  std::vector<std::string> equations;
  std::vector<std::string> found;
  std::vector<std::string> solved;
  for (const PolyFactor& factor : SortedFactors(WholePrimitive(p))) {
    const auto multiplicity = static_cast<int>(factor.multiplicity);
    const std::string text = PolynomialText(factor.p, x);
    if (Degree(factor.p) == 1) {
      const FoundRoot root = RationalBound(-factor.p[0] / factor.p[1]);
      equations.push_back(text + " = 0");
      found.push_back(x + " = " + RootText(root));
      chart = Merged(std::move(chart), {{root, multiplicity, excluded}});
      continue;
    }
    solved.push_back(Fill(words::kRelatedEquation, {text + " = 0"}));
    PolynomialSolution solution = SolvePolynomial(factor.p, x, Equation{});
    if (Degree(factor.p) == 2) solution.lines = RealQuadraticLines(std::move(solution.lines));
    for (std::string& line : solution.lines) solved.push_back(std::move(line));
    chart = Merged(std::move(chart), RealChartRoots(solution.roots, multiplicity, excluded));
  }
  if (equations.size() > 1 || (equations.size() == 1 && equations.front() != x + " = 0")) {
    lines.push_back(
        Fill(words::kFactorRoot, {Joined(equations, words::kOr), Joined(found, words::kOr)}));
  }
  for (std::string& line : solved) lines.push_back(std::move(line));
  return chart;
}

// Whether the inequality was typed as a product against 0: "(x − 1)(x + 2)(x − 3) > 0".
bool TypedProduct(const Equation& part) {
  const Expr& left = part.left;
  const Expr& right = part.right;
  return (left.op == Op::Multiply || left.op == Op::Power) && HasUnknown(left) &&
         right.op == Op::Number && right.value == 0;
}

// p ⋛ 0 of degree 2 or more: made positive in its leading coefficient, its equation solved, the
// 解集 read from the parabola or from the sign chart.
SolvedPart PolynomialPart(const Equation& part, const Coefficients& difference,
                          const std::string& x, const std::string& name) {
  SolvedPart solved;
  Relation relation = part.relation;
  const Coefficients general = WholePrimitive(difference);
  const bool negative = sgn(difference.back()) < 0;
  const std::string p = PolynomialText(general, x);
  std::vector<ChartRoot> roots;
  std::string expression;
  if (!negative && TypedProduct(part)) {
    // Its factors as typed give the roots.
    expression = ExprText(part, part.left);
    roots = ChartOfFactors(general, false, x, solved.lines);
  } else {
    const std::string form =
        AgainstZero(negative ? PolynomialText(Minus({}, general), x) : p, relation);
    const bool rewritten = form != EquationText(part);
    if (rewritten) solved.lines.push_back(Fill(words::kInequalityGeneralForm, {name, form}));
    if (negative) {
      relation = Reversed(relation);
      solved.lines.push_back(Fill(words::kTimesMinusOne, {AgainstZero(p, relation)}));
    }
    solved.lines.push_back(Fill(words::kRelatedEquation, {p + " = 0"}));
    // 直接开平方 of what was typed only where the equation solved is the one typed.
    const Equation typed = rewritten || negative ? Equation{} : part;
    PolynomialSolution solution = SolvePolynomial(general, x, typed);
    if (Degree(general) == 2) solution.lines = RealQuadraticLines(std::move(solution.lines));
    for (std::string& line : solution.lines) solved.lines.push_back(std::move(line));
    roots = RealChartRoots(solution.roots, 1, false);
    expression = Degree(general) == 2 ? p : FactoredText(general, x);
  }
  if (Degree(general) == 2) {
    solved.lines.push_back(ParabolaLine(expression, roots, x));
  } else {
    SignChartLines(roots, expression, x, solved.lines);
  }
  solved.set = FromSigns(roots, relation);
  return solved;
}

// n and d times one positive rational that makes their coefficients whole and coprime.
void WholeQuotient(Coefficients& n, Coefficients& d) {
  mpz_class scale;
  mpz_lcm(scale.get_mpz_t(), DenominatorLcm(n).get_mpz_t(), DenominatorLcm(d).get_mpz_t());
  mpz_class common = 0;
  for (Coefficients* p : {&n, &d}) {
    for (mpq_class& c : *p) {
      c *= scale;
      mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), c.get_num_mpz_t());
    }
  }
  for (Coefficients* p : {&n, &d}) {
    for (mpq_class& c : *p) c /= common;
  }
}

// Where a typed divisor is zero and the chart does not already leave the point out: each such
// point taken out of the 解集, with its line.
void TakeOutHoles(const Equation& part, const Coefficients& denominator,
                  const std::vector<ChartRoot>& chart, const std::string& x, SolvedPart& solved) {
  std::vector<Coefficients> divisors;
  TypedDivisors(part.left, divisors);
  TypedDivisors(part.right, divisors);
  std::vector<ChartRoot> holes;
  for (Coefficients divisor : divisors) {
    // The zeros of the denominator left after cancelling are charted already.
    for (Coefficients g = Gcd(divisor, denominator); Degree(g) > 0; g = Gcd(divisor, denominator)) {
      divisor = ExactQuotient(divisor, g);
    }
    if (Degree(divisor) <= 0) continue;
    for (const ChartRoot& root : RealChartRoots(AllRoots(FactorOverQ(divisor)).roots, 1, true)) {
      const auto charted = [&](const ChartRoot& r) { return Compare(r.root, root.root) == 0; };
      const bool excluded = std::any_of(
          chart.begin(), chart.end(), [&](const ChartRoot& r) { return r.excluded && charted(r); });
      if (!excluded && std::none_of(holes.begin(), holes.end(), charted)) holes.push_back(root);
    }
  }
  if (holes.empty()) return;
  std::sort(holes.begin(), holes.end(),
            [](const ChartRoot& a, const ChartRoot& b) { return Compare(a.root, b.root) < 0; });
  std::vector<std::string> points;
  for (const ChartRoot& hole : holes) {
    points.push_back(Fill(words::kNotEqualTo, {x, RootText(hole.root)}));
  }
  solved.lines.push_back(Fill(words::kDenominatorNonzero, {Joined(points, words::kAnd)}));
  std::vector<Bound> points_out;
  for (const ChartRoot& hole : holes) points_out.push_back(hole.root);
  solved.set = Without(solved.set, points_out);
}

// n·d, n a positive number or the denominator 1 left out: "(x − 1)(x + 2)", numerator first, but
// "x(x − 1)" and "2x(x + 1)" with the power of the unknown and the number first.
std::string ProductText(const Coefficients& n, const Coefficients& d, const std::string& x) {
  const std::string top = FactoredText(n, x);
  if (Degree(d) <= 0) return top;
  const std::string bottom = FactoredText(d, x);
  if (Degree(n) <= 0) return bottom;
  const bool leading =
      bottom.find_first_of(" (") == std::string::npos || n.back() != WholePrimitive(n).back();
  if (leading) return FactoredText(Times(n, d), x);
  const auto factor = [](const std::string& t) {
    return IsBareSum(t) && t.front() != '(' ? "(" + t + ")" : t;
  };
  return factor(top) + factor(bottom);
}

// 分式不等式: brought to n/d ⋛ 0, then to n·d ⋛ 0 with d ≠ 0, never multiplied by d.
SolvedPart FractionalPart(const Equation& part, const RationalFunction& difference,
                          const std::string& x, const std::string& name) {
  SolvedPart solved;
  Coefficients n = difference.numerator;
  Coefficients d = difference.denominator;
  WholeQuotient(n, d);
  Relation relation = part.relation;
  const std::string form = AgainstZero(QuotientText(n, d, x), relation);
  if (form != EquationText(part)) {
    solved.lines.push_back(Fill(words::kCommonDenominatorInequality, {form}));
  }
  if (!n.empty() && sgn(n.back()) < 0) {
    n = Minus({}, n);
    relation = Reversed(relation);
    solved.lines.push_back(
        Fill(words::kTimesMinusOne, {AgainstZero(QuotientText(n, d, x), relation)}));
  }
  const std::string product = ProductText(n, d, x);
  if (Degree(d) > 0 && Degree(n) >= 0) {
    const std::string written = AgainstZero(product, relation);
    const bool strict = relation == Relation::Less || relation == Relation::Greater;
    solved.lines.push_back(strict ? Fill(words::kEquivalentStrict, {name, written})
                                  : Fill(words::kEquivalent, {name, written, FactoredText(d, x)}));
  }
  std::vector<ChartRoot> chart = ChartOfFactors(n, false, x, solved.lines);
  chart = Merged(std::move(chart), ChartOfFactors(d, true, x, solved.lines));
  if (Degree(n) + Degree(d) > 0) {
    SignChartLines(chart, product, x, solved.lines);
    solved.set = FromSigns(chart, relation);
  } else {
    // Every factor cancelled: a number compared with 0, positive where it is not 0.
    const bool holds = Holds(relation, n.empty() ? 0 : 1);
    solved.lines.push_back(Fill(holds ? words::kAlwaysHolds : words::kNeverHolds,
                                {x, AgainstZero(QuotientText(n, d, x), relation)}));
    solved.set = holds ? AllReals() : SolutionSet{};
  }
  TakeOutHoles(part, d, chart, x, solved);
  return solved;
}

RationalFunction Expanded(const Expr& side) {
  auto expanded = Expand(side);
  if (Fault* fault = std::get_if<Fault>(&expanded)) throw Refusal{*fault};
  return std::get<RationalFunction>(std::move(expanded));
}

SolvedPart SolveDifference(const Equation& part, const RationalFunction& difference,
                           const std::string& x, const std::string& name) {
  if (part.unknowns.empty()) return ConstantPart(part, difference);
  std::vector<Coefficients> divisors;
  TypedDivisors(part.left, divisors);
  TypedDivisors(part.right, divisors);
  if (!divisors.empty()) return FractionalPart(part, difference, x, name);
  if (Degree(difference.numerator) <= 1) return LinearPart(part, x);
  return PolynomialPart(part, difference.numerator, x, name);
}

// `name` how its lines name the inequality: "原不等式", "不等式①".
SolvedPart SolvePart(const Equation& part, const std::string& x, const std::string& name) {
  RationalFunction difference = Difference(Expanded(part.left), Expanded(part.right));
  SolvedPart solved = SolveDifference(part, difference, x, name);
  solved.difference = std::move(difference);
  return solved;
}

TypedAnswer::Value ValueOf(const Bound& bound) {
  return {bound.exact, bound.decimal, bound.real_nearest};
}

void FillSolution(const SolutionSet& set, const std::string& x, TypedAnswer& answer) {
  for (const SetInterval& i : set) {
    TypedAnswer::Interval interval;
    if (i.from) interval.from = ValueOf(*i.from);
    if (i.to) interval.to = ValueOf(*i.to);
    interval.from_closed = i.from_closed;
    interval.to_closed = i.to_closed;
    answer.solution.push_back(std::move(interval));
  }
  answer.unknowns = {x};
}

bool IsAllReals(const SolutionSet& set) {
  return set.size() == 1 && !set.front().from && !set.front().to;
}

// "∴ 原不等式的解集是 x > 3" and the line of its notations.
void ConclusionLines(const SolutionSet& set, const std::string& x, bool system,
                     std::vector<std::string>& lines) {
  std::string conclusion;
  if (set.empty()) {
    conclusion = system ? words::kSystemNoSolution : words::kInequalityNoSolution;
  } else if (IsAllReals(set)) {
    conclusion = system ? words::kSystemAllReals : words::kInequalityAllReals;
  } else {
    conclusion =
        Fill(system ? words::kSystemSolution : words::kInequalitySolution, {SetText(set, x)});
  }
  lines.push_back(Fill(words::kTherefore, {conclusion}));
  lines.push_back(NotationsLine(set, x));
}

bool AtABound(const SolutionSet& set, const mpq_class& q) {
  const Bound point = RationalBound(q);
  return std::any_of(set.begin(), set.end(), [&](const SetInterval& i) {
    return (i.from && Compare(point, *i.from) == 0) || (i.to && Compare(point, *i.to) == 0);
  });
}

// The whole number nearest 0 inside the set, within a few of 0 (one at a bound only where no
// other is), or the middle of an interval with rational bounds; nothing where none is.
std::optional<mpq_class> SamplePoint(const SolutionSet& set) {
  constexpr long kFarthest = 20;
  std::optional<mpq_class> at_bound;
  for (long k = 0; k <= kFarthest; ++k) {
    for (const long at : {k, -k}) {
      const mpq_class q(at);
      if (!Contains(set, q)) continue;
      if (!AtABound(set, q)) return q;
      if (!at_bound) at_bound = q;
    }
  }
  for (const SetInterval& i : set) {
    const bool rational = i.from && i.to && i.from->quadratic_surd && i.from->coefficient == 0 &&
                          i.to->quadratic_surd && i.to->coefficient == 0;
    if (rational && Compare(*i.from, *i.to) < 0) {
      return mpq_class((i.from->rational + i.to->rational) / 2);
    }
  }
  return at_bound;
}

// 检验 of a number of the 解集 in the inequality as typed: both sides worked out exactly.
void CheckLine(const Equation& part, const SolutionSet& set, const std::string& x,
               std::vector<std::string>& lines) {
  const std::optional<mpq_class> at = SamplePoint(set);
  if (!at) return;
  const bool decimal = TypedDecimals(part, part.left) || TypedDecimals(part, part.right);
  const std::string put = NumberText(*at, decimal);
  const PutIn put_in{{part.unknowns.front().letter, put}};
  const auto side = [&](const Expr& e, const mpq_class& value) {
    const std::string v = NumberText(value, decimal);
    if (part.text.size() > kShortEquation) return v;
    const std::string formula = ExprText(part, e, put_in);
    return formula == v ? v : formula + " = " + v;
  };
  try {
    const mpq_class left = RationalValue(part.left, *at);
    const mpq_class right = RationalValue(part.right, *at);
    if (!Holds(part.relation, cmp(left, right))) return;
    const std::string compared = NumberText(left, decimal) + " " +
                                 std::string(RelationSign(part.relation)) + " " +
                                 NumberText(right, decimal);
    lines.push_back(Fill(words::kCheckInside,
                         {x, put, side(part.left, left), side(part.right, right), compared}));
  } catch (const ZeroDivisor&) {
    return;
  } catch (const TooLarge&) {
    return;
  }
}

void SolveOne(const Equation& part, const std::string& x, TypedAnswer& answer) {
  SolvedPart solved = SolvePart(part, x, std::string(words::kTheInequality));
  answer.kind = "inequality";
  answer.lines.push_back(Fill(words::kSolveInequality, {EquationText(part)}));
  for (std::string& line : solved.lines) answer.lines.push_back(std::move(line));
  if (!part.unknowns.empty()) CheckLine(part, solved.set, x, answer.lines);
  ConclusionLines(solved.set, x, false, answer.lines);
  FillSolution(solved.set, x, answer);
  answer.numerator = std::move(solved.difference.numerator);
  answer.denominator = std::move(solved.difference.denominator);
}

// ①, ② … ⑳.
std::string Circled(std::size_t i) {
  return Utf8(static_cast<char32_t>(U'\u2460' + i));
}

// Whether part i continues the chain of part i − 1: "−1 < 2x + 1 ≤ 5" is two parts sharing a side.
bool Continues(const std::vector<Equation>& parts, std::size_t i) {
  return i > 0 && parts[i].left.begin == parts[i - 1].right.begin &&
         parts[i].left.end == parts[i - 1].right.end;
}

// The rule of two rays: 同大取大, 同小取小, 大小小大中间找, 大大小小找不到.
std::string_view Rule(const std::vector<SolutionSet>& sets, const SolutionSet& common) {
  if (sets.size() != 2) return "";
  for (const SolutionSet& set : sets) {
    if (set.size() != 1 || !set.front().from == !set.front().to) return "";
  }
  const bool up0 = !sets[0].front().to;
  const bool up1 = !sets[1].front().to;
  if (up0 && up1) return words::kRuleBothGreater;
  if (!up0 && !up1) return words::kRuleBothLess;
  return common.empty() ? words::kRuleNone : words::kRuleBetween;
}

// The first lines: the system as typed, its parts numbered.
void SystemHeading(const std::vector<Equation>& parts, std::vector<std::string>& lines) {
  std::vector<std::string> typed;
  std::vector<std::string> numbered;
  bool chained = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    numbered.push_back(EquationText(parts[i]) + " " + Circled(i));
    if (Continues(parts, i)) {
      chained = true;
      typed.back() += " " + std::string(RelationSign(parts[i].relation)) + " " +
                      ExprText(parts[i], parts[i].right);
    } else {
      typed.push_back(EquationText(parts[i]));
    }
  }
  const std::string listed = Joined(numbered, words::kPartsSeparator);
  if (typed.size() == 1) {
    lines.push_back(Fill(words::kSolveInequality, {typed.front()}));
    lines.push_back(Fill(words::kChainAsSystem, {listed}));
  } else if (chained) {
    lines.push_back(Fill(words::kSolveInequalitySystem, {Joined(typed, words::kPartsSeparator)}));
    lines.push_back(Fill(words::kChainsAsSystem, {listed}));
  } else {
    lines.push_back(Fill(words::kSolveInequalitySystem, {listed}));
  }
}

std::string PartSummary(const std::string& which, const SolutionSet& set, const std::string& x) {
  if (set.empty()) return Fill(words::kPartNoSolution, {which});
  if (IsAllReals(set)) return Fill(words::kPartAllReals, {which});
  return Fill(words::kPartSolved, {which, SetText(set, x)});
}

void SolveSeveral(const std::vector<Equation>& parts, const std::string& x, TypedAnswer& answer) {
  answer.kind = "inequality-system";
  SystemHeading(parts, answer.lines);
  std::vector<SolutionSet> sets;
  std::vector<std::string> names;
  SolutionSet common = AllReals();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    names.push_back(Circled(i));
    SolvedPart solved = SolvePart(parts[i], x, Fill(words::kNamedPart, {names.back()}));
    if (!solved.lines.empty()) {
      answer.lines.push_back(Fill(words::kPartHeading, {names.back(), EquationText(parts[i])}));
    }
    for (std::string& line : solved.lines) answer.lines.push_back(std::move(line));
    answer.lines.push_back(PartSummary(names.back(), solved.set, x));
    common = Intersection(common, solved.set);
    sets.push_back(std::move(solved.set));
  }
  const std::string which = Joined(names, words::kListed);
  const std::string_view rule = Rule(sets, common);
  answer.lines.push_back(
      (common.empty()
           ? Fill(words::kNumberLineNone, {which})
           : Fill(words::kNumberLine, {which, IsAllReals(common) ? std::string(words::kAllRealsSet)
                                                                 : SetText(common, x)})) +
      std::string(rule));
  const bool one_chain = std::all_of(parts.begin() + 1, parts.end(), [&](const Equation& part) {
    return Continues(parts, static_cast<std::size_t>(&part - parts.data()));
  });
  ConclusionLines(common, x, !one_chain, answer.lines);
  FillSolution(common, x, answer);
}

}  // namespace

void SolveInequalities(const TypedInput& input, TypedAnswer& answer) {
  const std::string x =
      input.unknowns.empty() ? std::string("x") : std::string(1, input.unknowns.front().letter);
  try {
    if (input.parts.size() == 1) {
      SolveOne(input.parts.front(), x, answer);
    } else {
      SolveSeveral(input.parts, x, answer);
    }
  } catch (const Refusal& refusal) {
    TypedAnswer refused;
    refused.text = std::move(answer.text);
    refused.kind = "error";
    refused.message = refusal.fault.message;
    refused.fault = refusal.fault;
    answer = std::move(refused);
  }
}

}  // namespace tamrix::typed
