#include "engine/render/RenderBatch.h"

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

namespace {

bool overlapping(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What is left of `r` outside `h`: up to four rectangles (the bands above
// and below, then the sides between them).
void subtract(const Rect& r, const Rect& h, std::vector<Rect>& out) {
  if (!overlapping(r, h)) {
    out.push_back(r);
    return;
  }
  const float top = std::max(r.y, h.y), bottom = std::min(r.y + r.h, h.y + h.h);
  if (h.y > r.y) out.push_back({r.x, r.y, r.w, h.y - r.y});
  if (h.y + h.h < r.y + r.h) out.push_back({r.x, h.y + h.h, r.w, r.y + r.h - (h.y + h.h)});
  if (h.x > r.x) out.push_back({r.x, top, h.x - r.x, bottom - top});
  if (h.x + h.w < r.x + r.w) out.push_back({h.x + h.w, top, r.x + r.w - (h.x + h.w), bottom - top});
}

}  // namespace

void RenderBatch::addPiece(const Vertex q[4], const Rect& piece) {
  // q is an upright quad: q[0] and q[2] are opposite corners; texture
  // coordinates run linearly along each axis.
  const float x0 = q[0].x, x1 = q[2].x, y0 = q[0].y, y1 = q[2].y;
  const auto u = [&](float x) { return x1 == x0 ? q[0].u : q[0].u + (q[2].u - q[0].u) * (x - x0) / (x1 - x0); };
  const auto v = [&](float y) { return y1 == y0 ? q[0].v : q[0].v + (q[2].v - q[0].v) * (y - y0) / (y1 - y0); };
  // Each corner of the piece where the quad has the same corner, so the
  // piece winds as the quad did (the software renderer then copies it as
  // a rectangle, as it does the quad).
  const float left = std::min(x0, x1), top = std::min(y0, y1);
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    const float x = q[i].x == left ? piece.x : piece.x + piece.w;
    const float y = q[i].y == top ? piece.y : piece.y + piece.h;
    vertices_.push_back({x, y, q[0].color, u(x), v(y)});
  }
  for (int i : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + i);
}

void RenderBatch::addUnhidden(int base, const std::vector<int>& meshIndices) {
  // A textured quad cut into pieces would show their edges on a device
  // that scales each piece on its own: it is drawn whole there.
  if (texture_ && !device_.seamlessPieces()) {
    for (int i : meshIndices) indices_.push_back(base + i);
    return;
  }
  std::size_t k = 0;
  // SpriteMesh quads: four corners in order round the quad, drawn as the
  // triangles (0, 1, 3) and (1, 2, 3).
  for (; k + 6 <= meshIndices.size(); k += 6) {
    const int b = meshIndices[k];
    const int want[6] = {b, b + 1, b + 3, b + 1, b + 2, b + 3};
    if (!std::equal(want, want + 6, meshIndices.begin() + static_cast<std::ptrdiff_t>(k))) break;
    const Vertex q[4] = {vertices_[static_cast<std::size_t>(base + b)], vertices_[static_cast<std::size_t>(base + b + 1)],
                         vertices_[static_cast<std::size_t>(base + b + 2)],
                         vertices_[static_cast<std::size_t>(base + b + 3)]};
    const bool upright = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x &&
                         q[0].v == q[1].v && q[2].v == q[3].v && q[0].u == q[3].u && q[1].u == q[2].u;
    if (!upright) {
      for (int i = 0; i < 6; ++i) indices_.push_back(base + meshIndices[k + static_cast<std::size_t>(i)]);
      continue;
    }
    pieces_.assign(1, {std::min(q[0].x, q[2].x), std::min(q[0].y, q[2].y), std::abs(q[2].x - q[0].x),
                       std::abs(q[2].y - q[0].y)});
    bool cutAny = false;
    for (std::size_t h = 0; h < hiddenCount_ && !pieces_.empty(); ++h) {
      cut_.clear();
      for (const Rect& p : pieces_) {
        cutAny |= overlapping(p, hidden_[h]);
        subtract(p, hidden_[h], cut_);
      }
      std::swap(pieces_, cut_);
    }
    if (!cutAny) {
      for (int i = 0; i < 6; ++i) indices_.push_back(base + meshIndices[k + static_cast<std::size_t>(i)]);
      continue;
    }
    for (const Rect& p : pieces_) addPiece(q, p);
  }
  // Anything else (fans, strips of a fill) is drawn whole.
  for (; k < meshIndices.size(); ++k) indices_.push_back(base + meshIndices[k]);
}

void RenderBatch::use(Texture* texture, bool opaque) {
  if (texture != texture_ || opaque != opaque_) flush();
  texture_ = texture;
  opaque_ = opaque;
}

void RenderBatch::flush() {
  if (!indices_.empty()) {
    static_assert(sizeof(Vertex) == sizeof(DrawnVertex) && offsetof(Vertex, color) == offsetof(DrawnVertex, r) &&
                  offsetof(Vertex, u) == offsetof(DrawnVertex, u));
    if (!device_.draws()) {
      ++drawCalls_;
      triangles_ += static_cast<int>(indices_.size() / 3);
      if (const auto& sink = device_.geometrySink()) {
        std::vector<DrawnVertex> drawn;
        drawn.reserve(indices_.size());
        for (int i : indices_) {
          const Vertex& v = vertices_[static_cast<std::size_t>(i)];
          drawn.push_back({v.x, v.y, v.color.r, v.color.g, v.color.b, v.color.a, v.u, v.v});
        }
        sink(texture_, drawn, !opaque_);
      }
    } else if (device_.drawTriangles(texture_, reinterpret_cast<const DrawnVertex*>(vertices_.data()),
                                     static_cast<int>(vertices_.size()), indices_.data(),
                                     static_cast<int>(indices_.size()), !opaque_)) {
      ++drawCalls_;
      triangles_ += static_cast<int>(indices_.size() / 3);
    }
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng
