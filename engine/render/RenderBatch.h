#pragma once
// RenderBatch: gathers triangles that share a texture and sends them to
// the device in one call. A change of texture (or an explicit flush)
// sends what is gathered; draw order is the order of the calls. It also
// counts the pixels the frame fills: the area of every triangle added,
// clipped to the rectangle the device draws into (the fill rate a software
// or tiled GPU pays, whatever the texture shows).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteMesh.h"

namespace eng {

class RenderDevice;
class Texture;

class RenderBatch {
 public:
  explicit RenderBatch(RenderDevice& device) : device_(device) {}

  RenderDevice& device() const { return device_; }

  /// Appends a mesh whose points `map` turns into screen pixels; a null
  /// texture draws solid colour. Points are snapped to whole pixels, so
  /// neighbouring tiles share their edges exactly (no seams) and pixel art
  /// stays crisp. An opaque mesh (every pixel it draws fully covers what
  /// is below) is drawn without blending, which fills faster.
  template <class Map>
  void add(Texture* texture, const SpriteMesh& mesh, Color color, Map&& map, bool opaque = false) {
    use(texture, opaque && color.a >= 1);
    const Rgba8 c = pack({color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a});
    const int base = static_cast<int>(vertices_.size());
    for (const MeshVertex& v : mesh.vertices) {
      const Vec2 p = map(v.position);
      vertices_.push_back({std::round(p.x), std::round(p.y), c, v.uv.x, v.uv.y});
    }
    const std::size_t first = indices_.size();
    if (hiddenCount_ > 0) {
      addUnhidden(base, mesh.indices);
    } else {
      for (int i : mesh.indices) indices_.push_back(base + i);
    }
    countFill(first);
  }
  /// A mesh already in screen pixels.
  void add(Texture* texture, const SpriteMesh& mesh, Color color) {
    add(texture, mesh, color, [](Vec2 p) { return p; });
  }

  /// Sends what is gathered.
  void flush();
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }
  /// Pixels covered by the triangles added since the counters were reset,
  /// each clipped to the clip rectangle; overlaps count every time.
  double filledPixels() const { return filled_; }
  void resetCounters() {
    drawCalls_ = triangles_ = 0;
    filled_ = 0;
  }
  /// What later additions are clipped to when their fill is counted (the
  /// device's clip rectangle, or the whole output).
  void setFillClip(const Rect& clip) { clip_ = clip; }

  /// Screen rectangles that later drawing covers with opaque pixels: the
  /// parts of upright quads added from now on that fall inside them are
  /// left out (the rest of each quad is drawn, its texture mapped as
  /// before; on a device without seamless pieces only untextured quads are
  /// cut). The rectangles must outlive their use; (nullptr, 0) ends it.
  void setHidden(const Rect* rects, std::size_t count) {
    hidden_ = rects;
    hiddenCount_ = count;
  }

  /// A factor every colour added from now on is multiplied by (its
  /// opacity left as it is): how a screen dimmer darkens what is drawn
  /// under it without a layer of its own (see ScreenTint).
  void setTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }

  /// Area of a triangle's part inside `clip`, in square pixels.
  static double clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip);

 private:
  struct Rgba8 {
    std::uint8_t r, g, b, a;
  };
  // The layout of SDL_Vertex: one stride for positions, colours and
  // texture coordinates, which SDL's software path relies on.
  struct Vertex {
    float x, y;
    Rgba8 color;
    float u, v;
  };
  static Rgba8 pack(Color c);
  void use(Texture* texture, bool opaque);
  void countFill(std::size_t firstIndex);
  /// Appends the mesh's triangles (its vertices are already at `base`),
  /// cutting the hidden rectangles out of its upright quads.
  void addUnhidden(int base, const std::vector<int>& meshIndices);
  void addPiece(const Vertex quad[4], const Rect& piece);

  RenderDevice& device_;
  Texture* texture_ = nullptr;
  bool opaque_ = false;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0, triangles_ = 0;
  double filled_ = 0;
  Rect clip_;
  Color tint_ = Color::white();
  const Rect* hidden_ = nullptr;
  std::size_t hiddenCount_ = 0;
  std::vector<Rect> pieces_, cut_;
};

}  // namespace eng
