/*
 * Builds sets of real numbers as ordered lists of intervals and writes them as text. FromSigns
 * sweeps the gaps and roots of a sign chart from left to right and yields the intervals;
 * Intersection and Without combine such sets, and SetText and NotationsLine print them. Bounds are
 * ordered by Compare, which is exact for two quadratic surds and falls back on doubles otherwise.
 * Roots have to arrive distinct and in ascending order, because the sweep does not sort them, and
 * the later functions count on intervals being in order too.
 */
#include "worked/typed/solution_set.h"

#include <utility>

#include "worked/typed/linear_lines.h"
#include "worked/typed/polynomial_roots.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

// The sign of u + v√r, r > 0 whole.
int SurdSign(const mpq_class& u, const mpq_class& v, const mpz_class& r) {
  const int su = sgn(u);
  const int sv = sgn(v);
  if (sv == 0 || su == sv) return su;
  if (su == 0) return sv;
  // The signs are opposite here, so the part with the larger square decides: for 3 − 2√2, 9 > 8
  // and the sign is that of 3.
  const int c = cmp(mpq_class(u * u), mpq_class(v * v * r));
  return c > 0 ? su : (c < 0 ? sv : 0);
}

// a − b for two real quadratic surds, exactly.
int SurdCompare(const Bound& a, const Bound& b) {
  const mpq_class d = a.rational - b.rational;
  // With at most one root sign left in the difference, SurdSign settles it directly; the squaring
  // below is for two different radicands.
  if (b.coefficient == 0) return SurdSign(d, a.coefficient, a.radicand);
  if (a.coefficient == 0) return SurdSign(d, -b.coefficient, b.radicand);
  if (a.radicand == b.radicand) return SurdSign(d, a.coefficient - b.coefficient, a.radicand);
  // d + a₁√r − b₁√s: X = d + a₁√r against Y = b₁√s, by their signs, then by their squares.
  const int sx = SurdSign(d, a.coefficient, a.radicand);
  const int sy = sgn(b.coefficient);
  // From here on both sides have the same sign, and it is not 0, since b's coefficient is nonzero.
  if (sx != sy) return sx > sy ? 1 : -1;
  const mpq_class u = d * d + a.coefficient * a.coefficient * a.radicand -
                      b.coefficient * b.coefficient * b.radicand;
  // X² − Y² is u + 2da₁√r, and for two negatives the order of the squares is reversed, hence the
  // factor sx. For 1 + √2 against √5, u = 1 + 2 − 5 = −2 and −2 + 2√2 > 0, so the first is larger.
  return sx * SurdSign(u, 2 * d * a.coefficient, a.radicand);
}

// The later of two lower bounds and the earlier of two upper ones; nothing is −∞ or +∞.
void Later(const std::optional<Bound>& a, bool a_closed, const std::optional<Bound>& b,
           bool b_closed, bool lower, std::optional<Bound>& out, bool& closed) {
  if (!a || !b) {
    out = a ? a : b;
    closed = a ? a_closed : b_closed;
    return;
  }
  const int c = Compare(*a, *b) * (lower ? 1 : -1);
  out = c >= 0 ? a : b;
  // At equal bounds the point belongs to the intersection only when both intervals hold it.
  closed = c > 0 ? a_closed : (c < 0 ? b_closed : a_closed && b_closed);
}

bool NotEmpty(const SetInterval& i) {
  if (!i.from || !i.to) return true;
  const int c = Compare(*i.from, *i.to);
  return c < 0 || (c == 0 && i.from_closed && i.to_closed);
}

bool IsPoint(const SetInterval& i) {
  return i.from && i.to && Compare(*i.from, *i.to) == 0;
}

// Every number but a few: (−∞, a) ∪ (a, b) ∪ … ∪ (c, +∞).
bool Punctured(const SolutionSet& set) {
  // The outer ends must be infinite. The inner bounds can then be dereferenced, because in an
  // ordered, disjoint set only the outermost ends can lack one.
  if (set.size() < 2 || set.front().from || set.back().to) return false;
  for (std::size_t i = 0; i + 1 < set.size(); ++i) {
    const SetInterval& a = set[i];
    const SetInterval& b = set[i + 1];
    if (a.to_closed || b.from_closed || Compare(*a.to, *b.from) != 0) return false;
  }
  return true;
}

// "(3, +∞)", "[−1, 2)", "{1}".
std::string Notation(const SetInterval& i) {
  if (IsPoint(i)) return "{" + RootText(*i.from) + "}";
  const std::string from = i.from ? (i.from_closed ? "[" : "(") + RootText(*i.from)
                                  : "(" + std::string(words::kMinusInfinity);
  const std::string to =
      i.to ? RootText(*i.to) + (i.to_closed ? "]" : ")") : std::string(words::kPlusInfinity) + ")";
  return from + ", " + to;
}

}  // namespace

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : std::string(between)) + part;
  return text;
}

int Compare(const Bound& a, const Bound& b) {
  if (a.quadratic_surd && b.quadratic_surd) return SurdCompare(a, b);
  // Identical text counts as equality before the doubles are consulted; two different roots whose
  // nearest doubles coincide also compare as equal.
  if (a.exact == b.exact && a.decimal == b.decimal) return 0;
  return a.real_nearest < b.real_nearest ? -1 : (a.real_nearest > b.real_nearest ? 1 : 0);
}

Bound RationalBound(const mpq_class& q) {
  // The number becomes the root of a linear equation, 3/2 that of 2x − 3 = 0, so it carries the
  // same fields as a root found by solving.
  return RootsOf(Whole{-q.get_num(), q.get_den()}).front();
}

SolutionSet AllReals() {
  return {SetInterval{}};
}

std::string Signs(const std::vector<ChartRoot>& roots) {
  std::string signs(roots.size() + 1, '+');
  // Right of the largest root the polynomial is positive, so the signs are filled from the right,
  // and only an odd multiplicity flips them. A double root 1 and a simple root 3 give "--+".
  for (std::size_t i = roots.size(); i-- > 0;) {
    const bool odd = roots[i].multiplicity % 2 != 0;
    signs[i] = odd ? (signs[i + 1] == '+' ? '-' : '+') : signs[i + 1];
  }
  return signs;
}

SolutionSet FromSigns(const std::vector<ChartRoot>& roots, Relation relation) {
  const std::string signs = Signs(roots);
  SolutionSet set;
  std::optional<SetInterval> open;
  for (std::size_t i = 0; i <= roots.size(); ++i) {
    // Each round handles the gap left of root i, then root i itself; `open` holds the interval
    // still running.
    const bool gap = Holds(relation, signs[i] == '+' ? 1 : -1);
    if (gap && !open) {
      open = SetInterval{};
      // The root on the left is not in the set, or an interval would still be open, so the bound
      // stays open.
      if (i > 0) open->from = roots[i - 1].root;
    } else if (!gap && open) {
      open->to = roots[i - 1].root;
      // An interval that survived the last root contains it, so it ends there closed. For (x − 1)²
      // ≤ 0 it also began there, which gives the single point {1}.
      open->to_closed = true;
      set.push_back(std::move(*open));
      open.reset();
    }
    // The last gap has no root to its right.
    if (i == roots.size()) break;
    const bool at_root = !roots[i].excluded && Holds(relation, 0);
    if (at_root && !open) {
      open = SetInterval{roots[i].root, true, std::nullopt, false};
    } else if (!at_root && open) {
      open->to = roots[i].root;
      set.push_back(std::move(*open));
      open.reset();
    }
  }
  if (open) set.push_back(std::move(*open));
  return set;
}

SolutionSet Intersection(const SolutionSet& a, const SolutionSet& b) {
  SolutionSet both;
  // Intersects each pair of intervals. As both sets run from left to right, the results come out
  // in order without sorting: [−1, 2) with (0, 5] leaves (0, 2).
  for (const SetInterval& i : a) {
    for (const SetInterval& j : b) {
      SetInterval k;
      Later(i.from, i.from_closed, j.from, j.from_closed, true, k.from, k.from_closed);
      Later(i.to, i.to_closed, j.to, j.to_closed, false, k.to, k.to_closed);
      if (NotEmpty(k)) both.push_back(std::move(k));
    }
  }
  return both;
}

SolutionSet Without(const SolutionSet& set, const std::vector<Bound>& points) {
  // Every number but the points: the chart of a square with these roots, where it is positive.
  std::vector<ChartRoot> squared;
  // An even multiplicity keeps every gap positive, and `excluded` drops the points themselves. No
  // points at all give the whole line.
  for (const Bound& point : points) squared.push_back({point, 2, true});
  return Intersection(set, FromSigns(squared, Relation::Greater));
}

bool Contains(const SolutionSet& set, const mpq_class& q) {
  const Bound point = RationalBound(q);
  for (const SetInterval& i : set) {
    // A missing bound counts as passed strictly, so its closed flag does not matter.
    const int from = i.from ? Compare(point, *i.from) : 1;
    const int to = i.to ? Compare(point, *i.to) : -1;
    if ((from > 0 || (from == 0 && i.from_closed)) && (to < 0 || (to == 0 && i.to_closed))) {
      return true;
    }
  }
  return false;
}

std::string IntervalText(const SetInterval& i, const std::string& x) {
  if (IsPoint(i)) return x + " = " + RootText(*i.from);
  if (!i.from && !i.to) return std::string(words::kAllRealsSet);
  const auto sign = [](bool closed, Relation strict, Relation wide) {
    return " " + std::string(RelationSign(closed ? wide : strict)) + " ";
  };
  const std::string below =
      i.to ? sign(i.to_closed, Relation::Less, Relation::LessEqual) + RootText(*i.to) : "";
  if (!i.from) return x + below;
  if (!i.to)
    return x + sign(i.from_closed, Relation::Greater, Relation::GreaterEqual) + RootText(*i.from);
  return RootText(*i.from) + sign(i.from_closed, Relation::Less, Relation::LessEqual) + x + below;
}

std::string SetText(const SolutionSet& set, const std::string& x) {
  std::vector<std::string> parts;
  // Tested first, because a line with a few holes reads better as "x ≠ 1" than as a chain of
  // intervals; each interval but the last ends at a removed point.
  if (Punctured(set)) {
    for (std::size_t i = 0; i + 1 < set.size(); ++i)
      parts.push_back(words::Fill(words::kNotEqualTo, {x, RootText(*set[i].to)}));
    return Joined(parts, words::kAnd);
  }
  for (const SetInterval& i : set) parts.push_back(IntervalText(i, x));
  return Joined(parts, words::kOr);
}

std::string NotationsLine(const SolutionSet& set, const std::string& x) {
  if (set.empty()) return std::string(words::kEmptyNotation);
  std::vector<std::string> intervals;
  for (const SetInterval& i : set) intervals.push_back(Notation(i));
  // The whole line has no condition to put in a set builder, so its symbol stands alone.
  const bool all = set.size() == 1 && !set.front().from && !set.front().to;
  const std::string builder = all ? std::string(words::kRealsSymbol)
                                  : words::Fill(words::kSetBuilder, {x, SetText(set, x)});
  return words::Fill(words::kNotations, {builder, Joined(intervals, words::kUnion)});
}

}  // namespace tamrix::typed
