#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
SpriteMesh& scratch() {
  static SpriteMesh mesh;
  mesh.clear();
  return mesh;
}
}  // namespace

void Image::setNativeSize() {
  if (!sprite) return;
  if (auto* rt = gameObject().getComponent<RectTransform>()) rt->sizeDelta = {sprite->rect.w, sprite->rect.h};
}

void Image::drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) {
  const Color c = drawColor(groupAlpha);
  if (c.a <= 0) return;
  Rect r = placement.rect;
  if (preserveAspect && sprite && sprite->rect.w > 0 && sprite->rect.h > 0 && r.w > 0 && r.h > 0) {
    const float want = sprite->rect.w / sprite->rect.h;
    if (r.w / r.h > want) {
      const float w = r.h * want;
      r.x += (r.w - w) / 2;
      r.w = w;
    } else {
      const float h = r.w / want;
      r.y += (r.h - h) / 2;
      r.h = h;
    }
  }
  SpriteMesh& mesh = scratch();
  switch (type) {
    case Type::Simple:
      buildSimple(mesh, sprite, r);
      break;
    case Type::Sliced:
      if (sprite) buildSliced(mesh, *sprite, r, borderScale);
      else buildSimple(mesh, nullptr, r);
      break;
    case Type::Filled:
      if (fillMethod == FillMethod::Horizontal) buildHorizontalFill(mesh, sprite, r, fillAmount, fillFromRight);
      else buildRadialFill(mesh, sprite, r, fillAmount, fillOrigin, fillClockwise);
      break;
  }
  batch.add(sprite ? sprite->page.get() : nullptr, mesh, c, [&](Vec2 p) { return placement.toScreen(p); });
}

}  // namespace eng
