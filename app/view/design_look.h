#pragma once
// The design's fonts and colours as Qt values.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>

#include "app/view/design_table.h"

class QPalette;

namespace tamrix::view {

// The model's texts are UTF-8; Qt's are UTF-16.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// 宋体 by its names, then the Debian fonts that stand in for it: Noto Serif CJK SC, a Song face
// with the mainland glyph forms and punctuation and a true bold weight, and AR PL UMing CN where
// that is not installed.
const QStringList& SongFamilies();

// 宋体 at the given size; bold is weight 700.
QFont SongFont(double points, bool bold);

// A fixed design colour &H00BBGGRR&, or the system colour &H8000000B& from the palette. The system
// colour 11, the border of an inactive window, maps to the background of an inactive window: Qt's
// palette has no border roles, and the two are the same grey in the classic scheme.
QColor ColourOf(DesignColour colour, const QPalette& palette);

}  // namespace tamrix::view
