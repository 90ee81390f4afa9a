#pragma once
// A picture of a whole level for checking a map by eye: the tile layers as
// the tileset draws them, with every object of the object layers marked as
// a coloured box (ground boxes as outlines, pick-ups and markers filled).
#include "engine/tmx/Map.h"

#include <string>

namespace levelgen {

/// Draws `map` at `tilePixels` per tile and writes it as a PNG to `outPath`.
/// Returns "" on success, else what went wrong.
std::string writePreview(const eng::tmx::Map& map, int tilePixels, const std::string& outPath);

}  // namespace levelgen
