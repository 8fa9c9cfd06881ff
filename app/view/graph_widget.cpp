#include "app/view/graph_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/model/graph_text.h"
#include "app/view/design_look.h"
#include "app/view/design_table.h"
#include "app/view/focus_frame.h"
#include "app/view/graph_colours.h"
#include "app/view/screen_reader.h"
#include "app/view/view_texts.h"

namespace tamrix::view {
namespace {

using text::kGraphNothingYet;
// The pointer's coordinates: "X = 1.25，y = −0.5".
constexpr std::string_view kIs = " = ";
constexpr std::string_view kReadoutComma = "，";

// Room around the plot, and the least distances of the ticks, in pixels.
constexpr int kPadding = 6;
// The least width of the strip that a page without a plot shows its sentence in.
constexpr int kLeastStripWidth = 120;
constexpr double kXTickSpacing = 64;
constexpr double kYTickSpacing = 36;
constexpr double kMarkerRadius = 4.5;
// The room around the pointer's coordinates.
constexpr double kReadoutPadding = 8;
constexpr double kArrow = 7;
// Half the thickness of the shaded part of the X axis where an inequality holds, and the width of
// the curve over it.
constexpr double kSetBar = 3;
constexpr double kSetCurveWidth = 4;
// How much of the axis the shading hides, of 255.
constexpr int kSetShadeAlpha = 110;
// A label farther than this from its marker's edge gets a line to it.
constexpr double kLeaderFrom = 10;
// One wheel notch or key press zooms by this factor; an arrow key pans by this share of the view.
constexpr double kZoomStep = 0.8;
constexpr double kPanStep = 0.1;
// How much of what lies under them the grounds of the labels and of the pointer's coordinates
// hide, of 255.
constexpr int kLabelGroundAlpha = 210;
constexpr int kReadoutGroundAlpha = 230;

QPolygonF Polyline(const std::vector<Pixel>& pixels) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(pixels.size()));
  for (const Pixel& p : pixels) polygon.append(QPointF(p.x, p.y));
  return polygon;
}

// The span of an axis as a screen reader hears it: "，x 从 −2 到 6", to a tenth of a tick.
QString AxisSpan(std::string_view from, double lo, double hi) {
  const double resolution = (hi - lo) / 100;
  return FromUtf8(from) + FromUtf8(CoordinateText(lo, resolution)) + FromUtf8(spoken::kGraphTo) +
         FromUtf8(CoordinateText(hi, resolution));
}

QFont SmallFont() {
  return SongFont(9, false);
}

}  // namespace

GraphWidget::GraphWidget(Source source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setFont(SongFont(10.5, false));
  setAccessibleName(FromUtf8(kGraphNothingYet));
}

bool GraphWidget::HasPlot() const {
  return graph_ != nullptr && graph_->Drawn();
}

QSize GraphWidget::sizeHint() const {
  const int side = Pixels(4800);
  return {side, HasPlot() ? side : heightForWidth(side)};
}

QSize GraphWidget::minimumSizeHint() const {
  if (!HasPlot()) return {kLeastStripWidth, fontMetrics().height() + 2 * kPadding};
  return {240, 200};
}

bool GraphWidget::hasHeightForWidth() const {
  return !HasPlot();
}

int GraphWidget::heightForWidth(int width) const {
  if (HasPlot()) return -1;
  return NoteHeight(width) + kPadding;
}

void GraphWidget::Refresh(bool always) {
  if (!always && !isVisible()) return;
  const GraphBook::Shown shown = source_();
  const bool fresh = shown.graph != graph_ || shown.build != build_ || shown.building != building_;
  graph_ = shown.graph;
  build_ = shown.build;
  building_ = shown.building;
  if (fresh) {
    view_ = graph_ != nullptr ? DefaultView(*graph_) : GraphView{};
    setAccessibleName(FromUtf8(graph_ != nullptr ? graph_->accessible_name : Placeholder()));
    setAccessibleDescription(graph_ != nullptr ? FromUtf8(graph_->description) : QString());
    if (QAccessible::isActive()) {
      QAccessibleEvent event(this, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
    // A page without a plot shows its sentence in a strip under the steps.
    setSizePolicy(QSizePolicy::Preferred,
                  HasPlot() ? QSizePolicy::Preferred : QSizePolicy::Maximum);
    updateGeometry();
    if (HasPlot() != plotted_) {
      plotted_ = HasPlot();
      emit PlotChanged(plotted_);
    }
  }
  update();
}

void GraphWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

std::string_view GraphWidget::Placeholder() const {
  return building_ ? text::kStepsBuilding : kGraphNothingYet;
}

QString GraphWidget::NoteText() const {
  return FromUtf8(graph_ != nullptr ? std::string_view(graph_->note) : Placeholder());
}

int GraphWidget::NoteHeight(int width) const {
  const QString note = NoteText();
  if (note.isEmpty()) return 0;
  const QRect bounds =
      fontMetrics().boundingRect(QRect(0, 0, width - 2 * kPadding, 10000), Qt::TextWordWrap, note);
  return bounds.height() + kPadding;
}

QRectF GraphWidget::PlotArea() const {
  if (!HasPlot()) return {};
  return QRectF(kPadding, kPadding, width() - 2 * kPadding,
                height() - 2 * kPadding - NoteHeight(width()));
}

PlotFrame GraphWidget::Frame() const {
  const QRectF plot = PlotArea();
  return {view_, std::max(plot.width(), 1.0), std::max(plot.height(), 1.0)};
}

QPointF GraphWidget::PixelOf(double x, double y) const {
  const PlotFrame frame = Frame();
  const QRectF plot = PlotArea();
  return {plot.left() + frame.PixelX(x), plot.top() + frame.PixelY(y)};
}

namespace {

// Where the axes stand in the plot: the origin's lines, held at the plot's edge when they are out
// of view.
struct AxesAt {
  double x = 0.0, y = 0.0;
};

// A text the plot writes at a place of its own, in the plot's pixels: a tick's number, an axis's
// name.
struct PlacedText {
  QString text;
  QRectF box;
  bool small = true;  // in the small font, else in the widget's
};

// A label placed clear of the plot's texts and of every other label: a point's, tied to its
// marker, or a line's, in the line's colour.
struct PlacedLabel {
  QString text;
  QRectF box;
  QColor colour;
  std::optional<QPointF> marker;
};

// The curves in the plot's pixels, each as the pieces SampleCurve gives.
using Pieces = std::vector<std::vector<Pixel>>;

// Everything the plot draws besides its curves, placed.
struct PlotLayout {
  AxesAt axes;
  std::vector<Tick> x_ticks, y_ticks;
  std::vector<PlacedText> fixed;  // the ticks' numbers and the axes' names
  QRectF readout;                 // the corner kept for the pointer's coordinates
  std::vector<Marker> markers;
  std::vector<QPointF> at;  // the markers' pixels
  std::vector<PlacedLabel> labels;
};

QRectF TextBox(const QFontMetricsF& metrics, const QString& text, double left, double baseline) {
  return QRectF(left, baseline - metrics.ascent(), metrics.horizontalAdvance(text),
                metrics.height());
}

Box BoxOf(const QRectF& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

QRectF RectOf(const Box& b) {
  return QRectF(b.x, b.y, b.width, b.height);
}

// The ticks drawn: none at the origin, nor under an arrow.
bool XTickShown(const Tick& tick, const PlotFrame& frame) {
  return tick.value != 0 && frame.PixelX(tick.value) <= frame.width - 3 * kArrow;
}
bool YTickShown(const Tick& tick, const PlotFrame& frame) {
  return tick.value != 0 && frame.PixelY(tick.value) >= 3 * kArrow;
}

// The numbers of the X axis's ticks, below it or, near the plot's bottom, above it; a number that
// would leave the plot is left out.
void AddXNumbers(PlotLayout& layout, const PlotFrame& frame, const QFontMetricsF& small) {
  const double axis = layout.axes.y;
  const double top =
      axis > frame.height - small.height() - 4 ? axis - 4 - small.height() : axis + 4;
  for (const Tick& tick : layout.x_ticks) {
    if (!XTickShown(tick, frame)) continue;
    const QString text = FromUtf8(tick.text);
    const double width = small.horizontalAdvance(text);
    const double left = frame.PixelX(tick.value) - width / 2;
    if (left < 0 || left + width > frame.width) continue;
    layout.fixed.push_back({text, QRectF(left, top, width, small.height())});
  }
}

// The numbers of the y axis's ticks, left of it or, near the plot's left edge, right of it.
void AddYNumbers(PlotLayout& layout, const PlotFrame& frame, const QFontMetricsF& small) {
  const double axis = layout.axes.x;
  const bool right = axis < 40;
  for (const Tick& tick : layout.y_ticks) {
    if (!YTickShown(tick, frame)) continue;
    const QString text = FromUtf8(tick.text);
    const double width = small.horizontalAdvance(text);
    const double baseline = frame.PixelY(tick.value) + small.ascent() / 2 - 1;
    if (baseline - small.ascent() < 0 || baseline + small.descent() > frame.height) continue;
    layout.fixed.push_back(
        {text, TextBox(small, text, right ? axis + 5 : axis - 5 - width, baseline)});
  }
}

// The axes' names at their arrows, and O at the origin when it is in view.
void AddAxisNames(PlotLayout& layout, const PlotFrame& frame, const QFontMetricsF& big,
                  const QFontMetricsF& small, const QString& x_name, const QString& y_name) {
  const AxesAt axes = layout.axes;
  const double w = frame.width;
  const double x_baseline = axes.y > big.height() + 8 ? axes.y - 8 : axes.y + 8 + big.ascent();
  layout.fixed.push_back(
      {x_name, TextBox(big, x_name, w - big.horizontalAdvance(x_name) - 2, x_baseline), false});
  const double y_width = big.horizontalAdvance(y_name);
  const double y_left = axes.x + 8 + y_width < w ? axes.x + 8 : axes.x - 8 - y_width;
  layout.fixed.push_back({y_name, TextBox(big, y_name, y_left, big.ascent() + 2), false});
  const double origin_x = frame.PixelX(0);
  const double origin_y = frame.PixelY(0);
  if (origin_x >= 0 && origin_x <= w && origin_y >= 0 && origin_y <= frame.height) {
    const QString o = QStringLiteral("O");
    layout.fixed.push_back({o, TextBox(small, o, axes.x - small.horizontalAdvance(o) - 3,
                                       axes.y + small.ascent() + 2)});
  }
}

// The pointer's coordinates at the point p of the plot, to the precision of a pixel.
QString ReadoutX(const PlotFrame& frame, double pixel_x) {
  return FromUtf8(CoordinateText(frame.X(pixel_x), 2 * frame.view.hx / frame.width));
}
QString ReadoutY(const PlotFrame& frame, double pixel_y) {
  return FromUtf8(CoordinateText(frame.Y(pixel_y), 2 * frame.view.hy / frame.height));
}
// The axes' names as the readout writes them: "X = " and "，y = ".
struct ReadoutNames {
  QString x;
  QString y;
  explicit ReadoutNames(const Graph& graph)
      : x(FromUtf8(graph.x_axis) + FromUtf8(kIs)),
        y(FromUtf8(kReadoutComma) + FromUtf8(graph.y_axis) + FromUtf8(kIs)) {}
};

QString ReadoutText(const PlotFrame& frame, QPointF p, const ReadoutNames& names) {
  return names.x + ReadoutX(frame, p.x()) + names.y + ReadoutY(frame, p.y());
}

// The plot's top-right corner, where the pointer's coordinates are shown: as wide as they are
// written at the widest of the plot's columns and rows, a digit to spare, so that wherever the
// pointer is they cover no label.
QRectF ReadoutCorner(const PlotFrame& frame, const QFontMetricsF& small,
                     const ReadoutNames& names) {
  double widest_x = 0;
  for (double x = 0; x <= frame.width; ++x) {
    widest_x = std::max(widest_x, small.horizontalAdvance(ReadoutX(frame, x)));
  }
  double widest_y = 0;
  for (double y = 0; y <= frame.height; ++y) {
    widest_y = std::max(widest_y, small.horizontalAdvance(ReadoutY(frame, y)));
  }
  const double width = small.horizontalAdvance(names.x + names.y) + widest_x + widest_y +
                       small.horizontalAdvance(QLatin1Char('0')) + kReadoutPadding;
  return QRectF(frame.width - width, 0, width, small.height() + 4);
}

// The markers' labels, each where it covers none of the plot's texts, no marker and no other
// label, and where possible no curve; a label without such a place is left out.
void AddPointLabels(PlotLayout& layout, const Graph& graph, const PlotFrame& frame,
                    const QFontMetricsF& big, const std::vector<Box>& fixed,
                    const std::vector<Pixel>& drawn, QColor ink) {
  layout.markers = Markers(graph);
  std::vector<Pixel> at;
  std::vector<Pixel> sizes;
  std::vector<QString> texts;
  for (const Marker& marker : layout.markers) {
    at.push_back({frame.PixelX(marker.x), frame.PixelY(marker.y)});
    layout.at.push_back(QPointF(at.back().x, at.back().y));
    QStringList lines;
    for (const std::string& line : marker.lines) lines.append(FromUtf8(line));
    texts.push_back(lines.join(QLatin1Char('\n')));
    const QRectF bounds = big.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, texts.back());
    sizes.push_back({bounds.width() + 4, bounds.height() + 2});
  }
  const std::vector<std::optional<Box>> boxes =
      PlaceLabels(at, sizes, kMarkerRadius + 1, frame.width, frame.height, drawn, fixed);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i]) layout.labels.push_back({texts[i], RectOf(*boxes[i]), ink, layout.at[i]});
  }
}

// The lines' labels, each beside its line where it covers none of the plot's texts, no marker and
// no other label, and where possible no curve; a label without such a place is left out.
void AddLineLabels(PlotLayout& layout, const Graph& graph, const std::vector<Pieces>& pieces,
                   const QFontMetricsF& big, std::vector<Box> obstacles,
                   const std::vector<Pixel>& drawn, const GraphColours& colours,
                   const PlotFrame& frame) {
  for (const QPointF& m : layout.at) {
    const double r = kMarkerRadius + 1;
    obstacles.push_back({m.x() - r, m.y() - r, 2 * r, 2 * r});
  }
  for (const PlacedLabel& label : layout.labels) obstacles.push_back(BoxOf(label.box));
  for (std::size_t i = 0; i < graph.curves.size(); ++i) {
    const GraphCurve& curve = graph.curves[i];
    if (curve.label.empty()) continue;
    const QString text = FromUtf8(curve.label);
    const Pixel size{big.horizontalAdvance(text) + 4, big.height() + 2};
    const std::optional<Box> box =
        PlaceLineLabel(pieces[i], size, frame.width, frame.height, obstacles, drawn);
    if (!box) continue;
    obstacles.push_back(*box);
    layout.labels.push_back(
        {text, RectOf(*box), colours.Curve(graph.panel, curve.line), std::nullopt});
  }
}

std::vector<Pieces> PiecesOf(const Graph& graph, const PlotFrame& frame) {
  std::vector<Pieces> pieces;
  for (const GraphCurve& curve : graph.curves) pieces.push_back(SampleCurve(curve, frame));
  return pieces;
}

PlotLayout LayOut(const Graph& graph, const PlotFrame& frame, const std::vector<Pieces>& pieces,
                  const QFont& big_font, const GraphColours& colours) {
  const QFontMetricsF big(big_font);
  const QFontMetricsF small(SmallFont());
  const GraphView& view = frame.view;
  PlotLayout layout;
  layout.axes = {std::clamp(frame.PixelX(0), 0.0, frame.width - 1),
                 std::clamp(frame.PixelY(0), 0.0, frame.height - 1)};
  layout.x_ticks = Ticks(view.XMin(), view.XMax(), frame.width, kXTickSpacing);
  layout.y_ticks = Ticks(view.YMin(), view.YMax(), frame.height, kYTickSpacing);
  AddXNumbers(layout, frame, small);
  AddYNumbers(layout, frame, small);
  const QString x_name = FromUtf8(graph.x_axis);
  AddAxisNames(layout, frame, big, small, x_name, FromUtf8(graph.y_axis));
  layout.readout = ReadoutCorner(frame, small, ReadoutNames(graph));
  std::vector<Box> fixed;
  for (const PlacedText& text : layout.fixed) fixed.push_back(BoxOf(text.box));
  fixed.push_back(BoxOf(layout.readout));
  std::vector<Pixel> drawn;
  for (const Pieces& curve : pieces) {
    for (const std::vector<Pixel>& piece : curve)
      drawn.insert(drawn.end(), piece.begin(), piece.end());
  }
  AddPointLabels(layout, graph, frame, big, fixed, drawn, colours.ink);
  AddLineLabels(layout, graph, pieces, big, fixed, drawn, colours, frame);
  return layout;
}

void PaintGrid(QPainter& painter, const PlotFrame& frame, const PlotLayout& layout, QColor grid) {
  painter.setPen(QPen(grid, 1));
  for (const Tick& tick : layout.x_ticks) {
    const double x = frame.PixelX(tick.value);
    painter.drawLine(QPointF(x, 0), QPointF(x, frame.height));
  }
  for (const Tick& tick : layout.y_ticks) {
    const double y = frame.PixelY(tick.value);
    painter.drawLine(QPointF(0, y), QPointF(frame.width, y));
  }
}

// The axes' lines with their arrows and ticks, the ticks' numbers and the axes' names.
void PaintAxes(QPainter& painter, const PlotFrame& frame, const PlotLayout& layout,
               const QFont& big_font, QColor axis) {
  const double w = frame.width;
  const double h = frame.height;
  const AxesAt axes = layout.axes;
  painter.setPen(QPen(axis, 1));
  painter.setBrush(axis);
  painter.drawLine(QPointF(0, axes.y), QPointF(w, axes.y));
  painter.drawLine(QPointF(axes.x, 0), QPointF(axes.x, h));
  painter.drawPolygon(QPolygonF({QPointF(w, axes.y), QPointF(w - kArrow, axes.y - kArrow / 2),
                                 QPointF(w - kArrow, axes.y + kArrow / 2)}));
  painter.drawPolygon(QPolygonF({QPointF(axes.x, 0), QPointF(axes.x - kArrow / 2, kArrow),
                                 QPointF(axes.x + kArrow / 2, kArrow)}));
  for (const Tick& tick : layout.x_ticks) {
    if (!XTickShown(tick, frame)) continue;
    const double x = frame.PixelX(tick.value);
    painter.drawLine(QPointF(x, axes.y - 3), QPointF(x, axes.y + 3));
  }
  for (const Tick& tick : layout.y_ticks) {
    if (!YTickShown(tick, frame)) continue;
    const double y = frame.PixelY(tick.value);
    painter.drawLine(QPointF(axes.x - 3, y), QPointF(axes.x + 3, y));
  }
  const QFont small_font = SmallFont();
  for (const PlacedText& text : layout.fixed) {
    painter.setFont(text.small ? small_font : big_font);
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(text.box.left(), text.box.top() + metrics.ascent()), text.text);
  }
}

// The curves, each sampled in the plot's pixels; guides dashed.
void PaintCurves(QPainter& painter, const Graph& graph, const std::vector<Pieces>& pieces,
                 const GraphColours& colours) {
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < graph.curves.size(); ++i) {
    const GraphCurve& curve = graph.curves[i];
    QPen pen(colours.Curve(graph.panel, curve.line), curve.guide ? 1 : 2);
    if (curve.guide) pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const std::vector<Pixel>& piece : pieces[i]) painter.drawPolyline(Polyline(piece));
  }
}

// The markers; a hollow point is a ring of the ink about the paper, which covers the curve.
void PaintMarkers(QPainter& painter, const PlotLayout& layout, const GraphColours& colours) {
  for (std::size_t i = 0; i < layout.at.size(); ++i) {
    const bool hollow = layout.markers[i].hollow;
    painter.setPen(QPen(hollow ? colours.ink : colours.paper, 1.5));
    painter.setBrush(hollow ? colours.paper : colours.ink);
    painter.drawEllipse(layout.at[i], kMarkerRadius, kMarkerRadius);
  }
}

// The labels, each on a ground of the paper; a point's label that had to stand off from its marker
// is tied to it by a thin line.
void PaintLabels(QPainter& painter, const PlotLayout& layout, const QFont& big_font,
                 const GraphColours& colours) {
  painter.setFont(big_font);
  QColor ground = colours.paper;
  ground.setAlpha(kLabelGroundAlpha);
  for (const PlacedLabel& label : layout.labels) {
    const QRectF& box = label.box;
    if (label.marker) {
      const QPointF marker = *label.marker;
      const QPointF nearest(std::clamp(marker.x(), box.left(), box.right()),
                            std::clamp(marker.y(), box.top(), box.bottom()));
      QLineF leader(nearest, marker);
      if (leader.length() > kMarkerRadius + kLeaderFrom) {
        leader.setLength(leader.length() - kMarkerRadius - 1);
        painter.setPen(QPen(colours.axis, 1));
        painter.drawLine(leader);
      }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRect(box);
    painter.setPen(label.colour);
    painter.drawText(box.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop, label.text);
  }
}

// The pixels from `from` to `to` of the horizontal axis, held a little beyond the plot's edges.
std::pair<double, double> Span(const PlotFrame& frame, double from, double to) {
  const auto held = [&frame](double x) {
    return std::clamp(frame.PixelX(x), -kArrow, frame.width + kArrow);
  };
  return {std::isfinite(from) ? held(from) : -kArrow,
          std::isfinite(to) ? held(to) : frame.width + kArrow};
}

// Where an inequality holds under its curve: the part of the X axis shaded, and the curves drawn
// thicker over it.
void PaintSolutionSet(QPainter& painter, const Graph& graph, const PlotFrame& frame,
                      const std::vector<Pieces>& pieces, AxesAt axes, const GraphColours& colours) {
  for (const GraphInterval& interval : graph.intervals) {
    if (!(interval.from < interval.to)) continue;
    const auto [left, right] = Span(frame, interval.from, interval.to);
    QColor shade = colours.Curve(graph.panel, 0);
    shade.setAlpha(kSetShadeAlpha);
    painter.fillRect(QRectF(left, axes.y - kSetBar, right - left, 2 * kSetBar), shade);
    painter.save();
    painter.setClipRect(QRectF(left, 0, right - left, frame.height), Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < graph.curves.size(); ++i) {
      const GraphCurve& curve = graph.curves[i];
      if (curve.guide) continue;
      QPen pen(colours.Curve(graph.panel, curve.line), kSetCurveWidth);
      pen.setCapStyle(Qt::FlatCap);
      painter.setPen(pen);
      for (const std::vector<Pixel>& piece : pieces[i]) painter.drawPolyline(Polyline(piece));
    }
    painter.restore();
  }
}

// The number line's geometry: how far above the axis the 解集's bars run, their width, the radius
// of a bound's circle and how far below the axis the numbers stand.
constexpr double kLineBarHeight = 18;
constexpr double kLineBarWidth = 3;
constexpr double kBoundRadius = 5;
constexpr double kNumbersBelow = 6;
// The length of the arrow at a bar's infinite end.
constexpr double kBarArrow = 10;

// The bounds' labels under the axis, each centred under its bound and held in the plot; one that
// would overlap another goes a row lower.
std::vector<QRectF> BoundLabelBoxes(const Graph& graph, const PlotFrame& frame, double axis,
                                    const QFontMetricsF& big) {
  std::vector<QRectF> boxes;
  for (const GraphPoint& point : graph.points) {
    const QString text = FromUtf8(ApproximateText(point.x, true));
    const double width = big.horizontalAdvance(text) + 4;
    const double left = std::clamp(frame.PixelX(point.x_nearest) - width / 2, 0.0,
                                   std::max(frame.width - width, 0.0));
    QRectF box(left, axis + kNumbersBelow, width, big.height());
    for (int row = 0; row < 4; ++row) {
      if (std::none_of(boxes.begin(), boxes.end(),
                       [&box](const QRectF& other) { return other.intersects(box); })) {
        break;
      }
      box.translate(0, big.height());
    }
    boxes.push_back(box);
  }
  return boxes;
}

// The number line's axis with its arrow and name, and its ticks, numbered where no bound's label
// stands.
void PaintNumberAxis(QPainter& painter, const Graph& graph, const PlotFrame& frame, double axis,
                     const std::vector<QRectF>& labels, const QFont& big_font, QColor colour) {
  const double w = frame.width;
  painter.setPen(QPen(colour, 1));
  painter.setBrush(colour);
  painter.drawLine(QPointF(0, axis), QPointF(w, axis));
  painter.drawPolygon(QPolygonF({QPointF(w, axis), QPointF(w - kArrow, axis - kArrow / 2),
                                 QPointF(w - kArrow, axis + kArrow / 2)}));
  painter.setFont(big_font);
  const QString name = FromUtf8(graph.x_axis);
  const QFontMetricsF big(big_font);
  painter.drawText(
      QPointF(w - big.horizontalAdvance(name) - 2, axis + kNumbersBelow + big.ascent()), name);
  painter.setFont(SmallFont());
  const QFontMetricsF small(painter.font());
  for (const Tick& tick : Ticks(frame.view.XMin(), frame.view.XMax(), w, kXTickSpacing)) {
    const double x = frame.PixelX(tick.value);
    if (x > w - 3 * kArrow) continue;
    painter.drawLine(QPointF(x, axis - 4), QPointF(x, axis + 4));
    const QString text = FromUtf8(tick.text);
    const QRectF box(x - small.horizontalAdvance(text) / 2, axis + kNumbersBelow,
                     small.horizontalAdvance(text), small.height());
    if (box.left() < 0 || box.right() > w) continue;
    if (std::any_of(labels.begin(), labels.end(),
                    [&box](const QRectF& l) { return l.intersects(box); }))
      continue;
    painter.drawText(QPointF(box.left(), box.top() + small.ascent()), text);
  }
}

// The 解集's bars above the axis, each raised from its finite bounds and ending in an arrow where
// it runs on to −∞ or +∞; a single point has no bar.
void PaintSetBars(QPainter& painter, const Graph& graph, const PlotFrame& frame, double axis,
                  QColor colour) {
  const double bar = axis - kLineBarHeight;
  QPen pen(colour, kLineBarWidth);
  pen.setCapStyle(Qt::FlatCap);
  for (const GraphInterval& interval : graph.intervals) {
    if (!(interval.from < interval.to)) continue;
    const auto [left, right] = Span(frame, interval.from, interval.to);
    painter.setPen(pen);
    painter.drawLine(QPointF(left, bar), QPointF(right, bar));
    for (const double end : {interval.from, interval.to}) {
      const double x = frame.PixelX(end);
      if (std::isfinite(end) && x >= 0 && x <= frame.width) {
        painter.drawLine(QPointF(x, bar - kLineBarWidth / 2), QPointF(x, axis - kBoundRadius));
      }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (!std::isfinite(interval.from)) {
      painter.drawPolygon(QPolygonF({QPointF(0, bar), QPointF(kBarArrow, bar - kBarArrow / 2),
                                     QPointF(kBarArrow, bar + kBarArrow / 2)}));
    }
    if (!std::isfinite(interval.to)) {
      const double w = frame.width;
      painter.drawPolygon(QPolygonF({QPointF(w, bar), QPointF(w - kBarArrow, bar - kBarArrow / 2),
                                     QPointF(w - kBarArrow, bar + kBarArrow / 2)}));
    }
  }
}

// A 解集 on a number line: the axis in the middle of the plot, the bars above it, and each bound a
// circle on the axis, filled where it is included and hollow where not, its value under it.
void PaintNumberLine(QPainter& painter, const Graph& graph, const PlotFrame& frame,
                     const QFont& big_font, const GraphColours& colours) {
  const double axis = frame.PixelY(frame.view.cy);
  const QFontMetricsF big(big_font);
  const std::vector<QRectF> labels = BoundLabelBoxes(graph, frame, axis, big);
  PaintNumberAxis(painter, graph, frame, axis, labels, big_font, colours.axis);
  PaintSetBars(painter, graph, frame, axis, colours.Curve(graph.panel, 0));
  painter.setFont(big_font);
  for (std::size_t i = 0; i < graph.points.size(); ++i) {
    const GraphPoint& point = graph.points[i];
    const bool hollow = point.hollow;
    painter.setPen(QPen(colours.ink, 1.5));
    painter.setBrush(hollow ? colours.paper : colours.ink);
    painter.drawEllipse(QPointF(frame.PixelX(point.x_nearest), axis), kBoundRadius, kBoundRadius);
    painter.setPen(colours.ink);
    painter.drawText(labels[i], Qt::AlignHCenter | Qt::AlignTop,
                     FromUtf8(ApproximateText(point.x, true)));
  }
}

// The pointer's coordinates at p, right-aligned in the corner kept for them.
void PaintReadout(QPainter& painter, const PlotFrame& frame, const QRectF& corner, QPointF p,
                  const ReadoutNames& names, const GraphColours& colours) {
  const QString text = ReadoutText(frame, p, names);
  painter.setFont(SmallFont());
  const QFontMetricsF small(painter.font());
  const double width = small.horizontalAdvance(text) + kReadoutPadding;
  const QRectF box(corner.right() - width, corner.top(), width, corner.height());
  QColor ground = colours.paper;
  ground.setAlpha(kReadoutGroundAlpha);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ground);
  painter.drawRect(box);
  painter.setPen(colours.axis);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

GraphWidget::TextBoxes GraphWidget::Texts() const {
  TextBoxes boxes;
  const QRectF plot = PlotArea();
  if (plot.isEmpty()) return boxes;
  const PlotFrame frame = Frame();
  const PlotLayout layout =
      LayOut(*graph_, frame, PiecesOf(*graph_, frame), font(), GraphColoursOf(palette()));
  const QPointF origin = plot.topLeft();
  for (const PlacedText& text : layout.fixed) {
    boxes.fixed.push_back({text.text, text.box.translated(origin)});
  }
  boxes.readout = layout.readout.translated(origin);
  for (const PlacedLabel& label : layout.labels) {
    boxes.labels.push_back({label.text, label.box.translated(origin)});
  }
  return boxes;
}

void GraphWidget::PaintNote(QPainter& painter) const {
  const QString note = NoteText();
  if (note.isEmpty()) return;
  const int note_height = NoteHeight(width());
  const QRect area =
      HasPlot() ? QRect(kPadding, height() - note_height, width() - 2 * kPadding, note_height)
                : rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
}

void GraphWidget::PaintPlot(QPainter& painter, const GraphColours& colours) const {
  const QRectF plot = PlotArea();
  const PlotFrame frame = Frame();
  painter.save();
  painter.translate(plot.topLeft());
  painter.setClipRect(QRectF(0, 0, frame.width, frame.height));
  if (graph_->kind == Graph::Kind::NumberLine) {
    PaintNumberLine(painter, *graph_, frame, font(), colours);
    painter.restore();
    return;
  }
  const std::vector<Pieces> pieces = PiecesOf(*graph_, frame);
  const PlotLayout layout = LayOut(*graph_, frame, pieces, font(), colours);
  PaintGrid(painter, frame, layout, colours.grid);
  PaintAxes(painter, frame, layout, font(), colours.axis);
  PaintCurves(painter, *graph_, pieces, colours);
  PaintSolutionSet(painter, *graph_, frame, pieces, layout.axes, colours);
  PaintMarkers(painter, layout, colours);
  PaintLabels(painter, layout, font(), colours);
  if (pointer_ && plot.contains(*pointer_)) {
    PaintReadout(painter, frame, layout.readout, *pointer_ - plot.topLeft(), ReadoutNames(*graph_),
                 colours);
  }
  painter.restore();
}

void GraphWidget::paintEvent(QPaintEvent*) {
  const GraphColours colours = GraphColoursOf(palette());
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), colours.paper);
  painter.setPen(colours.ink);
  PaintNote(painter);
  if (HasPlot()) PaintPlot(painter, colours);
  if (hasFocus()) PaintFocusFrame(painter, colours.focus);
}

void GraphWidget::PaintFocusFrame(QPainter& painter, QColor colour) const {
  // As FocusFrames draws it around the window's other controls: crisp, in the highlight colour
  // (made to stand out from the paper where the scheme's does not).
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal half = FocusFrames::kWidth / 2.0;
  painter.setPen(QPen(colour, FocusFrames::kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

bool GraphWidget::NumberLine() const {
  return graph_ != nullptr && graph_->kind == Graph::Kind::NumberLine;
}

bool GraphWidget::SetView(const GraphView& view) {
  if (view == view_) return false;
  view_ = view;
  update();
  return true;
}

void GraphWidget::SayView(std::string_view did, Axes axes) const {
  if (NumberLine()) axes = Axes::X;
  QString said = FromUtf8(did);
  if (axes != Axes::Y) said += AxisSpan(spoken::kGraphXFrom, view_.XMin(), view_.XMax());
  if (axes != Axes::X) said += AxisSpan(spoken::kGraphYFrom, view_.YMin(), view_.YMax());
  AnnounceAtFocus(said);
}

void GraphWidget::ZoomAbout(QPointF at, double factor) {
  const QRectF plot = PlotArea();
  if (plot.isEmpty()) return;
  const PlotFrame frame = Frame();
  const QPointF p = at - plot.topLeft();
  // A number line keeps its axis in the middle.
  const double y = NumberLine() ? view_.cy : frame.Y(p.y());
  if (SetView(Zoomed(view_, frame.X(p.x()), y, factor))) {
    SayView(factor < 1 ? spoken::kGraphZoomedIn : spoken::kGraphZoomedOut, Axes::Both);
  }
}

void GraphWidget::Pan(double right, double up) {
  if (NumberLine()) up = 0;
  if ((right != 0 || up != 0) && SetView(Panned(view_, right, up))) {
    SayView(spoken::kGraphPanned, right != 0 ? Axes::X : Axes::Y);
  }
}

void GraphWidget::Restore() {
  if (graph_ != nullptr && SetView(DefaultView(*graph_))) {
    SayView(spoken::kGraphRestored, Axes::Both);
  }
}

void GraphWidget::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0 || PlotArea().isEmpty()) {
    event->ignore();
    return;
  }
  ZoomAbout(event->position(), std::pow(kZoomStep, notches));
  event->accept();
}

void GraphWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    drag_from_ = event->position();
    drag_view_ = view_;
  }
  QWidget::mousePressEvent(event);
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position();
  const QRectF plot = PlotArea();
  if (drag_from_ && (event->buttons() & Qt::LeftButton) && !plot.isEmpty()) {
    const QPointF moved = event->position() - *drag_from_;
    SetView(Panned(drag_view_, -moved.x() / plot.width(),
                   NumberLine() ? 0.0 : moved.y() / plot.height()));
  }
  update();
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && drag_from_) {
    drag_from_.reset();
    if (view_ != drag_view_) SayView(spoken::kGraphPanned, Axes::Both);
  }
  QWidget::mouseReleaseEvent(event);
}

void GraphWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  Restore();
  event->accept();
}

void GraphWidget::keyPressEvent(QKeyEvent* event) {
  const QPointF centre = PlotArea().center();
  switch (event->key()) {
    case Qt::Key_Home:
      Restore();
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomAbout(centre, kZoomStep);
      break;
    case Qt::Key_Minus:
      ZoomAbout(centre, 1 / kZoomStep);
      break;
    case Qt::Key_Left:
      Pan(-kPanStep, 0);
      break;
    case Qt::Key_Right:
      Pan(kPanStep, 0);
      break;
    case Qt::Key_Up:
      Pan(0, kPanStep);
      break;
    case Qt::Key_Down:
      Pan(0, -kPanStep);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void GraphWidget::leaveEvent(QEvent* event) {
  pointer_.reset();
  update();
  QWidget::leaveEvent(event);
}

}  // namespace tamrix::view
