#pragma once
// The graph of a typed system in two unknowns (输入方程): each equation's line or conic in the
// plane of the two unknowns, the first along the horizontal axis, labelled with the equation as
// typed, and every real solution marked where the curves cross, labelled with its exact
// coordinates.
//
// An equation is given by the exact rational coefficients of its left side less its right, a
// polynomial of degree 2 at most in the two unknowns; a line is drawn as the panels draw theirs
// (a function of the first unknown, or a vertical line), a curve of degree 2 over a grid of
// pixels, seen from the centre of the view, so that it passes through its crossings at every zoom.

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/graph.h"
#include "worked/graphs/graph_value.h"

namespace tamrix {

struct PlaneEquation {
  // c[i][j] the coefficient of xⁱyʲ (x the first unknown, y the second), zero where i + j > 2: the
  // equation Σ c[i][j] xⁱyʲ = 0.
  std::array<std::array<mpq_class, 3>, 3> c;
  // As the page writes it: "x + y = 3", "x² + y² = 25".
  std::string text;
};

// A real solution (x, y).
struct PlaneSolution {
  GraphValue x, y;
};

// The graph of the system: a curve for each equation that has one (an equation whose unknowns'
// coefficients are all zero has none), named and written out in the description with the
// crossings: "直线 x + y = 5 和 双曲线 xy = 6 交于 (2, 3) 和 (3, 2)". The default view takes in
// every crossing, the origin, a conic's centre and vertices and the points where its tangent is
// horizontal or vertical, and where a line crosses the axes unless that lies far beyond the
// crossings. Without a crossing the note says that the system has no real solution, for two
// equations that are one that it has infinitely many; where a value is beyond what a graph can
// show, the graph has no curve and its note says why.
Graph PlaneSystemGraph(std::string_view x_unknown, std::string_view y_unknown,
                       const std::vector<PlaneEquation>& equations,
                       const std::vector<PlaneSolution>& solutions);

}  // namespace tamrix
