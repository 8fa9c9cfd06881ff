#pragma once
// Where the window 解题过程 opens: beside the main window, never over it, wherever the screen has
// room for both; on a screen too small for that, clear of the panel just solved.

#include <QRect>
#include <QSize>

namespace tamrix::view {

struct Placement {
  QRect frame;           // the window's frame, in the screen's coordinates
  bool stacked = false;  // too narrow for the graph beside the steps: the graph goes under them
};

// The frame of a window that would be `wide` side by side (steps and graph) and `tall` stacked
// (the graph under the steps), and can be no narrower than `narrowest` nor lower than `lowest`,
// on the `screen` (its available geometry) beside the `owner`'s frame: on the side with more room,
// as wide as that room allows up to `wide`, stacked where that is less than `wide`. Where neither
// side has `narrowest`, the frame keeps `keep` (the panel just solved, in the screen's
// coordinates) uncovered: beside it, else below or above it, on the side with more room.
Placement PlaceBeside(const QRect& screen, const QRect& owner, const QRect& keep, QSize wide,
                      int tall, QSize narrowest);

}  // namespace tamrix::view
