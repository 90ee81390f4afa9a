#pragma once
// A tile map as read from a TMX file: plain data (tilesets, the layer tree,
// properties) plus the look-ups a level builder needs: layers by name, a
// cell's tile with its source rectangle and flips, and an object layer's
// objects as rectangles in level units.
//
// Level units: one unit per tile, x to the right, y downward from the map's
// top edge (tile row 0), as the editor stores positions.
#include "engine/core/Math.h"
#include "engine/tmx/Layer.h"
#include "engine/tmx/Property.h"
#include "engine/tmx/Tileset.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::tmx {

enum class RenderOrder { RightDown, RightUp, LeftDown, LeftUp };

/// A resolved tile: which tileset, which of its tiles, where in which image,
/// and how it is flipped. Points into the map; valid while the map lives
/// unchanged.
struct TileRef {
  const Tileset* tileset = nullptr;  // null for an empty cell
  const TileInfo* info = nullptr;    // per-tile data, null when the tileset has none for it
  const Image* image = nullptr;      // the image `source` is cut from
  std::uint32_t gid = 0;             // without the flip bits
  std::uint32_t tileId = 0;          // within the tileset
  PixelRect source;
  bool flipHorizontal = false, flipVertical = false, flipDiagonal = false;

  bool empty() const { return tileset == nullptr; }
};

/// An object of an object layer, with its rectangle in level units. `rect`
/// is the top-left corner and size whatever the object's kind: a tile
/// object's anchor (its bottom edge by default) is converted. Rotation is
/// not applied. The layer's offsets (and its groups') are included.
struct LevelObject {
  const Object* object = nullptr;
  eng::Rect rect;
  const Properties* tileProperties = nullptr;  // a tile object's tile's properties, else null

  /// The object's property text; for a tile object the tile's own property
  /// when the object does not override it; "" when missing.
  std::string property(std::string_view name) const;
};

struct Map {
  std::string file;  // the path (or virtual name) it was read from
  RenderOrder renderOrder = RenderOrder::RightDown;
  /// Size in tiles. For an infinite map: the bounding box of every tile
  /// layer's chunks, whose top-left tile is (originX, originY).
  int width = 0, height = 0;
  int originX = 0, originY = 0;
  int tileWidth = 0, tileHeight = 0;  // pixels
  bool infinite = false;
  std::string className;
  std::optional<eng::Color> backgroundColor;
  Properties properties;
  std::vector<Tileset> tilesets;  // ascending firstGid
  std::vector<Layer> layers;      // top-level layers in drawing order

  /// The first layer of any kind with this name, searching groups depth-first.
  const Layer* findLayer(std::string_view name) const;
  /// The first object layer with this name, searching groups; null when none.
  const Layer* objectLayer(std::string_view name) const;
  /// Every layer, groups before their children, in drawing order.
  void forEachLayer(const std::function<void(const Layer&)>& visit) const;
  /// The tile layers in drawing order (inside groups too).
  std::vector<const Layer*> tileLayers() const;

  /// The objects of the named object layer in level units; empty when the
  /// map has no such layer.
  std::vector<LevelObject> levelObjects(std::string_view layerName) const;
  /// One object of `layer` in level units (see LevelObject).
  LevelObject levelObject(const Layer& layer, const Object& object) const;

  /// Resolves a raw gid (flip bits allowed); empty for 0 or an unknown tile.
  TileRef resolve(std::uint32_t rawGid) const;
  /// The tile at (x, y) of a tile layer, counted from its grid's first cell.
  TileRef cell(const Layer& layer, int x, int y) const { return resolve(layer.tiles.at(x, y)); }
  /// The tileset holding this gid (flip bits allowed), or null.
  const Tileset* tilesetFor(std::uint32_t rawGid) const;

  /// The map property's text, "" when missing.
  std::string property(std::string_view name) const { return properties.text(name); }
};

}  // namespace eng::tmx
