#pragma once
// Writes a laid-out level as a TMX map the way the Tiled editor saves one
// (orthogonal, 32x32 px tiles, one external tileset at gid 1, a tile layer
// "tiles" in CSV or base64+zlib, then the object layers), so a level can be
// opened and edited in the editor afterwards.
#include "tools/levelgen/LevelLayout.h"

#include <string>

namespace levelgen {

inline constexpr int kTilePixels = 32;

std::string writeTmx(const Level& level);

}  // namespace levelgen
