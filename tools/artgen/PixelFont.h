#pragma once
// A tiny 3x5 capital-letter font for labelling contact sheets.
//
// Letters are drawn upper-case whatever the input; unknown characters draw
// as a small box. Each glyph advances 4 pixels.
#include <string_view>

#include "tools/artgen/Image.h"

namespace art {

/// Width in pixels of `text` at the given scale.
int textWidth(std::string_view text, int scale = 1);
/// Draws `text` with its top-left at (x, y).
void drawText(Image& img, int x, int y, std::string_view text, Rgba color, int scale = 1);

}  // namespace art
