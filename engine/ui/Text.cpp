#include "engine/ui/Text.h"

#include <cmath>

namespace eng {

std::vector<Vec2> textEffectOffsets(TextEffect effect, Vec2 d) {
  if (effect == TextEffect::Shadow) return {d};
  if (effect == TextEffect::Outline)
    return {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}, {d.x, 0}, {-d.x, 0}, {0, d.y}, {0, -d.y}};
  return {};
}

TextLines::Alignment alignmentOf(TextAlign a) {
  const int i = static_cast<int>(a);
  return {i % 3, i / 3};
}

Vec2 Text::renderedSize(float canvasScale) {
  lines_.update(text, fontPath, static_cast<int>(std::lround(fontSize * canvasScale)));
  return lines_.size(lineSpacing);
}

void Text::drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) {
  const Color c = drawColor(groupAlpha);
  if (text.empty() || c.a <= 0) return;
  const float scale = std::abs(placement.scale.y);
  lines_.update(text, fontPath, static_cast<int>(std::lround(fontSize * scale)));
  const Vec2 d{effectDistance.x * scale, -effectDistance.y * scale};
  lines_.draw(batch, placement.screenRect(), alignmentOf(alignment), lineSpacing, c, textEffectOffsets(effect, d),
              effectColor.withAlpha(effectColor.a * c.a));
}

}  // namespace eng
