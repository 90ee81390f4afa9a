#pragma once
// TextRenderer: a text label in the world (a counter over a pickup, a
// sign), drawn with the sprites at its object's position and sorted like
// them. `fontSize` is the line height in world units; the alignment says
// which point of the text block sits on the object.
#include <string>

#include "engine/render/WorldRenderer.h"
#include "engine/ui/Text.h"

namespace eng {

class TextRenderer : public WorldRenderer {
 public:
  TextRenderer() = default;
  explicit TextRenderer(std::string s) : text(std::move(s)) {}

  std::string text;
  std::string fontPath = kDefaultFontPath;
  float fontSize = 0.5f;  ///< world units
  float lineSpacing = 1;
  TextAlign alignment = TextAlign::MiddleCenter;
  TextEffect effect = TextEffect::None;
  Color effectColor = Color::black();
  Vec2 effectDistance{0.04f, -0.04f};  ///< world units

  void draw(RenderBatch& batch, const CameraView& view) override;

 private:
  TextLines lines_;
};

}  // namespace eng
