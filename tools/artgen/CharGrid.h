#pragma once
// A grid of palette characters: the editable form of a text sprite.
//
// '.' is always transparent. Grids are combined (overlay, shift, flip,
// outline, recolour) before a palette turns them into pixels, so frame
// variants and palette swaps never copy a drawing.
#include <string>
#include <vector>

namespace art {

class CharGrid {
 public:
  static constexpr char kClear = '.';
  CharGrid() = default;
  CharGrid(int w, int h) : w_(w), h_(h), cells_(static_cast<size_t>(w) * h, kClear) {}
  /// Builds a grid from equal-length rows; returns false when lengths differ.
  static bool fromRows(const std::vector<std::string>& rows, CharGrid& out);

  int width() const { return w_; }
  int height() const { return h_; }
  char at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ ? cells_[static_cast<size_t>(y) * w_ + x] : kClear;
  }
  void set(int x, int y, char c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) cells_[static_cast<size_t>(y) * w_ + x] = c;
  }

  /// Copies `src` at (x, y); its clear cells leave what lies beneath.
  void overlay(const CharGrid& src, int x, int y);
  void shift(int dx, int dy);
  CharGrid flippedX() const;
  CharGrid flippedY() const;
  /// Marks every clear cell that touches a filled one (4 neighbours) with c.
  void outline(char c);
  void recolor(char from, char to);

 private:
  int w_ = 0, h_ = 0;
  std::vector<char> cells_;
};

}  // namespace art
