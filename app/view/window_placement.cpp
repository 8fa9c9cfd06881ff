#include "app/view/window_placement.h"

#include <algorithm>

namespace tamrix::view {
namespace {

// The room on either side of the span [left, right] within [first, last], in pixels.
struct Rooms {
  int before;
  int after;
};
Rooms RoomsBeside(int first, int last, int left, int right) {
  return {std::max(0, left - first), std::max(0, last - right)};
}

// A frame `width` wide beside [left, right]: after it where the room there is the larger, else
// before it, at most `width` wide; `top` kept within the screen for the frame's height.
QRect Beside(const QRect& screen, int left, int right, int width, int height, int top) {
  const Rooms rooms = RoomsBeside(screen.left(), screen.right(), left, right);
  const bool after = rooms.after >= rooms.before;
  const int room = after ? rooms.after : rooms.before;
  const int w = std::min(width, room);
  const int h = std::min(height, screen.height());
  const int x = after ? right + 1 : left - w;
  const int y = std::clamp(top, screen.top(), screen.bottom() - h + 1);
  return {x, y, w, h};
}

}  // namespace

Placement PlaceBeside(const QRect& screen, const QRect& owner, const QRect& keep, QSize wide,
                      int tall, QSize narrowest) {
  const Rooms sides = RoomsBeside(screen.left(), screen.right(), owner.left(), owner.right());
  const int side_room = std::max(sides.before, sides.after);
  if (side_room >= narrowest.width()) {
    const bool stacked = side_room < wide.width();
    const int height = stacked ? tall : wide.height();
    return {Beside(screen, owner.left(), owner.right(), wide.width(), height, owner.top()),
            stacked};
  }
  // No room beside the main window: beside the panel just solved, or below or above it.
  const Rooms across = RoomsBeside(screen.left(), screen.right(), keep.left(), keep.right());
  if (std::max(across.before, across.after) >= narrowest.width()) {
    return {Beside(screen, keep.left(), keep.right(), wide.width(), tall, screen.top()), true};
  }
  const Rooms down = RoomsBeside(screen.top(), screen.bottom(), keep.top(), keep.bottom());
  const bool below = down.after >= down.before;
  const int room = std::max(narrowest.height(), below ? down.after : down.before);
  const int height = std::min({room, tall, screen.height()});
  const int width = std::min(wide.width(), screen.width());
  const int y = below ? std::min(keep.bottom() + 1, screen.bottom() - height + 1)
                      : std::max(screen.top(), keep.top() - height);
  const int x = std::clamp(keep.left(), screen.left(), screen.right() - width + 1);
  return {{x, y, width, height}, width < wide.width()};
}

}  // namespace tamrix::view
