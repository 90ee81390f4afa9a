#pragma once
// Turns the marked cells of a grid into few rectangles: runs along each row,
// and a run joins the one below when both span exactly the same columns.
// Solid ground comes out as one box per surface (a stair is a box per step,
// a wall one tall box), which suits the ground boxes: each places an enemy
// turn-around marker beyond its top corners.
#include <functional>
#include <vector>

namespace levelgen {

struct CellRect {
  int x = 0, y = 0, w = 0, h = 0;  // tiles, y downward
  bool operator==(const CellRect&) const = default;
};

/// The rectangles covering exactly the cells for which `marked(x, y)` holds,
/// ordered by their top-left corner (row, then column).
std::vector<CellRect> cellRects(int width, int height, const std::function<bool(int, int)>& marked);

}  // namespace levelgen
