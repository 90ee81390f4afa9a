#pragma once
// Picks the picture of a solid ground cell from its neighbours, so a sketch
// draws ground with one character and the edges, corners and top surface
// come out right: "world1" + a cell open above and to the left gives
// "world1/ground_tl".
#include <string>

namespace levelgen {

/// Which neighbours of a ground cell are not ground. Beyond the map's edges
/// counts as ground: the land goes on, and a bonus room's ceiling in the top
/// row shows no grass.
struct OpenSides {
  bool up = false, down = false, left = false, right = false;
};

/// The tile name for a ground cell of `area` ("world1") with these open sides.
std::string groundTileName(const std::string& area, OpenSides open);

}  // namespace levelgen
