#pragma once
// The graph of a panel's last solve, drawn with QPainter: a light grid, the axes with arrows,
// their names and ticks, the curves in the panel's design colour (guides such as asymptotes
// dashed), the marked points with their exact labels (a point the curve does not reach hollow),
// the sentence under the graph, the pointer's coordinates in the top-right corner, and the focus
// frame while the graph has the keyboard. An inequality's 解集 is a number line: the axis, the
// bars of the 解集 above it, each bound a filled (included) or hollow circle with its value; under
// a curve, the X axis shaded where the inequality holds and the curve drawn thicker over it. The
// wheel zooms about the pointer and dragging pans; a double click or Home restores the view; + and
// − zoom and the arrow keys pan from the keyboard. The accessible name and description say what the
// graph shows in words, and each new view is said in a short sentence ("放大，x 从 −2 到 6，y 从 −1
// 到 3").
//
// The graph is built only when it is to be seen (or asked for): the widget asks its source when it
// is shown or refreshed, and says 正在生成… while the source builds it apart. A page without a
// plot (before the first solve, while it is built apart, a system in three unknowns, a number
// beyond the range of a double) shows only its sentence, in a strip as high as it needs.
//
// Every label is placed clear of the ticks' numbers, the axes' names, the corner kept for the
// pointer's coordinates and every other label; one that finds no such place is left out, its point
// still marked and named in the description. The colours come from the palette (app/view/
// graph_colours.h).

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/model/graph.h"
#include "app/model/graph_view.h"

class QPainter;

namespace tamrix::view {

struct GraphColours;

class GraphWidget : public QWidget {
  Q_OBJECT

 public:
  using Source = std::function<GraphBook::Shown()>;
  GraphWidget(Source source, QWidget* parent);

  // Asks the source for the graph of the last solve (building it if needs be) when the widget is
  // visible or `always`; a graph of a new solve is shown in its default view.
  void Refresh(bool always = false);

  // The graph shown, or nothing before the panel's first solve and while it is being built.
  const Graph* Shown() const { return graph_; }
  // Whether the graph is being built apart, the widget saying 正在生成….
  bool Building() const { return building_; }
  const GraphView& View() const { return view_; }
  // The area the curves are drawn in, in the widget's coordinates; empty when there is no plot.
  QRectF PlotArea() const;
  // Where a point of the plane is drawn, in the widget's coordinates.
  QPointF PixelOf(double x, double y) const;

  // Whether a plot is drawn: a graph with a curve is shown.
  bool HasPlot() const;

  // What the plot writes, in the widget's coordinates: the ticks' numbers and the axes' names, the
  // corner kept for the pointer's coordinates and the labels placed (of points and of lines);
  // nothing without a plot.
  struct Text {
    QString text;
    QRectF box;
  };
  struct TextBoxes {
    std::vector<Text> fixed;
    QRectF readout;
    std::vector<Text> labels;
  };
  TextBoxes Texts() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 signals:
  // The graph shown has come to have a plot, or no longer has one.
  void PlotChanged(bool has_plot);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // What the widget says without a graph: before the first solve, or while it is being built.
  std::string_view Placeholder() const;
  PlotFrame Frame() const;
  // The sentence under the plot, or alone without one ("按下本题的求解按钮后……" before the first
  // solve), and its height at the given width of the widget.
  QString NoteText() const;
  int NoteHeight(int width) const;
  void PaintNote(QPainter& painter) const;
  // The grid, the axes, the curves, the marked points, the labels and the pointer's coordinates.
  void PaintPlot(QPainter& painter, const GraphColours& colours) const;
  // Two pixels of the focus colour along the widget's edge while it has the keyboard.
  void PaintFocusFrame(QPainter& painter, QColor colour) const;
  // Whether the graph is a number line, which zooms and pans horizontally only.
  bool NumberLine() const;
  // Shows `view`; false when it is the view shown.
  bool SetView(const GraphView& view);
  void ZoomAbout(QPointF at, double factor);
  // Pans by the given shares of the view, right and up.
  void Pan(double right, double up);
  // The graph's default view.
  void Restore();
  // Has a screen reader say what was done to the view (`did`) and the new span of `axes`.
  enum class Axes { X, Y, Both };
  void SayView(std::string_view did, Axes axes) const;

  Source source_;
  const Graph* graph_ = nullptr;
  unsigned long build_ = 0;
  bool building_ = false;
  // Whether the graph last shown had a plot, as PlotChanged last said.
  bool plotted_ = false;
  GraphView view_;
  std::optional<QPointF> pointer_;
  std::optional<QPointF> drag_from_;
  GraphView drag_view_;
};

}  // namespace tamrix::view
