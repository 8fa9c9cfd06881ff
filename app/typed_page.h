#pragma once
// The solver of the page 输入方程 as Module1 sets it: the window-free solver of typed equations
// (worked/typed), its steps in their renderings and the graph of y = left − right, in the terms
// of the page's model.

#include <string_view>

#include "app/model/equation_page.h"

namespace tamrix {

EquationSolution SolveForPage(std::string_view text);

}  // namespace tamrix
