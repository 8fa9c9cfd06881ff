#pragma once
// 一元一次方程 in the textbook's five steps — 去分母, 去括号, 移项, 合并同类项, 系数化为1 — each a
// line of the whole equation, a step that changes nothing left out; and an equation whose unknown
// cancels, which ends at 合并同类项 as an identity or a contradiction.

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
  // With no root: whether every number solves the equation (0 = 0) or none does (0 = b).
  bool identity = false;
};

// From the tree as typed, whose sides are polynomials of which the difference has degree 1 or 0.
LinearOutcome LinearFromTree(const Equation& equation, bool decimal);
// From 移项 on, the sides given as their terms in order (an integral equation already written).
LinearOutcome LinearFromSides(const std::vector<Monomial>& left, const std::vector<Monomial>& right,
                              const std::string& unknown, bool decimal,
                              std::vector<std::string> lines = {});

// The terms of p from its highest degree down.
std::vector<Monomial> Descending(const std::vector<mpq_class>& p);

}  // namespace tamrix::typed
