#pragma once
// 输入方程: an equation, a system of equations, an inequality or a system of inequalities typed
// as the student writes it, solved from the text in the textbook's steps. The whole pipeline is
// window-free: text → trees (parser.h) → the textbook's transformations, each a step → polynomials
// over the rationals → the solver of their degree and shape → 验算 of each solution in what was
// typed.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worked/typed/multinomial.h"
#include "worked/typed/polynomial_steps.h"

namespace tamrix::typed {

struct TypedAnswer {
  std::string text;  // as typed
  // identity, contradiction, linear, quadratic, cubic, quartic, polynomial, fractional; system,
  // system-quadratic; inequality, inequality-system; error
  std::string kind;
  // The roots in the order of the conclusion, labelled "x1", "x2" … (the unknown as typed, "x"
  // alone for a single root).
  struct Root {
    std::string label;
    std::optional<std::string> exact;
    std::string decimal;
    FoundRoot found;
  };
  std::vector<Root> roots;
  // 增根 of a 分式方程: the roots of the integral equation that make a denominator zero.
  std::vector<FoundRoot> extraneous;
  std::vector<std::string> lines;  // the steps, one a line
  // A refusal or an error, in the words the page and a screen reader show; nothing when solved.
  std::optional<std::string> message;
  std::optional<Fault> fault;
  // y = left − right as numerator / denominator, coefficients from the constant term up (the
  // denominator 1 for an integral equation), for the graph.
  std::vector<mpq_class> numerator;
  std::vector<mpq_class> denominator;

  // A value of a system's solution or a bound of an inequality's 解集: its exact form, or nothing
  // where it has no short one; its decimal to kShownDigits significant digits ("−" for minus); the
  // double nearest to it.
  struct Value {
    std::optional<std::string> exact;
    std::string decimal;
    double nearest = 0.0;
  };
  // The unknowns as typed, in the order of the conclusion.
  std::vector<std::string> unknowns;
  // A system's solutions, each its values in the order of `unknowns`; none for a system without
  // a solution or with infinitely many (whose general solution is the message).
  std::vector<std::vector<Value>> solutions;
  // A system's equations as left − right, in the unknowns in the order of `unknowns`, and as the
  // steps write them ("x + y = 3"), for its graph.
  std::vector<Multinomial> polynomials;
  std::vector<std::string> equations;
  // An inequality's 解集: intervals from left to right; a bound left out is −∞ or +∞. Empty when
  // no number solves it.
  struct Interval {
    std::optional<Value> from;
    bool from_closed = false;
    std::optional<Value> to;
    bool to_closed = false;
  };
  std::vector<Interval> solution;
};

TypedAnswer SolveTyped(std::string_view text);

}  // namespace tamrix::typed
