#pragma once
// A tileset: the tiles a map's layers and tile objects draw from, either cut
// from one image on a grid or, in an image collection, one image per tile.
// Also carries per-tile data: properties, collision shapes and animations.
#include "engine/core/Math.h"
#include "engine/tmx/Object.h"
#include "engine/tmx/Property.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng::tmx {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

struct Image {
  std::string source;  // as written in the file, relative to that file
  std::string path;    // resolved: the path to open (inside the loader's root)
  int width = 0, height = 0;  // pixels; 0 when the file does not say
  std::optional<eng::Color> transparent;  // colour keyed out, if any
  bool empty() const { return source.empty(); }
};

/// Where a tile object's (x, y) lies on its tile image.
enum class ObjectAlignment { Unspecified, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct AnimationFrame {
  std::uint32_t tileId = 0;
  int durationMs = 0;
};

struct TileInfo {
  std::uint32_t id = 0;  // within its tileset
  std::string type;      // the tile's class (older files: type)
  float probability = 0;
  Properties properties;
  Image image;      // image collections only
  PixelRect rect;   // image collections: the part of `image` the tile shows
  std::vector<Object> collision;  // shapes in pixels, relative to the tile's top-left
  std::vector<AnimationFrame> animation;

  /// The rectangle collision shapes (rotation ignored), in tile pixels.
  std::vector<eng::Rect> collisionRects() const;
};

struct Tileset {
  std::uint32_t firstGid = 1;
  std::string name;
  std::string source;  // the external tileset file it was read from; "" when embedded
  std::string className;
  int tileWidth = 0, tileHeight = 0;
  int spacing = 0, margin = 0;
  int columns = 0;
  std::uint32_t tileCount = 0;
  int offsetX = 0, offsetY = 0;  // drawing offset of every tile, pixels (y down)
  ObjectAlignment objectAlignment = ObjectAlignment::Unspecified;
  Image image;  // empty for an image collection
  Properties properties;
  std::vector<TileInfo> tiles;  // only the tiles the file describes, sorted by id

  bool isCollection() const { return image.empty(); }
  /// The tile's extra data, or null when the file gives none.
  const TileInfo* tile(std::uint32_t id) const;
  /// True when `id` names a tile of this set.
  bool contains(std::uint32_t id) const;
  /// The tile's rectangle in the image it is cut from (its own image in a
  /// collection); empty when `id` is not a tile of this set.
  PixelRect sourceRect(std::uint32_t id) const;
  /// The image the tile is cut from; null when `id` is not a tile of this set.
  const Image* imageOf(std::uint32_t id) const;
};

}  // namespace eng::tmx
