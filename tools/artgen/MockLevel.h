#pragma once
// Mock level screens: the art as a player sees it, at 1x on the game's
// 832x480 view (26 x 15 tiles), one screen per area stacked top to bottom.
//
// Each screen draws the area's two background layers, a small map of its
// ground tiles, the player small and big (squashed by the game's scales),
// a few enemies, items and the touch controls.
#include "tools/artgen/Image.h"
#include "tools/artgen/Sprite.h"

namespace art {

constexpr int kViewWidth = 832;
constexpr int kViewHeight = 480;

Image mockLevels(const SpriteBook& book);
/// Only screen `index` (0 world1 ... 7 water room).
Image mockScreen(const SpriteBook& book, int index);

}  // namespace art
