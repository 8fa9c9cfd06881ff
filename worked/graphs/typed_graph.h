#pragma once
// The graph of a typed equation (输入方程) in one unknown: the curve y = left − right, on the same
// widget, with the same zoom and pan, as the panels' graphs.
//
// The curve is a rational function given by the exact rational coefficients of its numerator and
// denominator (GMP's mpq_class, the constant term first, as the typed pipeline's answer holds
// them): a polynomial of any degree has the denominator {1}, a 分式方程 the common denominator of
// its fractions. It is undefined where the denominator is zero. Its roots are marked on the axis,
// its vertical asymptotes are dashed guides, and each 增根 (a root of the cleared equation that the
// denominator rules out) is a hollow point: where the function has a hole, at the hole's height
// (the limit there), and where it has a pole, on the axis.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/graph.h"

namespace tamrix {

// A value on the unknown's axis: a root, a 增根 or where an asymptote stands.
struct TypedPoint {
  std::string label;  // the driver's name: "x1", "x"
  std::string name;   // the name shown: "x₁", "x"
  // The exact form as the steps write it ("3/2", "2 + √11"), or nothing when it has no short one;
  // then the label and the description show `decimal` (15 significant digits, correctly rounded,
  // minus signs "−"), marked ≈.
  std::optional<std::string> exact;
  std::string decimal;
  double nearest = 0.0;  // the double nearest to the value
};

// The graph of y = numerator / denominator, with the equation's real roots (each as often as its
// multiplicity: an even one is where the curve touches the axis), its 增根 and the real roots of
// the denominator (an asymptote each, unless a 增根 is a hole there). The default view takes in
// every marked point, every asymptote and the origin; its height follows the curve between the
// outermost of them, clipped so that the curve's steep ends and its poles leave the plot rather
// than flatten what lies between. Where a value is beyond what a graph can show, or the denominator
// is zero, the graph has no curve and its note says why.
Graph TypedGraph(const std::vector<mpq_class>& numerator, const std::vector<mpq_class>& denominator,
                 const std::vector<TypedPoint>& roots, const std::vector<TypedPoint>& extraneous,
                 const std::vector<TypedPoint>& asymptotes, std::string_view unknown);

}  // namespace tamrix
