/*
 * Builds the tile name by testing the open sides in a fixed order, the top before the bottom.
 */
#include "tools/levelgen/GroundTiles.h"

namespace levelgen {

std::string groundTileName(const std::string& area, OpenSides open) {
  const bool both = open.left && open.right;
  const std::string side = both ? "lr" : open.left ? "l" : open.right ? "r" : "";
  const std::string prefix = area + "/ground_";
  if (open.up && open.down && both) return prefix + "single";
  if (open.up) return prefix + "t" + side;  // a one-tile-thick strip shows its top
  // Open below and on both sides falls through to "lr"; no name has "b" with "lr".
  if (open.down && !both) return prefix + "b" + side;
  return prefix + (side.empty() ? std::string("m") : side);
}

}  // namespace levelgen
