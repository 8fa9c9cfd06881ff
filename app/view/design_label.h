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

  // For an exponent raised over the right half of `base` (the "X" of X² and X³): its digit is drawn
  // higher where it would otherwise meet the top of the base's letter, as far as its own box
  // allows. The fonts' em boxes overlap there by design, and in some faces and at some scales the
  // ink did.
  void KeepClearOf(const QLabel* base);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // How far the text is drawn above where the em box puts it, in pixels.
  qreal Lift(qreal baseline) const;

  const QLabel* base_ = nullptr;
};

}  // namespace tamrix::view
