#pragma once
// Sprite: a rectangle of a texture page with a pivot, a pixels-per-unit
// scale and optional nine-slice borders.
//
// The rectangle is in page pixels with y down (as in the PNG); the pivot
// is a fraction of the sprite's size from its bottom-left corner; borders
// are in sprite pixels. Sprites are owned by a SpriteLibrary (or a test)
// and handed around as `const Sprite*`.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Texture;

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> page;
  Rect rect;                  ///< pixels on the page, y down
  Vec2 pivot{0.5f, 0.5f};     ///< fraction of the size, from bottom-left
  float pixelsPerUnit = 32;
  SpriteBorder border;

  /// Size in world units.
  Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  /// Texture coordinate of a point given as a fraction of the sprite from its bottom-left.
  Vec2 uvAt(float fx, float fy) const;

  /// A sprite that covers a whole texture.
  static Sprite whole(std::string name, std::shared_ptr<Texture> page, float pixelsPerUnit = 32);
};

}  // namespace eng
