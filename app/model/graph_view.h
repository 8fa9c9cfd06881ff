#pragma once
// What a graph shows and how: the rectangle of the plane in view, chosen so that every marked point
// lies inside it with a margin; zooming and panning it; the ticks of the axes at steps of 1, 2 or
// 5 times a power of ten; the curves sampled as polylines in the pixels of a plot; the markers of
// points that coincide, and labels placed where they overlap neither each other nor a marker.
// Everything here is plain geometry in doubles, without a window.

#include <optional>
#include <string>
#include <vector>

#include "app/model/graph.h"

namespace tamrix {

// The plane from X = cx − hx to cx + hx and y = cy − hy to cy + hy.
struct GraphView {
  double cx = 0.0, cy = 0.0;
  double hx = 1.0, hy = 1.0;
  double XMin() const { return cx - hx; }
  double XMax() const { return cx + hx; }
  double YMin() const { return cy - hy; }
  double YMax() const { return cy + hy; }
  bool operator==(const GraphView&) const = default;
};

// The share of the view on each side of the marked points.
inline constexpr double kViewMargin = 0.15;

// The view that a graph opens with: every marked point, the origin and the points of the curve's
// shape inside, with kViewMargin of the view around them; where they do not span an axis, its
// extent is taken from the curves, so that their shape is seen.
GraphView DefaultView(const Graph& graph);

// The view zoomed by `factor` (below 1 closer, above 1 farther) about the point (x, y), which stays
// where it is on the screen. A view is never narrower than a double can tell apart at its centre,
// nor wider than 1E+300; a zoom beyond either leaves it unchanged.
GraphView Zoomed(const GraphView& view, double x, double y, double factor);
// The view moved by the given shares of its width and height (right and up for positive shares).
GraphView Panned(const GraphView& view, double right, double up);

// A tick of an axis: its value, the double nearest to a multiple of the step, and its text, written
// from the multiple exactly: "0", "−1.5", "2×10⁶", "5×10⁻⁷".
struct Tick {
  double value = 0.0;
  std::string text;
};

// The ticks from lo to hi (inclusive) at the smallest step of 1, 2 or 5 times a power of ten that
// keeps them `spacing` pixels apart on an axis `pixels` long.
std::vector<Tick> Ticks(double lo, double hi, double pixels, double spacing);

// A coordinate of the pointer to the precision of one pixel, `resolution` wide: "1.25", "−0.5".
std::string CoordinateText(double value, double resolution);

// A view shown in a plot of width × height pixels, y downwards on the screen.
struct PlotFrame {
  GraphView view;
  double width = 1.0, height = 1.0;
  double PixelX(double x) const { return (x - view.cx) / view.hx * width / 2 + width / 2; }
  double PixelY(double y) const { return height / 2 - (y - view.cy) / view.hy * height / 2; }
  double X(double pixel_x) const { return view.cx + (pixel_x - width / 2) * 2 / width * view.hx; }
  double Y(double pixel_y) const { return view.cy + (height / 2 - pixel_y) * 2 / height * view.hy; }
};

struct Pixel {
  double x = 0.0, y = 0.0;
};

// A curve in the plot's pixels, as polylines that lie within the plot (each piece of the curve
// between two crossings of its edge one polyline): sampled at least once a pixel and more finely
// where it bends, so that no chord is farther than a quarter of a pixel from the curve. A rational
// function's curve is broken where its denominator changes sign, the interval across the pole
// halved until both branches come up to it; a sample where the denominator is zero ends a piece;
// at a pole where it keeps its sign, both branches leave the plot. A conic's curve is traced over a
// grid of one pixel (marching squares), its crossings of the grid's edges chained into polylines.
std::vector<std::vector<Pixel>> SampleCurve(const GraphCurve& curve, const PlotFrame& frame);

// Points at the same place, marked once and labelled together: "X₁ = X₂ = −1" and "顶点 (−1, 0)";
// hollow points only with hollow ones.
struct Marker {
  double x = 0.0, y = 0.0;         // in the plane
  std::vector<std::string> lines;  // of its label
  bool hollow = false;             // drawn as a hollow circle
};
std::vector<Marker> Markers(const Graph& graph);

// A label's box in pixels, its top-left corner at (x, y).
struct Box {
  double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
  bool Overlaps(const Box& other) const;
};

// Places each label (of the given sizes, in the markers' order) near its marker, at the first
// place around it where it lies within the plot and overlaps neither another label, nor a marker (a
// square of `radius` about its centre), nor one of the `fixed` boxes (the numbers of the ticks, the
// axes' names), and where possible covers none of the curves' samples; nothing for a label that
// has no such place, or whose marker lies outside the plot.
std::vector<std::optional<Box>> PlaceLabels(const std::vector<Pixel>& markers,
                                            const std::vector<Pixel>& sizes, double radius,
                                            double width, double height,
                                            const std::vector<Pixel>& curves = {},
                                            const std::vector<Box>& fixed = {});

// Places the label of a line (its pieces in the plot's pixels) beside one of its points, tried from
// near its ends towards its middle, where it lies within the plot and overlaps none of the
// `obstacles`, and where possible covers none of the curves' samples; nothing where it has no such
// place or the line is not in the plot.
std::optional<Box> PlaceLineLabel(const std::vector<std::vector<Pixel>>& pieces, Pixel size,
                                  double width, double height, const std::vector<Box>& obstacles,
                                  const std::vector<Pixel>& curves);

}  // namespace tamrix
