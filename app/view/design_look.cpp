#include "app/view/design_look.h"

#include <QPalette>

namespace tamrix::view {

const QStringList& SongFamilies() {
  static const QStringList families = {
      QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Liberation Serif"),
      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")};
  return families;
}

QFont SongFont(double points, bool bold) {
  QFont font;
  font.setFamilies(SongFamilies());
  font.setPointSizeF(points);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

QColor ColourOf(DesignColour colour, const QPalette& palette) {
  if (colour == kSystemInactiveBorder) return palette.color(QPalette::Inactive, QPalette::Window);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QColor TextColourOn(DesignColour back, DesignColour fore, const QPalette& palette) {
  if (back == kSystemInactiveBorder) return palette.color(QPalette::Inactive, QPalette::WindowText);
  return ColourOf(fore == kDefaultColour ? kDesignText : fore, palette);
}

QPalette DesignSurfacePalette() {
  QPalette surface;
  surface.setColor(QPalette::Window, ColourOf(kDesignSurface, surface));
  surface.setColor(QPalette::WindowText, ColourOf(kDesignText, surface));
  return surface;
}

}  // namespace tamrix::view
