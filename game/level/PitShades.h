#pragma once
// PitShades: where a level's pits are, so each can be drawn as a dark drop.
//
// A pit is a run of columns whose bottom row holds no solid ground, between
// two columns that do. The ground's surface in a column is the top of the
// unbroken solid stack standing on the map's bottom row. Each pit is filled
// from the lower of its two rims down to the map's bottom, so the far
// landscape no longer shows through the gap as if it were more grass.
// Beyond the start of a level's bonus rooms there are rooms, not pits: a
// clouds room has no floor at all, and its walls would read as two rims
// from the map's top, hiding its sky.
#include <vector>

#include "engine/core/Math.h"

namespace eng::tmx {
struct LevelObject;
}

namespace PitShades {

/// A pit in level units: x, the rim's y (tiles down from the map's top), its width and its depth to the bottom.
using Pit = eng::Rect;

/// The pits of a map `width` x `height` tiles whose solid boxes are `solids`
/// (level units), left of `roomsFrom`, the x where the bonus rooms begin (< 0: none).
std::vector<Pit> Find(const std::vector<eng::tmx::LevelObject>& solids, int width, int height, float roomsFrom = -1);

}  // namespace PitShades
