#include "engine/render/RenderBatch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace eng {

RenderBatch::Rgba8 RenderBatch::pack(Color c) {
  const auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

namespace {

// Keeps the part of a convex polygon on the inner side of one edge of the
// clip rectangle (`inside` says which side, `cut` where an edge crosses it).
template <class Inside, class Cut>
int clipAgainst(const Vec2* in, int n, Vec2* out, Inside inside, Cut cut) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2 p = in[i], q = in[(i + 1) % n];
    const bool pin = inside(p), qin = inside(q);
    if (pin) out[m++] = p;
    if (pin != qin) out[m++] = cut(p, q);
  }
  return m;
}

double polygonArea(const Vec2* p, int n) {
  double twice = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % n];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

double RenderBatch::clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip) {
  const float x0 = clip.x, x1 = clip.x + clip.w, y0 = clip.y, y1 = clip.y + clip.h;
  const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  if (maxX <= x0 || minX >= x1 || maxY <= y0 || minY >= y1) return 0;
  Vec2 poly[2][8] = {{a, b, c}};
  if (minX >= x0 && maxX <= x1 && minY >= y0 && maxY <= y1) return polygonArea(poly[0], 3);
  // A triangle clipped by four edges has at most seven corners.
  const auto atX = [](float x) {
    return [x](Vec2 p, Vec2 q) { return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  const auto atY = [](float y) {
    return [y](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  int n = 3;
  n = clipAgainst(poly[0], n, poly[1], [x0](Vec2 p) { return p.x >= x0; }, atX(x0));
  n = clipAgainst(poly[1], n, poly[0], [x1](Vec2 p) { return p.x <= x1; }, atX(x1));
  n = clipAgainst(poly[0], n, poly[1], [y0](Vec2 p) { return p.y >= y0; }, atY(y0));
  n = clipAgainst(poly[1], n, poly[0], [y1](Vec2 p) { return p.y <= y1; }, atY(y1));
  return n >= 3 ? polygonArea(poly[0], n) : 0;
}

void RenderBatch::countFill(std::size_t firstIndex) {
  for (std::size_t i = firstIndex; i + 2 < indices_.size(); i += 3) {
    const Vertex& a = vertices_[static_cast<std::size_t>(indices_[i])];
    const Vertex& b = vertices_[static_cast<std::size_t>(indices_[i + 1])];
    const Vertex& c = vertices_[static_cast<std::size_t>(indices_[i + 2])];
    filled_ += clippedTriangleArea({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, clip_);
  }
}

void RenderBatch::use(Texture* texture, bool opaque) {
  if (texture != texture_ || opaque != opaque_) flush();
  texture_ = texture;
  opaque_ = opaque;
}

void RenderBatch::flush() {
  if (!indices_.empty()) {
    SDL_Texture* tex = texture_ && device_.sdl() ? texture_->deviceTexture(device_) : nullptr;
    if (!device_.sdl()) {
      ++drawCalls_;
      triangles_ += static_cast<int>(indices_.size() / 3);
    } else if (!texture_ || tex) {
      static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                    offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
      const SDL_BlendMode blend = opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      if (tex) SDL_SetTextureBlendMode(tex, blend);
      else SDL_SetRenderDrawBlendMode(device_.sdl(), blend);
      SDL_RenderGeometry(device_.sdl(), tex, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                         static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
      ++drawCalls_;
      triangles_ += static_cast<int>(indices_.size() / 3);
    }
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng
