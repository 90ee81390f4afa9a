#include "engine/ui/Text.h"

#include <cmath>

namespace eng {

TextLines::Alignment alignmentOf(TextAlign a) {
  const int i = static_cast<int>(a);
  return {i % 3, i / 3};
}

void Text::refresh(float scale) {
  const Vec2 d = effectPixels(scale);
  lines_.update(text, fontPath, static_cast<int>(std::lround(fontSize * scale)),
                effect == Effect::Outline ? TextLines::outlinePixels(d) : 0);
}

void Text::onLiveChanged(bool live) {
  // A hidden screen's labels (a level's get-ready card once it has gone,
  // the loading screen) hold no device memory until shown again.
  if (!live) lines_.dropDeviceCopy();
}

Vec2 Text::effectPixels(float scale) const { return {effectDistance.x * scale, -effectDistance.y * scale}; }

Vec2 Text::renderedSize(float canvasScale) {
  refresh(canvasScale);
  return lines_.size(lineSpacing);
}

void Text::drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) {
  const Color c = drawColor(groupAlpha);
  if (text.empty() || c.a <= 0) return;
  const float scale = std::abs(placement.scale.y);
  refresh(scale);
  lines_.draw(batch, placement.screenRect(), alignmentOf(alignment),
              {lineSpacing, c, effect, effectColor.withAlpha(effectColor.a * c.a), effectPixels(scale)});
}

}  // namespace eng
