#pragma once
// Text: an interface label drawn with a TrueType font.
//
// "\n" breaks lines; the block is aligned in the element's rectangle.
// The font size is in canvas units, so labels scale with the canvas; the
// glyphs are rendered at the resulting pixel size, white, and tinted by
// the colour. Each line's picture is kept until the text, size or font
// changes, on the device while the label is live: a label switched off
// (a screen hidden) lets its device copy go and renders it again when it
// is next drawn. An outline or a drop shadow in `effectColor` may be added,
// `effectDistance` canvas units away (x right, y up; an outline is as
// thick as the larger of the two).
#include <string>
#include <vector>

#include "engine/ui/FontCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLines.h"

namespace eng {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                       LowerCenter, LowerRight };
TextLines::Alignment alignmentOf(TextAlign a);

class Text : public Graphic {
 public:
  using Align = TextAlign;
  using Effect = TextEffect;

  Text() = default;
  explicit Text(std::string s) : text(std::move(s)) {}

  std::string text;
  std::string fontPath = kDefaultFontPath;
  float fontSize = 24;
  float lineSpacing = 1;
  Align alignment = Align::MiddleCenter;
  Effect effect = Effect::None;
  Color effectColor = Color::black();
  Vec2 effectDistance{1, -1};

  /// Size in pixels of the laid-out text at this canvas scale (for tests and fitting).
  Vec2 renderedSize(float canvasScale);
  /// A device holds the label's picture now.
  bool onDevice() const { return lines_.onDevice(); }

  void drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) override;

 protected:
  void onLiveChanged(bool live) override;

 private:
  void refresh(float scale);
  Vec2 effectPixels(float scale) const;
  TextLines lines_;
};

}  // namespace eng
