#pragma once
// A label of the design: one line of plain text on a transparent background, with the top of the
// font's em box at the top of the label, where 宋体 puts it. A font whose line is taller than its
// em box (Noto Serif CJK sets a quarter of an em of space above the ideographs) would otherwise
// push the text down and out of a label that the design made as tall as the text.

#include <QFont>
#include <QLabel>
#include <QString>

namespace tamrix::view {

// The distance from the top of the font's em box to its baseline, in pixels on a device of the
// given logical resolution: the typographic ascender of the face that draws the font's ideographs,
// or the font's ascent where that face has none.
qreal EmBoxAscent(const QFont& font, int logical_dpi);

class DesignLabel : public QLabel {
  Q_OBJECT

 public:
  DesignLabel(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tamrix::view
