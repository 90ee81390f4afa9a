/*
 * Answers questions about tiles by id, by arithmetic for a grid tileset and from the per-tile
 * records for an image collection.
 */
#include "engine/tmx/Tileset.h"

#include <algorithm>

namespace eng::tmx {

std::vector<eng::Rect> TileInfo::collisionRects() const {
  std::vector<eng::Rect> rects;
  for (const Object& o : collision)
    if (o.shape == ObjectShape::Rectangle && !o.isTile()) rects.push_back({o.x, o.y, o.width, o.height});
  return rects;
}

const TileInfo* Tileset::tile(std::uint32_t id) const {
  // The binary search needs `tiles` sorted by id; readBody sorts them.
  const auto it = std::lower_bound(tiles.begin(), tiles.end(), id,
                                   [](const TileInfo& t, std::uint32_t v) { return t.id < v; });
  return it != tiles.end() && it->id == id ? &*it : nullptr;
}

bool Tileset::contains(std::uint32_t id) const {
  // Collection ids may have gaps, so tileCount says nothing about a single id; the tile needs a
  // record with an image.
  if (!isCollection()) return id < tileCount;
  const TileInfo* t = tile(id);
  return t && !t->image.empty();
}

PixelRect Tileset::sourceRect(std::uint32_t id) const {
  if (isCollection()) {
    const TileInfo* t = tile(id);
    return t ? t->rect : PixelRect{};
  }
  // The loader checked that every tile of the set lies inside int range.
  if (columns <= 0 || !contains(id)) return {};
  // With 4 columns, 16-pixel tiles, spacing 1 and margin 2, id 5 is column 1, row 1, at (19, 19).
  const auto col = static_cast<int>(id % static_cast<std::uint32_t>(columns));
  const auto row = static_cast<int>(id / static_cast<std::uint32_t>(columns));
  return {margin + col * (tileWidth + spacing), margin + row * (tileHeight + spacing), tileWidth, tileHeight};
}

const Image* Tileset::imageOf(std::uint32_t id) const {
  if (!contains(id)) return nullptr;
  // contains() has already shown that the record exists, so tile(id) is not null here.
  return isCollection() ? &tile(id)->image : &image;
}

}  // namespace eng::tmx
