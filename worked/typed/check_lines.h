#pragma once
// The checks of a page: 检验 of a root of a 分式方程's integral equation in its common
// denominator, and 验算 of each root in the equation as typed — exactly, in the rationals or in the
// quadratic field of a surd root, or, for a root known by its decimal, how it was found.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "worked/typed/expression.h"
#include "worked/typed/polynomial_steps.h"
#include "worked/typed/rational_function.h"

namespace tamrix::typed {

// The longest text, in code points, whose sides a check writes out with the value put in; a longer
// one's check gives the sides' values alone.
inline constexpr std::size_t kShortEquation = 80;

// The text a root is written with in a line: its exact form, or "≈ decimal" after the name.
std::string RootEquation(const std::string& name, const FoundRoot& root);

// 验算 of a root in the equation as typed; `name` the unknown as the line writes it ("x", "x₁").
std::string VerifyLine(const Equation& equation, const FoundRoot& root, const std::string& name);

// Whether the common denominator is zero at a root of the integral equation `integral`: exactly
// for a root with an exact form; for a root known by its decimal, a root of an irreducible factor
// of `integral` of degree 2 or more, by which of the denominator's factors divide `integral` and,
// when one does, whether the root is one of that factor's.
// 验算 of a system's solution in one of its equations as typed: `values` each unknown's letter
// with its value, `named` how the line names them ("x = 2，y = 1"), `which` how it names the
// equation ("①"). Exact where every value is rational or a surd of one radicand.
std::string VerifyInSystem(const Equation& equation,
                           const std::vector<std::pair<char, FoundRoot>>& values,
                           const std::string& named, const std::string& which);

bool DenominatorZeroAt(const Coefficients& denominator, const Coefficients& integral,
                       const FoundRoot& root);

// The value of the denominator at a root with an exact form, as the 检验 writes it; nothing when
// its form would be too long.
std::optional<std::string> DenominatorValueText(const Coefficients& denominator,
                                                const FoundRoot& root);

}  // namespace tamrix::typed
