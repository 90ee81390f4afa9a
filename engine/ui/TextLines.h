#pragma once
// TextLines: a text's lines rendered by SDL_ttf, kept until the text,
// font, pixel size or outline changes, and their placement in a box.
// Interface labels and world text both draw through it. Glyphs are
// rendered white and tinted when drawn; an outline is a picture of
// thickened glyphs drawn behind, a shadow the same glyphs drawn offset.
// Every line's glyphs and outline sit on one picture, one above the other,
// so a text is drawn in one call however many lines and effects it has.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace eng {

class RenderBatch;
class Texture;

enum class TextEffect { None, Shadow, Outline };

class TextLines {
 public:
  /// Where the block sits in its box: column 0 left, 1 centre, 2 right;
  /// row 0 top, 1 middle, 2 bottom.
  struct Alignment {
    int column = 1, row = 1;
  };
  struct Style {
    float lineSpacing = 1;
    Color color;
    TextEffect effect = TextEffect::None;
    Color effectColor;
    Vec2 effectOffset;  ///< pixels, y down; an outline is max(|x|, |y|) thick
  };

  /// Renders the lines again only when something changed.
  void update(const std::string& text, const std::string& fontPath, int pixelSize, int outline = 0);
  /// Width of the widest line and height of the block, pixels.
  Vec2 size(float lineSpacing) const;
  /// Appends the lines aligned in `box` (screen pixels, y down).
  void draw(RenderBatch& batch, const Rect& box, Alignment align, const Style& style) const;
  /// Lets the picture's device copy go; the next draw renders and uploads
  /// it anew. For a text that is not shown for a while.
  void dropDeviceCopy();
  /// A device holds the picture now.
  bool onDevice() const;

  /// Outline thickness in whole pixels for an effect offset.
  static int outlinePixels(Vec2 offset);
  /// The texture coordinate of texel edge `n` on a side of `size` texels:
  /// n / size, or the next float up whose product with the size is not
  /// below n, so a renderer that turns it back into a whole texel by
  /// truncating gets n.
  static float texelEdge(int n, int size);

 private:
  struct Line {
    std::string text;
    Rect glyphs, outline;  ///< on the block's picture, pixels from its top-left; empty when not rendered
    int width = 0, height = 0;
  };
  /// Where each line's glyphs and outline sit on one picture, from the
  /// font's measurements, and the picture's size.
  static std::vector<Line> layOut(const std::string& text, const std::string& fontPath, int pixelSize, int outline,
                                  int* width, int* height);
  /// Renders the lines onto a picture of that layout.
  static SDL_Surface* paint(const std::vector<Line>& lines, const std::string& fontPath, int pixelSize, int outline,
                            int width, int height);
  void quad(RenderBatch& batch, const Rect& from, const Rect& to, Color color) const;

  std::vector<Line> lines_;
  std::shared_ptr<Texture> block_;  ///< nullptr when nothing is rendered
  int lineSkip_ = 0;
  std::string text_, font_;
  int pixelSize_ = -1, outline_ = -1;
};

}  // namespace eng
