#pragma once
// Writes sprites.json, the index the game reads to find every picture.
//
// {
//   "pixelsPerUnit": 32,
//   "pages":   [ {"file": "atlas/atlas_0.png", "w": 1872, "h": 602} ],
//   "sprites": { "<name>": {"page", "x", "y", "w", "h",
//                           "pivot": [px, py], "ppu": 32,
//                           "border": [l, t, r, b] (nine-slice, optional)} },
//   "sets":    { "<name without _N>": ["<name>_0", "<name>_1", ...] },
//   "backgrounds": { "<name>": {"file", "w", "h", "ppu"} },
//   "icons":   { "<name>": {"file", "w", "h"} },
//   "tiles":   { "file": "tiles/wobbleton.tsx", "ids": { "<tile name>": id } }
// }
// Pivots are fractions of the sprite size, x from the left, y from the
// bottom. Frame sets are the names ending in _0, _1, ... in number order.
#include <string>

#include "tools/artgen/AtlasPacker.h"
#include "tools/artgen/Sprite.h"

namespace art {

constexpr int kPixelsPerUnit = 32;

std::string writeSpriteIndex(const SpriteBook& book, const PackedAtlas& atlas);

/// File name under data/ of a background or icon sprite.
std::string backgroundFile(const std::string& spriteName);
std::string iconFile(const std::string& spriteName);

}  // namespace art
