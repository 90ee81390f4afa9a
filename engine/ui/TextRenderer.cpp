/*
 * Turns a label's world-unit sizes into pixels for the current camera view, has TextLines bring
 * its lines up to date, and draws them around the object's projected position. A block wholly
 * outside the viewport is measured but not drawn.
 */
#include "engine/ui/TextRenderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

void TextRenderer::draw(RenderBatch& batch, const CameraView& view) {
  if (text.empty() || color_.a <= 0) return;
  const float pixelsPerUnit = view.screenHeight / (view.top - view.bottom);
  const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit * std::abs(gameObject().lossyScale().y)));
  if (pixelSize < 1) return;
  const Vec2 d{effectDistance.x * pixelsPerUnit, -effectDistance.y * pixelsPerUnit};
  lines_.update(text, fontPath, pixelSize, effect == TextEffect::Outline ? TextLines::outlinePixels(d) : 0);
  const Vec2 size = lines_.size(lineSpacing);
  const Vec2 at = view.worldToScreen(gameObject().position().xy());
  const TextLines::Alignment a = alignmentOf(alignment);
  // Column 0, 1 or 2 moves the box left by none, half or all of its width, and rows do the same
  // upward: a block 80 pixels wide at column 2 starts 80 pixels left of the object.
  const Rect box{at.x - size.x * static_cast<float>(a.column) / 2, at.y - size.y * static_cast<float>(a.row) / 2,
                 size.x, size.y};
  const Rect port = view.viewport();
  if (box.x > port.x + port.w || box.y > port.y + port.h || box.x + box.w < port.x || box.y + box.h < port.y) return;
  lines_.draw(batch, box, a, {lineSpacing, color_, effect, effectColor.withAlpha(effectColor.a * color_.a), d});
}

}  // namespace eng
