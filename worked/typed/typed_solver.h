#pragma once
// 输入方程: an equation typed as the student writes it, solved from the text in the textbook's
// steps. The whole pipeline is window-free: text → tree (parser.h) → the textbook's
// transformations, each a step → a polynomial over the rationals → the solver of its degree and
// shape → 验算 of each root in the equation as typed.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worked/typed/polynomial_steps.h"

namespace tamrix::typed {

struct TypedAnswer {
  std::string text;  // as typed
  // identity, contradiction, linear, quadratic, cubic, quartic, polynomial, fractional, error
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
};

TypedAnswer SolveTyped(std::string_view text);

}  // namespace tamrix::typed
