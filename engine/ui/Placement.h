#pragma once
// Placement: where an interface rectangle sits on the screen.
//
// `rect` is the rectangle in the element's own units (canvas units, y up,
// relative to its pivot); `origin` and `scale` map those units to screen
// pixels (y down, so scale.y is negative). Children are laid out inside
// their parent's `rect` and mapped through their parent's placement.
#include "engine/core/Math.h"

namespace eng {

struct Placement {
  Vec2 origin;
  Vec2 scale{1, -1};
  Rect rect;

  Vec2 toScreen(Vec2 local) const { return {origin.x + scale.x * local.x, origin.y + scale.y * local.y}; }
  /// False when the placement is collapsed (zero scale).
  bool toLocal(Vec2 screen, Vec2& local) const;
  /// The rectangle in screen pixels, y down (x, y is the top-left corner).
  Rect screenRect() const;
};

}  // namespace eng
