#pragma once
// The 解集 of an inequality in one unknown: intervals of the real line whose bounds are real roots
// found exactly or by their decimal, built from the signs between the roots of a polynomial,
// intersected for a system, and written as the textbook writes it ("−1 ≤ x < 2", "x < 1 或 x > 3",
// "x ≠ 1"), in set notation and in interval notation.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worked/typed/expression.h"
#include "worked/typed/polynomial_steps.h"

namespace tamrix::typed {

// A bound: a real root.
using Bound = FoundRoot;

// −1, 0 or 1 as a < b, a = b, a > b: exactly where both are rational or quadratic surds, otherwise
// by the nearest doubles, the same exact form and decimal read as equal.
int Compare(const Bound& a, const Bound& b);

// A bound from a rational.
Bound RationalBound(const mpq_class& q);

struct SetInterval {
  std::optional<Bound> from;  // nothing for −∞
  bool from_closed = false;
  std::optional<Bound> to;  // nothing for +∞
  bool to_closed = false;
};
// Disjoint intervals from left to right, none touching another at a bound it holds.
using SolutionSet = std::vector<SetInterval>;

SolutionSet AllReals();

// Where a polynomial with a positive leading coefficient and the distinct real roots `roots` (from
// the least up, each with its multiplicity) compares with 0 as `relation` says; a root in
// `excluded` never belongs to it (a zero of a denominator).
struct ChartRoot {
  Bound root;
  int multiplicity = 1;
  bool excluded = false;
};
SolutionSet FromSigns(const std::vector<ChartRoot>& roots, Relation relation);
// The signs between the roots, from the left: '+' or '-', one more than the roots.
std::string Signs(const std::vector<ChartRoot>& roots);

SolutionSet Intersection(const SolutionSet& a, const SolutionSet& b);
// The set without the points given (each a bound once, from the least up).
SolutionSet Without(const SolutionSet& set, const std::vector<Bound>& points);
// Whether q lies in the set.
bool Contains(const SolutionSet& set, const mpq_class& q);

// "x > 3", "−1 ≤ x < 2", "x < 1 或 x > 3", "x = 1", "x ≠ 1", "全体实数"; empty for no number.
std::string SetText(const SolutionSet& set, const std::string& x);
// One interval as a 解集 writes it: "x > 3", "−1 ≤ x < 2", "x = 1".
std::string IntervalText(const SetInterval& interval, const std::string& x);
// The parts one after another, `between` between each two: "−2、1、3".
std::string Joined(const std::vector<std::string>& parts, std::string_view between);
// "用集合表示：{x | x > 3}，用区间表示：(3, +∞)", "用集合表示：∅".
std::string NotationsLine(const SolutionSet& set, const std::string& x);

}  // namespace tamrix::typed
