#pragma once
// The graphs of the panels' equations, built from the coefficients as typed.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/graph.h"

namespace tamrix {

// The graphs of the panels for their coefficients as typed, read as the panels read them. A graph
// follows what the panel's solve does: a quadratic's zero leading coefficient reads as 1, a system
// has three unknowns as soon as one Z coefficient is nonzero. Where there is nothing to draw (a
// system in three unknowns, a number beyond the range of a double) the graph has no curve and its
// note says why.
Graph LinearGraph(std::string_view a, std::string_view b);
Graph QuadraticGraph(std::string_view a, std::string_view b, std::string_view c);
Graph CubicGraph(std::string_view p, std::string_view q);
// The rows one after another: a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3.
Graph SystemGraph(const std::array<std::string_view, 12>& fields);

// The graph of a panel from its coefficient texts in the order of SourceOf(panel): a GraphBuilder.
Graph GraphOf(StepsPanel panel, const std::vector<std::string>& coefficient_texts);

}  // namespace tamrix
