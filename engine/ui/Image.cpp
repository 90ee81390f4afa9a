#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/PictureParts.h"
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

// A nine-slice sprite whose middle is one opaque colour has its middle
// filled with that colour instead of sampled from the texture: a software
// rasteriser fills an opaque plain colour many times faster than it reads
// a texture, and untinted and opaque the pixels are the same (the texel as
// it is). `mesh` is the sprite's nine quads; the middle one leaves it.
void fillFlatMiddle(RenderBatch& batch, const Sprite& sprite, const Placement& placement, Color c, SpriteMesh& mesh) {
  // Under a screen tint the texel and the plain colour would be rounded
  // apart: such a middle is sampled as before.
  if (c.r < 1 || c.g < 1 || c.b < 1 || c.a < 1 || !(batch.tint() == Color::white()) || mesh.vertices.size() != 36 ||
      mesh.indices.size() != 54)
    return;
  const SpriteBorder& b = sprite.border;
  const Rect middle{b.left, b.top, sprite.rect.w - b.left - b.right, sprite.rect.h - b.top - b.bottom};
  std::uint32_t rgba = 0;
  if (!flatColourOf(sprite, middle, rgba)) return;
  static SpriteMesh fill;
  fill.clear();
  // The middle is the fifth quad: vertices 16 to 19, indices 24 to 29.
  for (std::size_t k = 16; k < 20; ++k) fill.vertices.push_back(mesh.vertices[k]);
  for (std::size_t k = 24; k < 30; ++k) fill.indices.push_back(mesh.indices[k] - 16);
  mesh.indices.erase(mesh.indices.begin() + 24, mesh.indices.begin() + 30);
  const Color colour{static_cast<float>(rgba >> 24) / 255.f, static_cast<float>(rgba >> 16 & 0xffu) / 255.f,
                     static_cast<float>(rgba >> 8 & 0xffu) / 255.f, 1};
  batch.add(nullptr, fill, colour, [&](Vec2 p) { return placement.toScreen(p); }, true);
}
}  // namespace

void Image::setNativeSize() {
  if (!sprite) return;
  if (auto* rt = gameObject().getComponent<RectTransform>()) rt->sizeDelta = {sprite->rect.w, sprite->rect.h};
}

Rect Image::drawnRect(const Placement& placement) const {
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
  return r;
}

bool Image::opaqueRect(const Placement& placement, float groupAlpha, Rect& out) const {
  if (drawColor(groupAlpha).a < 1 || type == Type::Filled) return false;
  Rect r = drawnRect(placement);
  if (sprite) {
    // The part of the sprite that must be opaque, in its pixels from the top-left.
    Rect need{0, 0, sprite->rect.w, sprite->rect.h};
    if (type == Type::Sliced && sprite->border.any()) {
      const SpriteBorder& b = sprite->border;
      const float l = b.left * borderScale, rr = b.right * borderScale;
      const float bo = b.bottom * borderScale, t = b.top * borderScale;
      if (l + rr >= r.w || bo + t >= r.h) return false;  // the borders shrink: keep it simple
      r = {r.x + l, r.y + bo, r.w - l - rr, r.h - bo - t};
      need = {b.left, b.top, sprite->rect.w - b.left - b.right, sprite->rect.h - b.top - b.bottom};
    }
    if (need.w <= 0 || need.h <= 0) return false;
    const PictureParts& cut = partsOf(*sprite);
    if (!cut.read) return false;
    double covered = 0;
    for (const PicturePart& p : cut.parts) {
      if (p.kind == PicturePart::Kind::SeeThrough) continue;
      const float x0 = std::max(p.rect.x, need.x), x1 = std::min(p.rect.x + p.rect.w, need.x + need.w);
      const float y0 = std::max(p.rect.y, need.y), y1 = std::min(p.rect.y + p.rect.h, need.y + need.h);
      if (x1 > x0 && y1 > y0) covered += static_cast<double>(x1 - x0) * (y1 - y0);
    }
    // The picture is cut on whole pixels: a cropped sprite's last fraction
    // of a pixel (a cover picture's crop) is not in the cut.
    if (covered < std::floor(need.w) * std::floor(need.h)) return false;
  }
  const Vec2 a = placement.toScreen({r.x, r.y}), b = placement.toScreen({r.x + r.w, r.y + r.h});
  const float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
  const float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
  out = {x0, y0, x1 - x0, y1 - y0};
  return out.w > 0 && out.h > 0;
}

void Image::drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) {
  const Color c = drawColor(groupAlpha);
  if (c.a <= 0) return;
  const Rect r = drawnRect(placement);
  SpriteMesh& mesh = scratch();
  switch (type) {
    case Type::Simple:
      buildSimple(mesh, sprite, r);
      break;
    case Type::Sliced:
      if (sprite) {
        buildSliced(mesh, *sprite, r, borderScale);
        fillFlatMiddle(batch, *sprite, placement, c, mesh);
      } else {
        buildSimple(mesh, nullptr, r);
      }
      break;
    case Type::Filled:
      if (fillMethod == FillMethod::Horizontal) buildHorizontalFill(mesh, sprite, r, fillAmount, fillFromRight);
      else buildRadialFill(mesh, sprite, r, fillAmount, fillOrigin, fillClockwise);
      break;
  }
  batch.add(sprite ? sprite->page.get() : nullptr, mesh, c, [&](Vec2 p) { return placement.toScreen(p); });
}

}  // namespace eng
