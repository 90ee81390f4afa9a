/*
 * Appends a tile to its area's id block: World2 gets 64 to 127, and a 65th tile throws.
 */
#include "tools/artgen/TileIds.h"

#include <stdexcept>

namespace art {

void TileAdder::add(const std::string& name, Image tile) {
  if (next_ - start_ >= kTilesPerArea) throw std::runtime_error("tile area full at " + name);
  Sprite& s = book_.add("tile/" + name, std::move(tile), 0.0f, 0.0f, Target::Tileset);
  s.tileId = next_++;
}

}  // namespace art
