#pragma once
// Text: a label drawn with a TrueType font.
//
// "\n" breaks lines; the block is aligned in the element's rectangle.
// The font size is in canvas units, so labels scale with the canvas; the
// glyphs are rendered at the resulting pixel size, white, and tinted by
// the colour. Each line's picture is kept until the text, size or font
// changes. An outline or a drop shadow in `effectColor` may be added,
// `effectDistance` canvas units away (x right, y up).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

class Texture;

class Text : public Graphic {
 public:
  enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                     LowerCenter, LowerRight };
  enum class Effect { None, Shadow, Outline };

  Text();
  explicit Text(std::string s) : Text() { text = std::move(s); }
  ~Text() override;

  std::string text;
  std::string fontPath;
  float fontSize = 24;
  float lineSpacing = 1;
  Align alignment = Align::MiddleCenter;
  Effect effect = Effect::None;
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};

  /// Size in pixels of the laid-out text at this canvas scale (for tests and fitting).
  Vec2 renderedSize(float canvasScale);

  void drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) override;

 private:
  struct Line {
    std::shared_ptr<Texture> texture;  ///< nullptr for an empty line
    int width = 0, height = 0;
  };
  void rebuild(int pixelSize);
  std::vector<Line> lines_;
  int lineSkip_ = 0;
  std::string builtText_, builtFont_;
  int builtSize_ = -1;
};

}  // namespace eng
