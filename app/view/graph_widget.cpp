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
#include "app/view/screen_reader.h"
#include "app/view/view_texts.h"

namespace tamrix::view {
namespace {

// What a page says before its panel's first solve.
constexpr std::string_view kNothingYet = "按下本题的求解按钮后，这里显示函数图像。";

// Room around the plot, and the least distances of the ticks, in pixels.
constexpr int kPadding = 6;
constexpr double kXTickSpacing = 64;
constexpr double kYTickSpacing = 36;
constexpr double kMarkerRadius = 4.5;
constexpr double kArrow = 7;
// A label farther than this from its marker's edge gets a line to it.
constexpr double kLeaderFrom = 10;
// One wheel notch or key press zooms by this factor; an arrow key pans by this share of the view.
constexpr double kZoomStep = 0.8;
constexpr double kPanStep = 0.1;

const QColor kPaper(255, 255, 255);
const QColor kGrid(232, 232, 232);
const QColor kAxis(96, 96, 96);
const QColor kMarker(0, 0, 0);
const QColor kLabelText(0, 0, 0);

// The curve of a panel's line in the colour of the panel's heading; a system's second line in the
// navy of its own Z column.
QColor CurveColour(StepsPanel panel, int line, const QPalette& palette) {
  static constexpr std::string_view kHeadings[] = {"Label1(0)", "Label1(1)", "Label1(2)",
                                                   "Label1(3)"};
  const std::string_view control = line == 1 ? "Label3(1)" : kHeadings[Index(panel)];
  return ColourOf(Control(control).fore_colour, palette);
}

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
  setAccessibleName(FromUtf8(kNothingYet));
}

QSize GraphWidget::sizeHint() const {
  return {Pixels(4800), Pixels(4800)};
}

QSize GraphWidget::minimumSizeHint() const {
  return {240, 200};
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
  }
  update();
}

void GraphWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

std::string_view GraphWidget::Placeholder() const {
  return building_ ? text::kStepsBuilding : kNothingYet;
}

int GraphWidget::NoteHeight() const {
  if (graph_ == nullptr || graph_->note.empty()) return 0;
  const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, width() - 2 * kPadding, 10000),
                                                  Qt::TextWordWrap, FromUtf8(graph_->note));
  return bounds.height() + kPadding;
}

QRectF GraphWidget::PlotArea() const {
  if (graph_ == nullptr || graph_->curves.empty()) return {};
  return QRectF(kPadding, kPadding, width() - 2 * kPadding, height() - 2 * kPadding - NoteHeight());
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

void PaintGrid(QPainter& painter, const PlotFrame& frame, const std::vector<Tick>& x_ticks,
               const std::vector<Tick>& y_ticks) {
  painter.setPen(QPen(kGrid, 1));
  for (const Tick& tick : x_ticks) {
    const double x = frame.PixelX(tick.value);
    painter.drawLine(QPointF(x, 0), QPointF(x, frame.height));
  }
  for (const Tick& tick : y_ticks) {
    const double y = frame.PixelY(tick.value);
    painter.drawLine(QPointF(0, y), QPointF(frame.width, y));
  }
}

// The axes' lines with their arrows.
AxesAt PaintAxes(QPainter& painter, const PlotFrame& frame) {
  const double w = frame.width;
  const double h = frame.height;
  const AxesAt axes{std::clamp(frame.PixelX(0), 0.0, w - 1),
                    std::clamp(frame.PixelY(0), 0.0, h - 1)};
  painter.setPen(QPen(kAxis, 1));
  painter.setBrush(kAxis);
  painter.drawLine(QPointF(0, axes.y), QPointF(w, axes.y));
  painter.drawLine(QPointF(axes.x, 0), QPointF(axes.x, h));
  painter.drawPolygon(QPolygonF({QPointF(w, axes.y), QPointF(w - kArrow, axes.y - kArrow / 2),
                                 QPointF(w - kArrow, axes.y + kArrow / 2)}));
  painter.drawPolygon(QPolygonF({QPointF(axes.x, 0), QPointF(axes.x - kArrow / 2, kArrow),
                                 QPointF(axes.x + kArrow / 2, kArrow)}));
  return axes;
}

// The ticks of the X axis with their numbers, below it or, near the plot's bottom, above it; a
// number that would leave the plot is left out.
void PaintXTicks(QPainter& painter, const PlotFrame& frame, const std::vector<Tick>& ticks,
                 AxesAt axes) {
  painter.setFont(SmallFont());
  const QFontMetricsF small(painter.font());
  const bool numbers_above = axes.y > frame.height - small.height() - 4;
  for (const Tick& tick : ticks) {
    const double x = frame.PixelX(tick.value);
    if (tick.value == 0 || x > frame.width - 3 * kArrow) continue;
    painter.drawLine(QPointF(x, axes.y - 3), QPointF(x, axes.y + 3));
    const QString text = FromUtf8(tick.text);
    const double top = numbers_above ? axes.y - 4 - small.height() : axes.y + 4;
    const double left = x - small.horizontalAdvance(text) / 2;
    if (left < 0 || left + small.horizontalAdvance(text) > frame.width) continue;
    painter.drawText(QPointF(left, top + small.ascent()), text);
  }
}

// The ticks of the y axis with their numbers, left of it or, near the plot's left edge, right of
// it.
void PaintYTicks(QPainter& painter, const PlotFrame& frame, const std::vector<Tick>& ticks,
                 AxesAt axes) {
  painter.setFont(SmallFont());
  const QFontMetricsF small(painter.font());
  const bool numbers_right = axes.x < 40;
  for (const Tick& tick : ticks) {
    const double y = frame.PixelY(tick.value);
    if (tick.value == 0 || y < 3 * kArrow) continue;
    painter.drawLine(QPointF(axes.x - 3, y), QPointF(axes.x + 3, y));
    const QString text = FromUtf8(tick.text);
    const double left = numbers_right ? axes.x + 5 : axes.x - 5 - small.horizontalAdvance(text);
    const double baseline = y + small.ascent() / 2 - 1;
    if (baseline - small.ascent() < 0 || baseline + small.descent() > frame.height) continue;
    painter.drawText(QPointF(left, baseline), text);
  }
}

// The axes' names at their arrows, and O at the origin when it is in view.
void PaintAxisNames(QPainter& painter, const PlotFrame& frame, AxesAt axes, const QFont& big_font,
                    const QString& x_name) {
  painter.setFont(big_font);
  const QFontMetricsF big(big_font);
  const QString y_name = FromUtf8(graph_text::kYAxis);
  const double w = frame.width;
  painter.drawText(QPointF(w - big.horizontalAdvance(x_name) - 2,
                           axes.y > big.height() + 8 ? axes.y - 8 : axes.y + 8 + big.ascent()),
                   x_name);
  painter.drawText(QPointF(axes.x + 8 + big.horizontalAdvance(y_name) < w
                               ? axes.x + 8
                               : axes.x - 8 - big.horizontalAdvance(y_name),
                           big.ascent() + 2),
                   y_name);
  const double origin_x = frame.PixelX(0);
  const double origin_y = frame.PixelY(0);
  if (origin_x >= 0 && origin_x <= w && origin_y >= 0 && origin_y <= frame.height) {
    painter.setFont(SmallFont());
    const QFontMetricsF small(painter.font());
    painter.drawText(
        QPointF(axes.x - small.horizontalAdvance("O") - 3, axes.y + small.ascent() + 2),
        QStringLiteral("O"));
  }
}

// The curves, each sampled in the plot's pixels; returns the samples drawn.
std::vector<Pixel> PaintCurves(QPainter& painter, const Graph& graph, const PlotFrame& frame,
                               const QPalette& palette) {
  painter.setBrush(Qt::NoBrush);
  std::vector<Pixel> drawn;
  for (const GraphCurve& curve : graph.curves) {
    QPen pen(CurveColour(graph.panel, curve.line, palette), curve.guide ? 1 : 2);
    if (curve.guide) pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const std::vector<Pixel>& piece : SampleCurve(curve, frame)) {
      painter.drawPolyline(Polyline(piece));
      drawn.insert(drawn.end(), piece.begin(), piece.end());
    }
  }
  return drawn;
}

// A label in its box, on a light ground; a label that had to stand off from its marker is tied to
// it by a thin line.
void PaintLabel(QPainter& painter, const QRectF& box, QPointF marker, const QString& text) {
  const QPointF nearest(std::clamp(marker.x(), box.left(), box.right()),
                        std::clamp(marker.y(), box.top(), box.bottom()));
  QLineF leader(nearest, marker);
  if (leader.length() > kMarkerRadius + kLeaderFrom) {
    leader.setLength(leader.length() - kMarkerRadius - 1);
    painter.setPen(QPen(kAxis, 1));
    painter.drawLine(leader);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 210));
  painter.drawRect(box);
  painter.setPen(kLabelText);
  painter.drawText(box.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop, text);
}

// The markers, then their labels where they overlap neither each other nor a marker, and where
// possible no curve.
void PaintMarkers(QPainter& painter, const Graph& graph, const PlotFrame& frame,
                  const std::vector<Pixel>& drawn, const QFont& big_font) {
  const std::vector<Marker> markers = Markers(graph);
  const QFontMetricsF big(big_font);
  std::vector<Pixel> at;
  std::vector<Pixel> sizes;
  std::vector<QString> texts;
  painter.setFont(big_font);
  for (const Marker& marker : markers) {
    at.push_back({frame.PixelX(marker.x), frame.PixelY(marker.y)});
    QStringList lines;
    for (const std::string& line : marker.lines) lines.append(FromUtf8(line));
    texts.push_back(lines.join(QLatin1Char('\n')));
    const QRectF bounds = big.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, texts.back());
    sizes.push_back({bounds.width() + 4, bounds.height() + 2});
  }
  for (std::size_t i = 0; i < at.size(); ++i) {
    // A hollow point is a ring of the marker's colour about the paper, which covers the curve.
    const bool hollow = markers[i].hollow;
    painter.setPen(QPen(hollow ? kMarker : kPaper, 1.5));
    painter.setBrush(hollow ? kPaper : kMarker);
    painter.drawEllipse(QPointF(at[i].x, at[i].y), kMarkerRadius, kMarkerRadius);
  }
  const std::vector<std::optional<Box>> boxes =
      PlaceLabels(at, sizes, kMarkerRadius + 1, frame.width, frame.height, drawn);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    PaintLabel(painter, QRectF(boxes[i]->x, boxes[i]->y, boxes[i]->width, boxes[i]->height),
               QPointF(at[i].x, at[i].y), texts[i]);
  }
}

// The pointer's coordinates in the plot's top-right corner, to the precision of a pixel.
void PaintReadout(QPainter& painter, const PlotFrame& frame, QPointF p) {
  const GraphView& view = frame.view;
  const QString text =
      QStringLiteral("X = %1，y = %2")
          .arg(FromUtf8(CoordinateText(frame.X(p.x()), 2 * view.hx / frame.width)),
               FromUtf8(CoordinateText(frame.Y(p.y()), 2 * view.hy / frame.height)));
  painter.setFont(SmallFont());
  const QFontMetricsF small(painter.font());
  const QRectF box(frame.width - small.horizontalAdvance(text) - 8, 0,
                   small.horizontalAdvance(text) + 8, small.height() + 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 230));
  painter.drawRect(box);
  painter.setPen(kAxis);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

void GraphWidget::PaintNote(QPainter& painter) const {
  const int note_height = NoteHeight();
  if (note_height == 0) return;
  const QRect note(kPadding, height() - note_height, width() - 2 * kPadding, note_height);
  painter.drawText(
      graph_->curves.empty() ? rect() : note,
      (graph_->curves.empty() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap,
      FromUtf8(graph_->note));
}

void GraphWidget::PaintPlot(QPainter& painter) const {
  const QRectF plot = PlotArea();
  const PlotFrame frame = Frame();
  painter.save();
  painter.translate(plot.topLeft());
  painter.setClipRect(QRectF(0, 0, frame.width, frame.height));
  const std::vector<Tick> x_ticks = Ticks(view_.XMin(), view_.XMax(), frame.width, kXTickSpacing);
  const std::vector<Tick> y_ticks = Ticks(view_.YMin(), view_.YMax(), frame.height, kYTickSpacing);
  PaintGrid(painter, frame, x_ticks, y_ticks);
  const AxesAt axes = PaintAxes(painter, frame);
  PaintXTicks(painter, frame, x_ticks, axes);
  PaintYTicks(painter, frame, y_ticks, axes);
  PaintAxisNames(painter, frame, axes, font(), FromUtf8(graph_->x_axis));
  const std::vector<Pixel> drawn = PaintCurves(painter, *graph_, frame, palette());
  PaintMarkers(painter, *graph_, frame, drawn, font());
  if (pointer_ && plot.contains(*pointer_))
    PaintReadout(painter, frame, *pointer_ - plot.topLeft());
  painter.restore();
}

void GraphWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), kPaper);
  painter.setPen(kLabelText);
  if (graph_ == nullptr) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, FromUtf8(Placeholder()));
    return;
  }
  PaintNote(painter);
  if (!PlotArea().isEmpty()) PaintPlot(painter);
  if (hasFocus()) PaintFocusFrame(painter);
}

void GraphWidget::PaintFocusFrame(QPainter& painter) const {
  // As FocusFrames draws it around the window's other controls: crisp, in the highlight colour.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal half = FocusFrames::kWidth / 2.0;
  painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), FocusFrames::kWidth,
                      Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

bool GraphWidget::SetView(const GraphView& view) {
  if (view == view_) return false;
  view_ = view;
  update();
  return true;
}

void GraphWidget::SayView(std::string_view did, Axes axes) const {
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
  if (SetView(Zoomed(view_, frame.X(p.x()), frame.Y(p.y()), factor))) {
    SayView(factor < 1 ? spoken::kGraphZoomedIn : spoken::kGraphZoomedOut, Axes::Both);
  }
}

void GraphWidget::Pan(double right, double up) {
  if (SetView(Panned(view_, right, up))) {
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
    SetView(Panned(drag_view_, -moved.x() / plot.width(), moved.y() / plot.height()));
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
