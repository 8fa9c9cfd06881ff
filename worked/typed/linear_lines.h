#pragma once
// 一元一次方程 in the textbook's five steps — 去分母, 去括号, 移项, 合并同类项, 系数化为1 — each a
// line of the whole equation, a step that changes nothing left out; and an equation whose unknown
// cancels, which ends at 合并同类项 as an identity or a contradiction. 一元一次不等式 take the same
// steps with their sign carried through every line, turned round where both sides are divided by
// a negative number.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "worked/typed/expression.h"
#include "worked/typed/typed_text.h"

namespace tamrix::typed {

struct LinearOutcome {
  std::vector<std::string> lines;
  // The root; nothing when the unknown cancelled.
  std::optional<mpq_class> root;
  // With no root: whether every number solves the equation (0 = 0) or none does (0 = b); for an
  // inequality, whether 0 < b (and so on) holds.
  bool identity = false;
  // How the unknown compares with the root at the end: "=" for an equation, an inequality's sign
  // turned round where 系数化为1 divided by a negative number.
  Relation relation = Relation::Equal;
  // The last relation written, as written: "x = 7", "0 > −1".
  std::string last;
};

// From the tree as typed, whose sides are polynomials of which the difference has degree 1 or 0;
// the sides compared by the equation's relation.
LinearOutcome LinearFromTree(const Equation& equation, bool decimal);
// From 移项 on, the sides given as their terms in order (an integral equation already written),
// compared by `relation`.
LinearOutcome LinearFromSides(const std::vector<Monomial>& left, const std::vector<Monomial>& right,
                              const std::string& unknown, bool decimal,
                              std::vector<std::string> lines = {},
                              Relation relation = Relation::Equal);

// Whether a number of `e` was typed with a decimal point: the steps then write decimals where
// exact.
bool TypedDecimals(const Equation& equation, const Expr& e);

// The relation turned round, as multiplying both sides by a negative number turns it: "<" to ">".
Relation Reversed(Relation relation);
// Whether a ⋛ b holds, given the sign of a − b.
bool Holds(Relation relation, int sign_of_difference);

// The terms of p from its highest degree down.
std::vector<Monomial> Descending(const std::vector<mpq_class>& p);

}  // namespace tamrix::typed
