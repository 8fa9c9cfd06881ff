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
  const bool fresh = shown.graph != graph_ || shown.build != build_;
  graph_ = shown.graph;
  build_ = shown.build;
  if (fresh) {
    view_ = graph_ != nullptr ? DefaultView(*graph_) : GraphView{};
    setAccessibleName(FromUtf8(graph_ != nullptr ? graph_->accessible_name : kNothingYet));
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

void GraphWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), kPaper);
  painter.setPen(kLabelText);
  if (graph_ == nullptr) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, FromUtf8(kNothingYet));
    return;
  }
  const int note_height = NoteHeight();
  if (note_height > 0) {
    const QRect note(kPadding, height() - note_height, width() - 2 * kPadding, note_height);
    painter.drawText(graph_->curves.empty() ? rect() : note,
                     (graph_->curves.empty() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                         Qt::TextWordWrap,
                     FromUtf8(graph_->note));
  }
  const QRectF plot = PlotArea();
  if (plot.isEmpty()) return;
  const PlotFrame frame = Frame();
  const double w = frame.width;
  const double h = frame.height;

  painter.save();
  painter.translate(plot.topLeft());
  painter.setClipRect(QRectF(0, 0, w, h));

  const std::vector<Tick> x_ticks = Ticks(view_.XMin(), view_.XMax(), w, kXTickSpacing);
  const std::vector<Tick> y_ticks = Ticks(view_.YMin(), view_.YMax(), h, kYTickSpacing);
  painter.setPen(QPen(kGrid, 1));
  for (const Tick& tick : x_ticks) {
    const double x = frame.PixelX(tick.value);
    painter.drawLine(QPointF(x, 0), QPointF(x, h));
  }
  for (const Tick& tick : y_ticks) {
    const double y = frame.PixelY(tick.value);
    painter.drawLine(QPointF(0, y), QPointF(w, y));
  }

  // The axes where the origin's lines are, held at the plot's edge when they are out of view.
  const double axis_y = std::clamp(frame.PixelY(0), 0.0, h - 1);
  const double axis_x = std::clamp(frame.PixelX(0), 0.0, w - 1);
  painter.setPen(QPen(kAxis, 1));
  painter.setBrush(kAxis);
  painter.drawLine(QPointF(0, axis_y), QPointF(w, axis_y));
  painter.drawLine(QPointF(axis_x, 0), QPointF(axis_x, h));
  painter.drawPolygon(QPolygonF({QPointF(w, axis_y), QPointF(w - kArrow, axis_y - kArrow / 2),
                                 QPointF(w - kArrow, axis_y + kArrow / 2)}));
  painter.drawPolygon(QPolygonF({QPointF(axis_x, 0), QPointF(axis_x - kArrow / 2, kArrow),
                                 QPointF(axis_x + kArrow / 2, kArrow)}));
  painter.setFont(SmallFont());
  const QFontMetricsF small(painter.font());
  const bool numbers_above = axis_y > h - small.height() - 4;
  for (const Tick& tick : x_ticks) {
    const double x = frame.PixelX(tick.value);
    if (tick.value == 0 || x > w - 3 * kArrow) continue;
    painter.drawLine(QPointF(x, axis_y - 3), QPointF(x, axis_y + 3));
    const QString text = FromUtf8(tick.text);
    const double top = numbers_above ? axis_y - 4 - small.height() : axis_y + 4;
    const double left = x - small.horizontalAdvance(text) / 2;
    if (left < 0 || left + small.horizontalAdvance(text) > w) continue;
    painter.drawText(QPointF(left, top + small.ascent()), text);
  }
  const bool numbers_right = axis_x < 40;
  for (const Tick& tick : y_ticks) {
    const double y = frame.PixelY(tick.value);
    if (tick.value == 0 || y < 3 * kArrow) continue;
    painter.drawLine(QPointF(axis_x - 3, y), QPointF(axis_x + 3, y));
    const QString text = FromUtf8(tick.text);
    const double left = numbers_right ? axis_x + 5 : axis_x - 5 - small.horizontalAdvance(text);
    const double baseline = y + small.ascent() / 2 - 1;
    if (baseline - small.ascent() < 0 || baseline + small.descent() > h) continue;
    painter.drawText(QPointF(left, baseline), text);
  }
  painter.setFont(font());
  const QFontMetricsF big(painter.font());
  const QString x_name = FromUtf8(graph_text::kXAxis);
  const QString y_name = FromUtf8(graph_text::kYAxis);
  painter.drawText(QPointF(w - big.horizontalAdvance(x_name) - 2,
                           axis_y > big.height() + 8 ? axis_y - 8 : axis_y + 8 + big.ascent()),
                   x_name);
  painter.drawText(QPointF(axis_x + 8 + big.horizontalAdvance(y_name) < w
                               ? axis_x + 8
                               : axis_x - 8 - big.horizontalAdvance(y_name),
                           big.ascent() + 2),
                   y_name);
  if (frame.PixelX(0) >= 0 && frame.PixelX(0) <= w && frame.PixelY(0) >= 0 &&
      frame.PixelY(0) <= h) {
    painter.setFont(SmallFont());
    painter.drawText(
        QPointF(axis_x - small.horizontalAdvance("O") - 3, axis_y + small.ascent() + 2),
        QStringLiteral("O"));
  }

  painter.setBrush(Qt::NoBrush);
  std::vector<Pixel> drawn;
  for (const GraphCurve& curve : graph_->curves) {
    QPen pen(CurveColour(graph_->panel, curve.line, palette()), curve.guide ? 1 : 2);
    if (curve.guide) pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const std::vector<Pixel>& piece : SampleCurve(curve, frame)) {
      painter.drawPolyline(Polyline(piece));
      drawn.insert(drawn.end(), piece.begin(), piece.end());
    }
  }

  // The markers, then their labels where they overlap neither each other nor a marker.
  const std::vector<Marker> markers = Markers(*graph_);
  std::vector<Pixel> at;
  std::vector<Pixel> sizes;
  std::vector<QString> texts;
  painter.setFont(font());
  for (const Marker& marker : markers) {
    at.push_back({frame.PixelX(marker.x), frame.PixelY(marker.y)});
    QStringList lines;
    for (const std::string& line : marker.lines) lines.append(FromUtf8(line));
    texts.push_back(lines.join(QLatin1Char('\n')));
    const QRectF bounds = big.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, texts.back());
    sizes.push_back({bounds.width() + 4, bounds.height() + 2});
  }
  painter.setPen(QPen(kPaper, 1.5));
  painter.setBrush(kMarker);
  for (const Pixel& p : at) painter.drawEllipse(QPointF(p.x, p.y), kMarkerRadius, kMarkerRadius);
  const std::vector<std::optional<Box>> boxes =
      PlaceLabels(at, sizes, kMarkerRadius + 1, w, h, drawn);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    const QRectF box(boxes[i]->x, boxes[i]->y, boxes[i]->width, boxes[i]->height);
    // A label that had to stand off from its marker is tied to it by a thin line.
    const QPointF marker(at[i].x, at[i].y);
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
    painter.drawText(box.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop, texts[i]);
  }

  if (pointer_ && plot.contains(*pointer_)) {
    const QPointF p = *pointer_ - plot.topLeft();
    const QString text = QStringLiteral("X = %1，y = %2")
                             .arg(FromUtf8(CoordinateText(frame.X(p.x()), 2 * view_.hx / w)),
                                  FromUtf8(CoordinateText(frame.Y(p.y()), 2 * view_.hy / h)));
    painter.setFont(SmallFont());
    const QRectF box(w - small.horizontalAdvance(text) - 8, 0, small.horizontalAdvance(text) + 8,
                     small.height() + 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setPen(kAxis);
    painter.drawText(box, Qt::AlignCenter, text);
  }
  painter.restore();
}

void GraphWidget::SetView(const GraphView& view) {
  if (view == view_) return;
  view_ = view;
  update();
}

void GraphWidget::ZoomAbout(QPointF at, double factor) {
  const QRectF plot = PlotArea();
  if (plot.isEmpty()) return;
  const PlotFrame frame = Frame();
  const QPointF p = at - plot.topLeft();
  SetView(Zoomed(view_, frame.X(p.x()), frame.Y(p.y()), factor));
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
  if (event->button() == Qt::LeftButton) drag_from_.reset();
  QWidget::mouseReleaseEvent(event);
}

void GraphWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (graph_ != nullptr) SetView(DefaultView(*graph_));
  event->accept();
}

void GraphWidget::keyPressEvent(QKeyEvent* event) {
  const QPointF centre = PlotArea().center();
  switch (event->key()) {
    case Qt::Key_Home:
      if (graph_ != nullptr) SetView(DefaultView(*graph_));
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomAbout(centre, kZoomStep);
      break;
    case Qt::Key_Minus:
      ZoomAbout(centre, 1 / kZoomStep);
      break;
    case Qt::Key_Left:
      SetView(Panned(view_, -kPanStep, 0));
      break;
    case Qt::Key_Right:
      SetView(Panned(view_, kPanStep, 0));
      break;
    case Qt::Key_Up:
      SetView(Panned(view_, 0, kPanStep));
      break;
    case Qt::Key_Down:
      SetView(Panned(view_, 0, -kPanStep));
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
