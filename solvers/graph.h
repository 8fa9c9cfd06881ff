#pragma once
// The graph of a panel's equation: the curves y = f(X) that the equation's left side describes, and
// the points that the answer is made of, marked with their exact values.
//
// A root is where the curve meets the X axis, a system's solution is where its two lines cross.
// The points are computed exactly, from the coefficients as typed, by the same computations as the
// panels' answers, so a marked point is the answer the result fields show; their labels are the
// exact forms of the tooltips. The curves are polynomials with the exact coefficients; drawing
// evaluates them around the centre of the view (LocalCoefficients), so a curve passes through its
// marked points at every scale, however close together they lie.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/enum_names.h"

namespace tamrix {

enum class GraphPanel { Linear, Quadratic, Cubic, System };

// The names the driver gives the panels.
inline constexpr EnumNames<GraphPanel, 4> kGraphPanelNames = {{
    {GraphPanel::Linear, "linear"},
    {GraphPanel::Quadratic, "quadratic"},
    {GraphPanel::Cubic, "cubic"},
    {GraphPanel::System, "system"},
}};

// The exact polynomial of a curve with its coefficients held to high precision; defined where the
// curves are evaluated.
struct CurvePolynomial;

struct GraphCurve {
  enum class Kind {
    Function,  // y = f(X), a polynomial of degree 3 at most
    Vertical,  // the line X = x
  };
  Kind kind = Kind::Function;
  std::shared_ptr<const CurvePolynomial> polynomial;  // for a function
  double x = 0.0;                                     // for a vertical line: the nearest double
  // A guide such as the axis of symmetry, drawn dashed, rather than the equation's own curve.
  bool guide = false;
  // Which line of the equation: 0, or 1 for the second equation of a system.
  int line = 0;
};

// The coefficients c0 … c3 of f(x0 + t) − y0 as a polynomial in t: the curve seen from the point
// (x0, y0), each the double nearest to a value computed to far more than double precision, so
// that the curve near (x0, y0) is drawn accurately when the coefficients round badly to doubles.
// A coefficient may be infinite when (x0, y0) lies far from the curve's own scale.
std::array<double, 4> LocalCoefficients(const GraphCurve& curve, double x0, double y0);

// A value as the labels write it: its exact form ("3/2", "(3 + √5)/2", "−∛2"), or, for a value
// without a short exact form, its decimal to 15 significant digits, which is not exact.
struct ValueText {
  std::string text;
  bool exact = true;
};

// A marked point: a root on the X axis, a vertex, an intercept, an extremum or an intersection.
struct GraphPoint {
  // The driver's name of the point: "X", "X1" … "X3", "顶点", "y轴交点", "极大值点", "极小值点",
  // "交点".
  std::string label;
  // The name shown: "X₁", "顶点".
  std::string name;
  ValueText x, y;
  // The doubles nearest to the exact coordinates.
  double x_nearest = 0.0;
  double y_nearest = 0.0;
  // A root, labelled by its value alone ("X₁ = 2"); other points by both coordinates.
  bool root = false;
};

// The label shown beside a point: "X₁ = 2", "X ≈ 1.4142135623731", "顶点 (3/2, −1/4)".
std::string PointText(const GraphPoint& point);
// A point's coordinates: "(3/2, −1/4)", "(≈1.4142135623731, 0)".
std::string CoordinatesText(const GraphPoint& point);

struct Graph {
  GraphPanel panel = GraphPanel::Linear;
  std::vector<GraphCurve> curves;  // empty when there is nothing to draw
  std::vector<GraphPoint> points;  // in the order of the answer
  // Points of the curve's shape that the default view takes in besides the marked ones: the line's
  // intersection with the y axis, the cubic's point of inflection.
  std::vector<std::array<double, 2>> shape_points;
  // The sentence under the graph; empty when the graph says it all.
  std::string note;
  // What a screen reader says: the graph's name, and what it shows in words.
  std::string accessible_name;
  std::string description;
};

// The graphs of the panels for their coefficients as typed, read as the panels read them. A graph
// follows what the panel's solve does: a quadratic's zero leading coefficient reads as 1, a system
// has three unknowns as soon as one Z coefficient is nonzero. Where there is nothing to draw (a
// system in three unknowns, a number beyond the range of a double) the graph has no curve and its
// note says why.
Graph LinearGraph(std::string_view a, std::string_view b);
Graph QuadraticGraph(std::string_view a, std::string_view b, std::string_view c);
Graph CubicGraph(std::string_view p, std::string_view q);
// The rows in the panel's order of fields: a1, b1, c1, a2, b2, c2, a3, b3, c3, d1, d2, d3.
Graph SystemGraph(const std::array<std::string_view, 12>& fields);

}  // namespace tamrix
