#pragma once
// The graph of a panel's equation: the curves y = f(X) that the equation's left side describes, and
// the points that the answer is made of, marked with their exact values.
//
// A root is where the curve meets the X axis, a system's solution is where its two lines cross.
// The solvers build a graph from the coefficients as typed, by the same computations as the
// panels' answers, so a marked point is the answer the result fields show and its label the exact
// form of the tooltip. A curve is evaluated around the centre of the view (LocalCoefficients,
// LocalRationalOf, LocalConicOf), so it passes through its marked points at every scale, however
// close together they lie.
//
// A typed system in two unknowns is drawn in their plane: each equation a line or a conic
// labelled with its text, each real solution a crossing. An inequality's 解集 is a number line
// (Kind::NumberLine) of intervals with their bounds, or intervals marked under the inequality's
// curve.
//
// A typed equation's curve y = left − right is a rational function given by the exact rational
// coefficients (GMP's mpq_class) of its numerator and denominator: any degree, undefined where the
// denominator is zero. Its vertical asymptotes are dashed Vertical guides, and a root of the
// cleared equation that the denominator rules out (增根) is a hollow point.

#include <gmpxx.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/graph_text.h"
#include "app/model/worked_steps.h"

namespace tamrix {

// The coefficients c0 … c3 of f(x0 + t) − y0 as a polynomial in t: the curve seen from the point
// (x0, y0), each the double nearest to a value computed to far more than double precision, so
// that the curve near (x0, y0) is drawn accurately when the coefficients round badly to doubles.
// A coefficient may be infinite when (x0, y0) lies far from the curve's own scale.
using LocalPolynomial = std::function<std::array<double, 4>(double x0, double y0)>;

// y = numerator(X) / denominator(X), the coefficients exact, the constant term first; the
// denominator {1} for a polynomial. Neither is empty, and the denominator is not zero.
struct RationalFunction {
  std::vector<mpq_class> numerator;
  std::vector<mpq_class> denominator;
};

// A rational function seen from the point (x0, y0): f(x0 + t) − y0 = numerator(t) / denominator(t)
// as polynomials in t, shifted exactly and only then rounded to long double (a common power of two
// scaled out of both), so that near (x0, y0) the values keep their accuracy at every scale. A
// coefficient beyond the range of a long double is infinite, or zero.
struct LocalRational {
  std::vector<long double> numerator;
  std::vector<long double> denominator;
  // The value at t; not a number where the denominator is zero.
  long double At(long double t) const;
  // The sign of the denominator at t: −1, 0 or +1.
  int DenominatorSign(long double t) const;
};
LocalRational LocalRationalOf(const RationalFunction& f, double x0, double y0);

// The curve Σ c[i][j] X^i y^j = 0 over i + j ≤ 2, the coefficients exact (zero where i + j > 2):
// a circle, an ellipse, a hyperbola, a parabola or a pair of lines.
struct Conic {
  std::array<std::array<mpq_class, 3>, 3> c;
};

// A conic seen from the point (x0, y0): its left side at (x0 + t, y0 + u) as
// a00 + a10 t + a01 u + a20 t² + a11 t u + a02 u², shifted exactly and only then rounded to long
// double, a common power of two scaled out, so that near (x0, y0) it keeps its accuracy at every
// scale.
struct LocalConic {
  long double a00 = 0, a10 = 0, a01 = 0, a20 = 0, a11 = 0, a02 = 0;
  long double At(long double t, long double u) const {
    return a00 + t * (a10 + a20 * t + a11 * u) + u * (a01 + a02 * u);
  }
};
LocalConic LocalConicOf(const Conic& conic, double x0, double y0);

struct GraphCurve {
  enum class Kind {
    Function,  // y = f(X), a polynomial of degree 3 at most
    Vertical,  // the line X = x
    Rational,  // y = f(X), a rational function
    Conic,     // a curve of degree 2 in X and y
  };
  Kind kind = Kind::Function;
  LocalPolynomial local;                             // for a function
  std::shared_ptr<const RationalFunction> rational;  // for a rational function
  std::shared_ptr<const Conic> conic;                // for a conic
  double x = 0.0;                                    // for a vertical line: the nearest double
  // A guide such as the axis of symmetry, drawn dashed, rather than the equation's own curve.
  bool guide = false;
  // Which line of the equation: 0, or 1 for the second equation of a system.
  int line = 0;
  // The text shown beside the line: a system's equation "3X + 4Y = 10" or a typed system's
  // "x² + y² = 25", the axis of symmetry's "X = 3/2"; empty for a line without one.
  std::string label;
};

// The local polynomial of a function (all zero for a vertical line).
std::array<double, 4> LocalCoefficients(const GraphCurve& curve, double x0, double y0);

// The largest coordinate a graph marks or takes into its view: beyond it a graph is not drawn.
inline constexpr double kDrawableLimit = 1e300;

// The significant digits of a value without an exact form in a label beside its point; the
// description that a screen reader reads, like the tooltips, has 15.
inline constexpr int kLabelDigits = 6;

// A value as the graph writes it: its exact form ("3/2", "(3 + √5)/2", "−∛2"), or, for a value
// without a short exact form, its decimal to 15 significant digits, which is not exact, and to
// kLabelDigits for a label (for an exact form, the same text).
struct ValueText {
  std::string text;
  bool exact = true;
  std::string brief;
};

// ±digits · 10^exponent (digits a whole number) written exactly, with "−" for the sign: as a
// decimal ("−1.5", "2000", "0.0001") while its first digit stands from 10⁻⁴ up to below
// 10^power_from, else as m×10ⁿ ("2×10⁷", "−2.25×10⁻³⁰⁸"); trailing zeros after a point dropped.
std::string PowerOfTenText(bool negative, std::string digits, long exponent, long power_from);

// A value as a label or a description writes it: its exact form, or its decimal marked
// "≈1.41421356237310" (brief: its label's digits, "≈1.41421").
std::string ApproximateText(const ValueText& value, bool brief = false);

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
  // A point the curve does not reach, drawn as a hollow circle: 增根, where the function is
  // undefined.
  bool hollow = false;
};

// The label shown beside a point: "X₁ = 2", "X ≈ 1.41421", "顶点 (3/2, −1/4)", "(2, 3)" for a
// point without a name.
std::string PointText(const GraphPoint& point);
// A point's coordinates: "(3/2, −1/4)", "(≈1.4142135623731, 0)"; brief as in a label,
// "(≈1.41421, 0)".
std::string CoordinatesText(const GraphPoint& point, bool brief = false);

// An interval of the horizontal axis from `from` to `to`, either end infinite, each end
// included or not; a single point where they are equal.
struct GraphInterval {
  double from = 0.0, to = 0.0;
  bool from_closed = false, to_closed = false;
};

struct Graph {
  // A graph in the plane, or a number line (数轴) with an inequality's 解集.
  enum class Kind { Plane, NumberLine };
  Kind kind = Kind::Plane;
  StepsPanel panel = StepsPanel::Linear;
  std::vector<GraphCurve> curves;  // empty when there is nothing to draw
  std::vector<GraphPoint> points;  // in the order of the answer
  // Points of the curves' shape that the default view takes in besides the marked ones: the line's
  // intersection with the y axis, the parabola's y-intercept mirrored in its axis of symmetry, the
  // cubic's point of inflection and its roots mirrored in it, where a system's lines cross the
  // axes.
  std::vector<std::array<double, 2>> shape_points;
  // The sentence under the graph; empty when the graph says it all.
  std::string note;
  // The name of the horizontal axis: "X" for the panels, the unknown of a typed equation; of the
  // vertical one, "y" but for a system's second unknown.
  std::string x_axis = graph_text::kXAxis;
  std::string y_axis = graph_text::kYAxis;
  // Where an inequality holds, from left to right: on a number line its 解集, drawn as bars above
  // the axis; in the plane the part of the X axis shaded, and the curves drawn thicker over it.
  std::vector<GraphInterval> intervals;
  // What a screen reader says: the graph's name, and what it shows in words.
  std::string accessible_name;
  std::string description;
  // Whether there is a plot to draw: a curve, or a number line.
  bool Drawn() const { return kind == Kind::NumberLine || !curves.empty(); }
};

// Builds the graph of a panel from the coefficient texts recorded at its solve press.
using GraphBuilder =
    std::function<Graph(StepsPanel panel, const std::vector<std::string>& coefficient_texts)>;

// The build of one panel's graph from the texts its last solve recorded, made on the model's
// thread with its own copy of the texts and the builder, run on any thread.
class GraphBuild {
 public:
  // Builds the graph, once. A builder that throws (Cancelled) leaves nothing built.
  void Run();

 private:
  friend class GraphBook;
  GraphBuild(StepsPanel panel, std::vector<std::string> texts, GraphBuilder builder)
      : panel_(panel), texts_(std::move(texts)), builder_(std::move(builder)) {}
  StepsPanel panel_;
  std::vector<std::string> texts_;
  GraphBuilder builder_;
  std::optional<Graph> graph_;
};

// The graphs of the panels' last solves, built when they are first asked for and kept until the
// panel is solved again. A build may run on any thread (GraphBuild): it is prepared and kept on the
// model's thread, and what it made is kept only while the panel's last solve has its texts.
class GraphBook {
 public:
  void SetBuilder(GraphBuilder builder);
  // A graph as built, with the number of its build: a new build is a new solve to show afresh.
  // While the graph is built apart, no graph and `building`.
  struct Shown {
    const Graph* graph = nullptr;
    unsigned long build = 0;
    bool building = false;
  };
  // The graph of the panel's last solve as `steps` recorded it, built now if it has not been; no
  // graph when the panel has not been solved since the start or the last Reset, or no builder is
  // set.
  Shown Of(StepsPanel panel, const StepsBook& steps);
  // The same without building it: nothing while it is still to be built.
  std::optional<Shown> Built(StepsPanel panel, const StepsBook& steps) const;
  // The build of the graph of the panel's last solve; null when Built has it.
  std::shared_ptr<GraphBuild> PrepareBuild(StepsPanel panel, const StepsBook& steps) const;
  // Keeps what `build` made, if it ran to its end and is of the panel's last solve; returns whether
  // it did.
  bool Keep(GraphBuild& build, const StepsBook& steps);
  // Whether `build` is of the panel's last solve as `steps` recorded it (it may still be kept).
  static bool Current(const GraphBuild& build, const StepsBook& steps);

 private:
  struct Kept {
    std::vector<std::string> texts;
    Graph graph;
    unsigned long build;
  };
  GraphBuilder builder_;
  unsigned long builds_ = 0;
  std::array<std::optional<Kept>, kStepsPanelCount> built_;
};

}  // namespace tamrix
