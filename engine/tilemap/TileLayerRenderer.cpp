/*
 * Draws a layer of unit-sized tiles with one mesh per texture, and reports the screen rectangles
 * that its fully opaque tiles cover. draw() and coverRects() both need cells sorted by column:
 * they find the first visible one by binary search and stop past the right edge. coverRects() also
 * relies on per-cell flags that findOpaqueCells() works out from the texture pixels, and has them
 * rebuilt when the number of cells changes.
 */
#include "engine/tilemap/TileLayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

void TileLayerRenderer::draw(RenderBatch& batch, const CameraView& view) {
  if (color_.a <= 0 || cells.empty()) return;
  const Vec3 origin = gameObject().position();
  // Exactly the columns and rows that reach into the view (one tile is a unit).
  const float firstVisible = view.left - origin.x - 1, lastVisible = view.right - origin.x;
  // A tile spans its column to column + 1, hence the extra 1 in the bound. With the view's left
  // edge at 3.5 and the origin at 0, the search looks for 2.5 and starts at column 3, which is
  // still half visible.
  auto begin = std::lower_bound(cells.begin(), cells.end(), firstVisible,
                                [](const Cell& c, float x) { return static_cast<float>(c.column) < x; });
  // One texture at a time keeps the batch to one draw call per tileset.
  for (int t = 0; t < static_cast<int>(textures.size()); ++t) {
    mesh_.clear();
    for (auto it = begin; it != cells.end() && static_cast<float>(it->column) <= lastVisible; ++it) {
      if (it->texture != t) continue;
      const float x = origin.x + static_cast<float>(it->column);
      // Rows count downwards: in a layer at y = 10, row 2 reaches from 8 down to 7.
      const float top = origin.y - static_cast<float>(it->row);
      if (top < view.bottom || top - 1 > view.top) continue;
      const Vec2 corners[4] = {view.worldToScreen({x, top - 1}), view.worldToScreen({x + 1, top - 1}),
                               view.worldToScreen({x + 1, top}), view.worldToScreen({x, top})};
      mesh_.addQuad(corners, it->uv);
    }
    if (!mesh_.vertices.empty()) batch.add(textures[static_cast<std::size_t>(t)].get(), mesh_, color_);
  }
}

void TileLayerRenderer::findOpaqueCells() {
  opaqueFor_ = cells.size();
  // Cells start as not opaque and stay so when their texture is null or their uv area is rejected
  // below, so they never count as cover.
  opaqueCells_.assign(cells.size(), false);
  for (std::size_t t = 0; t < textures.size(); ++t) {
    if (!textures[t]) continue;
    textures[t]->readPixels([&](const std::uint8_t* rgba, int pitch, int w, int h) {
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        if (c.texture != static_cast<int>(t)) continue;
        // The corners may come in any order, as in a mirrored tile, so the bounds are taken over
        // all of them.
        float u0 = c.uv[0].x, u1 = c.uv[0].x, v0 = c.uv[0].y, v1 = c.uv[0].y;
        for (const Vec2& uv : c.uv) {
          u0 = std::min(u0, uv.x);
          u1 = std::max(u1, uv.x);
          v0 = std::min(v0, uv.y);
          v1 = std::max(v1, uv.y);
        }
        // Rounds to the nearest pixel edge, because a product such as 15.9999 would lose a pixel
        // if truncated.
        const int x0 = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
        const int x1 = static_cast<int>(std::lround(u1 * static_cast<float>(w)));
        const int y0 = static_cast<int>(std::lround(v0 * static_cast<float>(h)));
        const int y1 = static_cast<int>(std::lround(v1 * static_cast<float>(h)));
        // An area that is empty or leaves the texture is skipped, which keeps the pixel reads
        // below in range.
        if (x0 < 0 || y0 < 0 || x1 > w || y1 > h || x1 <= x0 || y1 <= y0) continue;
        bool all = true;
        for (int y = y0; y < y1 && all; ++y)
          for (int x = x0; x < x1 && all; ++x) all = rgba[y * pitch + x * 4 + 3] == 255;
        opaqueCells_[i] = all;
      }
    });
  }
}

void TileLayerRenderer::coverRects(const CameraView& view, std::vector<Rect>& out) {
  // A tint with alpha below 1 makes even opaque tiles see-through, so the layer then covers
  // nothing.
  if (color_.a < 1 || cells.empty() || !isActiveAndEnabled()) return;
  if (opaqueFor_ != cells.size()) findOpaqueCells();
  const Vec3 origin = gameObject().position();
  const float firstVisible = view.left - origin.x - 1, lastVisible = view.right - origin.x;
  auto begin = std::lower_bound(cells.begin(), cells.end(), firstVisible,
                                [](const Cell& c, float x) { return static_cast<float>(c.column) < x; });
  // Cells are in column order; gather each row's opaque columns, then join runs.
  rows_.resize(static_cast<std::size_t>(std::max(height, 0)));
  for (std::vector<int>& r : rows_) r.clear();
  for (auto it = begin; it != cells.end() && static_cast<float>(it->column) <= lastVisible; ++it)
    if (opaqueCells_[static_cast<std::size_t>(it - cells.begin())] && it->row >= 0 && it->row < height)
      rows_[static_cast<std::size_t>(it->row)].push_back(it->column);
  for (int row = 0; row < height; ++row) {
    std::vector<int>& columns = rows_[static_cast<std::size_t>(row)];
    if (columns.empty()) continue;
    std::sort(columns.begin(), columns.end());
    const float top = origin.y - static_cast<float>(row);
    // Columns 2, 3, 4 and 7 give two runs, 2 to 5 and 7 to 8; a repeated column joins its run.
    for (std::size_t i = 0; i < columns.size();) {
      std::size_t j = i + 1;
      while (j < columns.size() && columns[j] <= columns[j - 1] + 1) ++j;
      const float x = origin.x + static_cast<float>(columns[i]);
      const float right = origin.x + static_cast<float>(columns[j - 1]) + 1;
      // The same corners the tiles are drawn with, so the run ends where they do.
      const Vec2 a = view.worldToScreen({x, top}), b = view.worldToScreen({right, top - 1});
      // The size comes from the rounded edges, not from a rounded width: edges at 10.4 and 20.4
      // give x = 10 and width 10, ending exactly on the rounded right edge.
      out.push_back({std::round(a.x), std::round(a.y), std::round(b.x) - std::round(a.x), std::round(b.y) - std::round(a.y)});
      i = j;
    }
  }
}

}  // namespace eng
