/*
 * Offers one flat colour in three forms, each judged by the same drawColor result: a tint for the
 * whole screen, an opaque rectangle, or a drawn quad. drawUi does not check whether the tint
 * applies, so the caller must choose between them.
 */
#include "engine/ui/Dimmer.h"

#include <cmath>

#include "engine/render/RenderBatch.h"
#include "engine/render/SpriteMesh.h"

namespace eng {

bool Dimmer::screenTint(const Placement& placement, float groupAlpha, Vec2 screen, ScreenTint& out) const {
  const Color c = drawColor(groupAlpha);
  if (c.a <= 0 || c.a >= 1) return false;
  // Half a pixel of slack: the layout's rounding.
  const Rect r = placement.screenRect();
  if (r.x > 0.5f || r.y > 0.5f || r.x + r.w < screen.x - 0.5f || r.y + r.h < screen.y - 0.5f) return false;
  const ScreenTint tint = ScreenTint::layer(c, c.a);
  const Color m = tint.multiplier();
  // A multiplier above 1 would have to brighten, so the quad is drawn instead.
  if (m.r > 1 || m.g > 1 || m.b > 1) return false;
  out = tint;
  return true;
}

bool Dimmer::opaqueRect(const Placement& placement, float groupAlpha, Rect& out) const {
  if (drawColor(groupAlpha).a < 1) return false;
  const Rect r = placement.screenRect();
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  // Edges are rounded, not the width: x 0.4 with w 10.2 gives 0 to 11, so touching rectangles
  // still meet.
  out = {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
  return out.w > 0 && out.h > 0;
}

void Dimmer::drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) {
  const Color c = drawColor(groupAlpha);
  if (c.a <= 0) return;
  SpriteMesh quad;
  buildSimple(quad, nullptr, placement.rect);
  batch.add(nullptr, quad, c, [&](Vec2 p) { return placement.toScreen(p); });
}

}  // namespace eng
