#pragma once
// Fixed id ranges of the tileset, one block of 64 ids per area.
//
// Level maps store tile ids, so ids must never move: within an area, new
// tiles are appended after the existing ones (TileAdder numbers them in the
// order they are added), and each area has its own block so growing one
// area leaves the others alone.
#include <string>

#include "tools/artgen/Sprite.h"

namespace art {

enum class TileArea { World1, World2, World3, World4, Castle, Underground, Water, Clouds, Common };

constexpr int kTilesPerArea = 64;

/// Adds tiles of one area with consecutive ids; names become "tile/<name>".
class TileAdder {
 public:
  TileAdder(SpriteBook& book, TileArea area)
      : book_(book), start_(static_cast<int>(area) * kTilesPerArea), next_(start_) {}
  /// Throws when the area's block is full.
  void add(const std::string& name, Image tile);

 private:
  SpriteBook& book_;
  int start_, next_;
};

}  // namespace art
