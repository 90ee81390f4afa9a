#pragma once
// A map layer: a tile grid, an object layer, an image layer or a group of
// further layers. One struct for all four kinds keeps the tree simple to
// walk; the members that do not belong to a layer's kind stay empty.
#include "engine/core/Math.h"
#include "engine/tmx/Object.h"
#include "engine/tmx/Property.h"
#include "engine/tmx/Tileset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng::tmx {

enum class LayerKind { Tiles, Objects, Image, Group };

/// The cells of a tile layer, row by row from the top-left, as raw gids
/// (flip bits included). `originX`/`originY` is the tile the first cell
/// stands on: 0 for fixed-size maps, the corner of the chunks' bounding box
/// for infinite ones.
struct TileGrid {
  int originX = 0, originY = 0;
  int width = 0, height = 0;
  std::vector<std::uint32_t> gids;

  /// The raw gid at (x, y), counted from the grid's first cell; 0 outside.
  std::uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return gids[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

/// A layer's look once the groups around it are taken into account:
/// offsets add up, opacities and parallax factors multiply, and a layer is
/// shown only when it and every group above it are.
struct EffectiveLook {
  bool visible = true;
  float opacity = 1;
  float offsetX = 0, offsetY = 0;  // pixels
  float parallaxX = 1, parallaxY = 1;
};

enum class DrawOrder { TopDown, Index };

struct Layer {
  LayerKind kind = LayerKind::Tiles;
  int id = 0;
  std::string name;
  std::string className;
  bool visible = true;
  float opacity = 1;
  float offsetX = 0, offsetY = 0;  // pixels
  float parallaxX = 1, parallaxY = 1;
  std::optional<eng::Color> tint;
  Properties properties;
  EffectiveLook effective;

  TileGrid tiles;               // Tiles
  std::vector<Object> objects;  // Objects
  DrawOrder drawOrder = DrawOrder::TopDown;  // Objects
  std::optional<eng::Color> color;           // Objects: the editor's display colour
  Image image;                  // Image
  bool repeatX = false, repeatY = false;     // Image
  std::vector<Layer> layers;    // Group: children in drawing order

  std::string property(std::string_view name) const { return properties.text(name); }
};

}  // namespace eng::tmx
