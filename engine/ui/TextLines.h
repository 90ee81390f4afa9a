#pragma once
// TextLines: a text's lines rendered by SDL_ttf, kept until the text,
// font or pixel size changes, and their placement in a box. Interface
// labels and world text both draw through it. Glyphs are rendered white
// and tinted when drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class RenderBatch;
class Texture;

class TextLines {
 public:
  /// Where the block sits in its box: column 0 left, 1 centre, 2 right;
  /// row 0 top, 1 middle, 2 bottom.
  struct Alignment {
    int column = 1, row = 1;
  };

  /// Renders the lines again only when something changed.
  void update(const std::string& text, const std::string& fontPath, int pixelSize);
  /// Width of the widest line and height of the block, pixels.
  Vec2 size(float lineSpacing) const;
  /// Appends the lines aligned in `box` (screen pixels, y down), first at
  /// each offset in `effectColor` (outline or shadow), then in `color`.
  void draw(RenderBatch& batch, const Rect& box, Alignment align, float lineSpacing, Color color,
            const std::vector<Vec2>& effectOffsets, Color effectColor) const;

 private:
  struct Line {
    std::shared_ptr<Texture> texture;  ///< nullptr for an empty line
    int width = 0, height = 0;
  };
  std::vector<Line> lines_;
  int lineSkip_ = 0;
  std::string text_, font_;
  int pixelSize_ = -1;
};

}  // namespace eng
