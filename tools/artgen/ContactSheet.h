#pragma once
// Contact sheets: every sprite with its name on a checkerboard, for looking
// at the art as pictures.
//
// Sprites are grouped by the first part of their name ("player", "enemy",
// "tile", ...), each group under a heading. Atlas sprites and tiles are
// scaled 2x; backgrounds and icons are shown at 1x (they are big already).
#include <map>
#include <string>

#include "tools/artgen/Image.h"
#include "tools/artgen/Sprite.h"

namespace art {

/// One sheet of every sprite.
Image contactSheet(const SpriteBook& book);
/// Sprites whose names start with `prefix`, at `scale`, for close looks.
Image closeUp(const SpriteBook& book, const std::string& prefix, int scale, int width = 1400);
/// One sheet per group (for closer looks), keyed by group name.
std::map<std::string, Image> groupSheets(const SpriteBook& book);

}  // namespace art
