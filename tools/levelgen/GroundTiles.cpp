#include "tools/levelgen/GroundTiles.h"

namespace levelgen {

std::string groundTileName(const std::string& area, OpenSides open) {
  const bool both = open.left && open.right;
  const char* side = both ? "lr" : open.left ? "l" : open.right ? "r" : "";
  std::string suffix;
  if (open.up && open.down && both) {
    suffix = "single";
  } else if (open.up) {
    suffix = std::string("t") + side;  // a one-tile-thick strip shows its top
  } else if (open.down && !both) {
    suffix = std::string("b") + side;
  } else {
    suffix = *side ? side : "m";
  }
  return area + "/ground_" + suffix;
}

}  // namespace levelgen
