#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {
SpriteMesh& scratchMesh() {
  static SpriteMesh mesh;
  mesh.clear();
  return mesh;
}
}  // namespace

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  const Vec2 s = drawMode == DrawMode::Sliced ? size : sprite->size();
  return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

Vec2 SpriteRenderer::drawSize() const {
  const Rect r = localRect();
  const Vec3 s = gameObject().lossyScale();
  return {std::abs(r.w * s.x), std::abs(r.h * s.y)};
}

void SpriteRenderer::corners(Vec2 out[4]) const {
  const Rect r = localRect();
  const GameObject& o = gameObject();
  const Vec3 p = o.position(), s = o.lossyScale();
  const Quat q = o.rotation();
  const Vec2 local[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  for (int i = 0; i < 4; ++i) out[i] = (p + q.rotate(Vec3(local[i].x * s.x, local[i].y * s.y, 0))).xy();
}

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {gameObject().position().x, gameObject().position().y, 0, 0};
  Vec2 c[4];
  corners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool SpriteRenderer::isVisible() const {
  if (!sprite || !isActiveAndEnabled()) return false;
  const Camera* cam = Camera::main(engine());
  return cam && cam->view().overlaps(bounds());
}

void SpriteRenderer::draw(RenderBatch& batch, const CameraView& view) {
  if (!sprite || color_.a <= 0) return;
  const Rect r = localRect();
  const GameObject& o = gameObject();
  const Vec3 p = o.position(), s = o.lossyScale();
  const Quat q = o.rotation();
  const bool turned = q.x != 0 || q.y != 0 || q.z != 0;

  if (!view.overlaps(bounds())) return;

  SpriteMesh& mesh = scratchMesh();
  if (drawMode == DrawMode::Sliced) buildSliced(mesh, *sprite, r, 1.f / sprite->pixelsPerUnit, flipX, flipY);
  else buildSimple(mesh, sprite, r, flipX, flipY);
  batch.add(sprite->page.get(), mesh, color_, [&](Vec2 local) {
    const Vec3 scaled(local.x * s.x, local.y * s.y, 0);
    const Vec3 world = p + (turned ? q.rotate(scaled) : scaled);
    return view.worldToScreen(world.xy());
  });
}

}  // namespace eng
