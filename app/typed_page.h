#pragma once
// The solver of the page 输入方程 as Module1 sets it: the window-free solver of typed equations
// (worked/typed), its steps in their renderings and its graph, in the terms of the page's model.

#include <string_view>

#include "app/model/equation_page.h"
#include "worked/typed/typed_solver.h"

namespace tamrix {

EquationSolution SolveForPage(std::string_view text);

// The graph of a typed answer: an equation's curve y = left − right; a system's lines and conics in
// the plane of its two unknowns (none in more than two, a note in three); an inequality's 解集
// under its curve where it is of degree 2 or more or a fraction, else on a number line; nothing for
// an error.
Graph GraphOfAnswer(const typed::TypedAnswer& answer);

}  // namespace tamrix
