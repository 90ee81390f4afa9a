#pragma once
// RenderBatch: gathers triangles that share a texture and sends them to
// the device in one call. A change of texture (or an explicit flush)
// sends what is gathered; draw order is the order of the calls.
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
  /// texture draws solid colour.
  template <class Map>
  void add(Texture* texture, const SpriteMesh& mesh, Color color, Map&& map) {
    use(texture);
    const Rgba8 c = pack(color);
    const int base = static_cast<int>(colors_.size());
    for (const MeshVertex& v : mesh.vertices) {
      const Vec2 p = map(v.position);
      xy_.push_back(p.x);
      xy_.push_back(p.y);
      uv_.push_back(v.uv.x);
      uv_.push_back(v.uv.y);
      colors_.push_back(c);
    }
    for (int i : mesh.indices) indices_.push_back(base + i);
  }
  /// A mesh already in screen pixels.
  void add(Texture* texture, const SpriteMesh& mesh, Color color) {
    add(texture, mesh, color, [](Vec2 p) { return p; });
  }

  /// Sends what is gathered.
  void flush();
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }
  void resetCounters() { drawCalls_ = triangles_ = 0; }

 private:
  struct Rgba8 {
    std::uint8_t r, g, b, a;
  };
  static Rgba8 pack(Color c);
  void use(Texture* texture);

  RenderDevice& device_;
  Texture* texture_ = nullptr;
  std::vector<float> xy_, uv_;
  std::vector<Rgba8> colors_;
  std::vector<int> indices_;
  int drawCalls_ = 0, triangles_ = 0;
};

}  // namespace eng
