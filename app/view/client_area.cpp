#include "app/view/client_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QString>

#include "app/view/design_look.h"
#include "app/view/design_table.h"

namespace tamrix::view {

ClientArea::ClientArea(const FrmMain& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName("ClientArea");
  // The labels, the braces and printed lines keep the design's colours on the design's surface in
  // every desktop scheme.
  setAutoFillBackground(true);
  setPalette(DesignSurfacePalette());
  for (const LineDesign& design : kLines) {
    auto* line = new DesignLine(
        QLine(Pixels(design.x1), Pixels(design.y1), Pixels(design.x2), Pixels(design.y2)), this);
    line->setObjectName(FromUtf8(design.name));
    lines_.push_back(line);
  }
}

int ClientArea::PrintedLineTop(std::size_t index) const {
  return static_cast<int>(index) * fontMetrics().height();
}

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  for (const DesignLine* line : lines_) painter.drawLine(line->Line());

  // The painter's background mode is transparent, so printed text covers only its own glyphs.
  painter.setFont(font());
  const int ascent = fontMetrics().ascent();
  const std::vector<std::string>& printed = model_.PrintedLines();
  for (std::size_t i = 0; i < printed.size(); ++i) {
    painter.drawText(0, PrintedLineTop(i) + ascent, FromUtf8(printed[i]));
  }
}

}  // namespace tamrix::view
