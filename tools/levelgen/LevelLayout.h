#pragma once
// A level as the map file will hold it, laid out from a sketch: the tile
// layer's ids and the object layers with every object's rectangle (tiles,
// y downward from the map's top) and properties. Solid cells become the
// boxes of the "physics" layer, which always comes first.
#include "tools/levelgen/Sketch.h"
#include "tools/levelgen/TileNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace levelgen {

struct MapObject {
  std::string name;
  float x = 0, y = 0, w = 0, h = 0;  // tiles
  std::vector<std::pair<std::string, std::string>> properties;
};

struct ObjectLayer {
  std::string name;
  std::vector<MapObject> objects;
};

struct Level {
  int width = 0, height = 0;
  Encoding encoding = Encoding::Csv;
  std::string tilesetRef;
  /// Row by row from the top-left: the tile's id in the tileset + 1 (the
  /// map's gid with the tileset at gid 1); 0 is an empty cell.
  std::vector<std::uint32_t> gids;
  std::vector<ObjectLayer> layers;

  /// The layer with this name, or null.
  const ObjectLayer* layer(const std::string& name) const;
};

struct LevelResult {
  std::optional<Level> level;
  std::string error;  // names the legend line of the faulty entry
  explicit operator bool() const { return level.has_value(); }
};

LevelResult layoutLevel(const Sketch& sketch, const TileNames& tiles);

}  // namespace levelgen
