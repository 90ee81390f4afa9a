#pragma once
// The Tiled tileset: one PNG of 32x32 tiles and the .tsx that names them.
//
// A tile's id is fixed by its painter (see TileIds.h), not by its name, so
// adding a tile never renumbers the tiles that level maps already use.
// Every tile carries the property "name".
#include <string>

#include "tools/artgen/Image.h"
#include "tools/artgen/Sprite.h"

namespace art {

constexpr int kTileSize = 32;
constexpr int kTilesetColumns = 16;

struct TilesetFiles {
  Image image;
  std::string tsx;
};

/// Throws when two tiles share an id or a tile is not 32x32.
TilesetFiles buildTileset(const SpriteBook& book);

}  // namespace art
