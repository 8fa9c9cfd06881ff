#pragma once
// The design's fonts and colours as Qt values.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "app/view/design_table.h"

class QPalette;

namespace tamrix::view {

// The model's texts are UTF-8; Qt's are UTF-16.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToUtf8(const QString& text) {
  return text.toUtf8().toStdString();
}

// 宋体 by its names, then the Debian fonts that stand in for it: Noto Serif CJK SC, a Song face
// with the mainland glyph forms and punctuation and a true bold weight, and AR PL UMing CN where
// that is not installed.
const QStringList& SongFamilies();

// 宋体 at the given size; bold is weight 700.
QFont SongFont(double points, bool bold);

// A fixed design colour &H00BBGGRR&, or the system colour &H8000000B& from the palette. The system
// colour 11, the border of an inactive window, maps to the background of an inactive window: Qt's
// palette has no border roles, and desktop schemes give the two the same grey.
QColor ColourOf(DesignColour colour, const QPalette& palette);

// The colour of a text drawn in `fore` on `back`. On a system background it is the system's text
// colour for that background, whatever the design says, so that the pair follows the user's scheme
// together (a dark scheme's light text on its dark grey); on a fixed background it is `fore`, or
// the design's black where the design gives none, so that the pair stays fixed together.
QColor TextColourOn(DesignColour back, DesignColour fore, const QPalette& palette);

// The contrast ratio of two colours (WCAG 2), from 1 (the same) to 21 (black on white).
double ContrastRatio(QColor a, QColor b);

// `text` taken towards `back` as far as a contrast of 4.5 with it allows: a greyed text that still
// reads. `text` itself where it has no more contrast than that.
QColor Greyed(QColor text, QColor back);

// The colours of the design's surface, its light grey with black text, as a palette that leaves
// every other role to the system.
QPalette DesignSurfacePalette();

}  // namespace tamrix::view
