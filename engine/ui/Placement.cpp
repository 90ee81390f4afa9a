/*
 * Maps screen points back to local units and local rectangles to screen pixels.
 */
#include "engine/ui/Placement.h"

#include <algorithm>

namespace eng {

bool Placement::toLocal(Vec2 screen, Vec2& local) const {
  if (scale.x == 0 || scale.y == 0) return false;
  local = {(screen.x - origin.x) / scale.x, (screen.y - origin.y) / scale.y};
  return true;
}

Rect Placement::screenRect() const {
  const Vec2 a = toScreen({rect.x, rect.y}), b = toScreen({rect.x + rect.w, rect.y + rect.h});
  // A negative scale.y swaps the corners vertically; min and max keep the height from going
  // negative.
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

}  // namespace eng
