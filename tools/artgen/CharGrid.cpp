/*
 * Implements the edits that ArtLibrary's commands apply to a character grid. They all go through
 * at and set, or touch cells in place, and keep the grid's size: reads outside give a clear cell
 * and writes outside are dropped, so no caller has to clip.
 */
#include "tools/artgen/CharGrid.h"

namespace art {

// On rows of unequal length it returns false with out already partly filled.
bool CharGrid::fromRows(const std::vector<std::string>& rows, CharGrid& out) {
  if (rows.empty()) return false;
  out = CharGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < out.h_; ++y) {
    if (rows[y].size() != rows[0].size()) return false;
    for (int x = 0; x < out.w_; ++x) out.set(x, y, rows[y][x]);
  }
  return true;
}

void CharGrid::overlay(const CharGrid& src, int x, int y) {
  for (int j = 0; j < src.h_; ++j)
    for (int i = 0; i < src.w_; ++i)
      if (char c = src.at(i, j); c != kClear) set(x + i, y + j, c);
}

// Cells pushed past an edge are lost and the space they leave is clear.
void CharGrid::shift(int dx, int dy) {
  CharGrid moved(w_, h_);
  moved.overlay(*this, dx, dy);
  *this = moved;
}

CharGrid CharGrid::flippedX() const {
  CharGrid out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out.set(w_ - 1 - x, y, at(x, y));
  return out;
}

CharGrid CharGrid::flippedY() const {
  CharGrid out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out.set(x, h_ - 1 - y, at(x, y));
  return out;
}

void CharGrid::outline(char c) {
  // Neighbours are read from this copy; reading the changing grid would let the new outline count
  // as filled and spread.
  CharGrid src = *this;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (src.at(x, y) != kClear) continue;
      bool touches = src.at(x - 1, y) != kClear || src.at(x + 1, y) != kClear ||
                     src.at(x, y - 1) != kClear || src.at(x, y + 1) != kClear;
      if (touches) set(x, y, c);
    }
}

void CharGrid::recolor(char from, char to) {
  for (char& cell : cells_)
    if (cell == from) cell = to;
}

}  // namespace art
