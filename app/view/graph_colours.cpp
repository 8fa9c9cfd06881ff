#include "app/view/graph_colours.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/model/panel_table.h"
#include "app/view/design_look.h"
#include "app/view/design_table.h"

namespace tamrix::view {
namespace {

// The share of the ink in the grid's lines, the rest the paper's.
constexpr double kGridInk = 0.1;
// The step of lightness by which a colour is made legible.
constexpr double kLightnessStep = 0.01;

QColor Mixed(QColor ink, QColor paper, double share) {
  return QColor::fromRgbF(paper.redF() + (ink.redF() - paper.redF()) * share,
                          paper.greenF() + (ink.greenF() - paper.greenF()) * share,
                          paper.blueF() + (ink.blueF() - paper.blueF()) * share);
}

// The first lightness from the colour's own towards `towards` (0 or 1) that reads on `back`.
std::optional<QColor> LightnessTowards(QColor colour, QColor back, double least, double towards) {
  const double hue = std::max(colour.hslHueF(), 0.0f);
  const double saturation = colour.hslSaturationF();
  const double from = colour.lightnessF();
  const double step = towards > from ? kLightnessStep : -kLightnessStep;
  for (double l = from; towards > from ? l <= towards : l >= towards; l += step) {
    const QColor tried = QColor::fromHslF(hue, saturation, std::clamp(l, 0.0, 1.0));
    // To whole channels, as the screen shows it.
    if (ContrastRatio(tried, back) >= least) return QColor(tried.rgb());
  }
  return std::nullopt;
}

QColor Design(std::string_view control, const QPalette& palette) {
  return ColourOf(Control(control).fore_colour, palette);
}

}  // namespace

QColor LegibleOn(QColor colour, QColor back, double least) {
  if (ContrastRatio(colour, back) >= least) return colour;
  // Lighter on a dark ground, darker on a light one; the other way only where that fails.
  const bool dark_ground = ContrastRatio(back, Qt::white) > ContrastRatio(back, Qt::black);
  const double first = dark_ground ? 1.0 : 0.0;
  if (const auto legible = LightnessTowards(colour, back, least, first)) return *legible;
  if (const auto legible = LightnessTowards(colour, back, least, 1.0 - first)) return *legible;
  return dark_ground ? QColor(Qt::white) : QColor(Qt::black);
}

GraphColours GraphColoursOf(const QPalette& palette) {
  static constexpr std::string_view kHeadings[] = {"Label1(0)", "Label1(1)", "Label1(2)",
                                                   "Label1(3)"};
  GraphColours colours;
  colours.paper = palette.color(QPalette::Base);
  colours.ink = LegibleOn(palette.color(QPalette::Text), colours.paper, kLeastTextContrast);
  colours.axis = Greyed(colours.ink, colours.paper);
  colours.grid = Mixed(colours.ink, colours.paper, kGridInk);
  colours.focus = LegibleOn(palette.color(QPalette::Active, QPalette::Highlight), colours.paper,
                            kLeastFrameContrast);
  for (const PanelControls& controls : kPanels) {
    colours.curves[Index(controls.id)] = LegibleOn(Design(kHeadings[Index(controls.id)], palette),
                                                   colours.paper, kLeastTextContrast);
  }
  colours.second_line = LegibleOn(Design("Label3(1)", palette), colours.paper, kLeastTextContrast);
  return colours;
}

}  // namespace tamrix::view
