#include "engine/tilemap/TileLayerRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"

namespace eng {

void TileLayerRenderer::draw(RenderBatch& batch, const CameraView& view) {
  if (color_.a <= 0 || cells.empty()) return;
  const Vec3 origin = gameObject().position();
  // Exactly the columns and rows that reach into the view (one tile is a unit).
  const float firstVisible = view.left - origin.x - 1, lastVisible = view.right - origin.x;
  auto begin = std::lower_bound(cells.begin(), cells.end(), firstVisible,
                                [](const Cell& c, float x) { return static_cast<float>(c.column) < x; });
  // One texture at a time keeps the batch to one draw call per tileset.
  for (int t = 0; t < static_cast<int>(textures.size()); ++t) {
    mesh_.clear();
    for (auto it = begin; it != cells.end() && static_cast<float>(it->column) <= lastVisible; ++it) {
      if (it->texture != t) continue;
      const float x = origin.x + static_cast<float>(it->column);
      const float top = origin.y - static_cast<float>(it->row);
      if (top < view.bottom || top - 1 > view.top) continue;
      const Vec2 corners[4] = {view.worldToScreen({x, top - 1}), view.worldToScreen({x + 1, top - 1}),
                               view.worldToScreen({x + 1, top}), view.worldToScreen({x, top})};
      mesh_.addQuad(corners, it->uv);
    }
    if (!mesh_.vertices.empty()) batch.add(textures[static_cast<std::size_t>(t)].get(), mesh_, color_);
  }
}

}  // namespace eng
