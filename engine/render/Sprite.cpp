/*
 * Maps points of a sprite to texture coordinates, turning fractions measured upward into page rows
 * counted downward.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace eng {

Vec2 Sprite::uvAt(float fx, float fy) const {
  const float w = page ? static_cast<float>(page->width()) : 1.f;
  const float h = page ? static_cast<float>(page->height()) : 1.f;
  if (w <= 0 || h <= 0) return {fx, 1 - fy};
  // With rect.y 32, rect.h 16 and a page 64 high, fy 0 gives 48 / 64 = 0.75.
  return {(rect.x + fx * rect.w) / w, (rect.y + (1 - fy) * rect.h) / h};
}

Sprite Sprite::whole(std::string name, std::shared_ptr<Texture> page, float pixelsPerUnit) {
  Sprite s;
  s.name = std::move(name);
  s.rect = {0, 0, static_cast<float>(page->width()), static_cast<float>(page->height())};
  s.pixelsPerUnit = pixelsPerUnit;
  s.page = std::move(page);
  return s;
}

}  // namespace eng
