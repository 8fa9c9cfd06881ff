#include "app/view/design_look.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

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

double ContrastRatio(QColor a, QColor b) {
  const auto luminance = [](QColor c) {
    const auto linear = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Greyed(QColor text, QColor back) {
  // Some room above 4.5, for the blend of a stroke's edges and for rounding to whole channels.
  constexpr double kLeast = 4.8;
  QColor greyed = text;
  for (int step = 1; step <= 10; ++step) {
    const double t = step / 20.0;  // at most half way
    const QColor blend = QColor::fromRgbF(text.redF() + (back.redF() - text.redF()) * t,
                                          text.greenF() + (back.greenF() - text.greenF()) * t,
                                          text.blueF() + (back.blueF() - text.blueF()) * t);
    if (ContrastRatio(blend, back) < kLeast) break;
    greyed = blend;
  }
  return greyed;
}

QPalette DesignSurfacePalette() {
  QPalette surface;
  surface.setColor(QPalette::Window, ColourOf(kDesignSurface, surface));
  surface.setColor(QPalette::WindowText, ColourOf(kDesignText, surface));
  return surface;
}

}  // namespace tamrix::view
