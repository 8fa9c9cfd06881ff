#pragma once
// The graphs of the panels' equations, built from the coefficients as typed.

#include <string>
#include <vector>

#include "app/model/graph.h"

namespace tamrix {

// The graphs of the panels for the texts of their coefficient fields in the panel table's order
// (app/model/panel_table.h), as a solve press records them, read as the panels read them. A graph
// follows what the panel's solve does: a quadratic's zero leading coefficient reads as 1, a system
// has three unknowns as soon as one Z coefficient is nonzero. Where there is nothing to draw (a
// system in three unknowns, a number beyond the range of a double) the graph has no curve and its
// note says why.
Graph LinearGraph(const std::vector<std::string>& texts);     // a, b
Graph QuadraticGraph(const std::vector<std::string>& texts);  // a, b, c
Graph CubicGraph(const std::vector<std::string>& texts);      // p, q
// a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3.
Graph SystemGraph(const std::vector<std::string>& texts);

}  // namespace tamrix
