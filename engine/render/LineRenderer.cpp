/*
 * Turns a segment into one untextured quad: the endpoints go to world space, are widened there by
 * half the width to each side, and only then pass through the view.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"

namespace eng {

void LineRenderer::draw(RenderBatch& batch, const CameraView& view) {
  const Vec2 a = (useWorldSpace ? start : gameObject().transformPoint(start)).xy();
  const Vec2 b = (useWorldSpace ? end : gameObject().transformPoint(end)).xy();
  const Vec2 d = b - a;
  const float len = d.length();
  if (len <= 0 || width <= 0 || color_.a <= 0) return;
  // Perpendicular to the line and half a width long: d = (3, 4) with width 0.1 gives (-0.04,
  // 0.03).
  const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
  const float x0 = std::min(a.x, b.x) - width, y0 = std::min(a.y, b.y) - width;
  if (!view.overlaps({x0, y0, std::abs(d.x) + 2 * width, std::abs(d.y) + 2 * width})) return;
  SpriteMesh mesh;
  const Vec2 pos[4] = {view.worldToScreen(a - n), view.worldToScreen(b - n), view.worldToScreen(b + n),
                       view.worldToScreen(a + n)};
  const Vec2 uv[4] = {};
  mesh.addQuad(pos, uv);
  batch.add(nullptr, mesh, color_);
}

}  // namespace eng
