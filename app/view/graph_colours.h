#pragma once
// The colours a graph is drawn in, taken from its widget's palette so that the graph follows the
// desktop's scheme: the paper is the palette's base (white in a light scheme, dark in a dark one),
// the ink its text colour, and the curves the panels' design colours made light or dark enough to
// read on that paper.

#include <QColor>
#include <QPalette>
#include <array>

#include "app/model/worked_steps.h"

namespace tamrix::view {

// The least contrast (WCAG 2) of a curve, a label or a tick's number with the paper, with room
// above 4.5 for the blend of a stroke's edges; and the least of the focus frame, a line rather than
// a text.
inline constexpr double kLeastTextContrast = 4.8;
inline constexpr double kLeastFrameContrast = 3.0;

struct GraphColours {
  QColor paper;  // the plot's ground, and the ground of the labels
  QColor grid;   // the light lines at the ticks
  QColor axis;   // the axes, their ticks and numbers, the leaders and the pointer's coordinates
  QColor ink;    // the markers, the axes' names and the labels' text
  QColor focus;  // the frame while the graph has the keyboard
  // The curves of the panels' equations in the colours of their headings, and a system's second
  // line in the navy of its Z column.
  std::array<QColor, kStepsPanelCount> curves;
  QColor second_line;
  // The curve of a panel's equation, line 0, or a system's second line, line 1.
  QColor Curve(StepsPanel panel, int line) const {
    return line == 1 ? second_line : curves[Index(panel)];
  }
};

GraphColours GraphColoursOf(const QPalette& palette);

// `colour` with its hue and saturation kept and its lightness moved away from `back`'s, as little
// as gives a contrast of at least `least` with it (towards `back`'s where only that can); white or
// black, whichever reads better on `back`, where no lightness does.
QColor LegibleOn(QColor colour, QColor back, double least);

}  // namespace tamrix::view
