/*
 * Builds the vertices and indices for a sprite drawn into a rectangle, as one quad or as a grid of
 * nine. The builders append to the mesh, so a caller reusing one clears it first. Flips change
 * only the fractions used to look up the texture; the positions stay where they are.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace eng {

void SpriteMesh::addQuad(const Vec2 corners[4], const Vec2 uv[4]) {
  // Indices count from the vertices already present: a second quad starts at 4 and adds 4, 5, 7,
  // 5, 6, 7.
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uv[i]});
  // Split along the 1-3 diagonal: SDL's software renderer recognises this
  // order as an upright rectangle and copies it instead of rasterising
  // two triangles (about three times faster).
  for (int i : {0, 1, 3, 1, 2, 3}) indices.push_back(base + i);
}

MeshVertex SpriteMesh::at(const Rect& r, const Sprite* s, float fx, float fy, bool flipX, bool flipY) const {
  const Vec2 p{r.x + fx * r.w, r.y + fy * r.h};
  const float ux = flipX ? 1 - fx : fx, uy = flipY ? 1 - fy : fy;
  // Without a sprite the second coordinate is turned over, so the bottom of the rectangle gets 1
  // and the top 0.
  return {p, s ? s->uvAt(ux, uy) : Vec2{ux, 1 - uy}};
}

void buildSimple(SpriteMesh& mesh, const Sprite* sprite, const Rect& r, bool flipX, bool flipY) {
  Vec2 pos[4], uv[4];
  const float fx[4] = {0, 1, 1, 0}, fy[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    const MeshVertex v = mesh.at(r, sprite, fx[i], fy[i], flipX, flipY);
    pos[i] = v.position;
    uv[i] = v.uv;
  }
  mesh.addQuad(pos, uv);
}

void buildSliced(SpriteMesh& mesh, const Sprite& sprite, const Rect& r, float unitsPerPixel, bool flipX, bool flipY) {
  const SpriteBorder& b = sprite.border;
  // The size test also protects the divisions by rect.w and rect.h below.
  if (!b.any() || sprite.rect.w <= 0 || sprite.rect.h <= 0) {
    buildSimple(mesh, &sprite, r, flipX, flipY);
    return;
  }
  // Column and row edges as fractions of the sprite (for texture
  // coordinates) and as local positions (for geometry).
  float l = b.left * unitsPerPixel, rr = b.right * unitsPerPixel;
  float bo = b.bottom * unitsPerPixel, t = b.top * unitsPerPixel;
  const float absW = std::abs(r.w), absH = std::abs(r.h);
  // Borders of 6 and 2 in a width of 4 are scaled by 0.5 to 3 and 1, leaving the centre column no
  // width. The texture fractions below are not scaled, so corners are squeezed, not cropped.
  if (l + rr > absW && l + rr > 0) { const float k = absW / (l + rr); l *= k; rr *= k; }
  if (bo + t > absH && bo + t > 0) { const float k = absH / (bo + t); bo *= k; t *= k; }
  // The signs keep the insets pointing inwards for a negative size: x 0, width -10 and left border
  // 2 put the first inner edge at -2.
  const float sx = r.w < 0 ? -1.f : 1.f, sy = r.h < 0 ? -1.f : 1.f;
  const float xs[4] = {r.x, r.x + sx * l, r.x + r.w - sx * rr, r.x + r.w};
  const float ys[4] = {r.y, r.y + sy * bo, r.y + r.h - sy * t, r.y + r.h};
  const float us[4] = {0, b.left / sprite.rect.w, 1 - b.right / sprite.rect.w, 1};
  const float vs[4] = {0, b.bottom / sprite.rect.h, 1 - b.top / sprite.rect.h, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const Vec2 pos[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
      const float fu[4] = {us[i], us[i + 1], us[i + 1], us[i]}, fv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
      Vec2 uv[4];
      for (int k = 0; k < 4; ++k) uv[k] = sprite.uvAt(flipX ? 1 - fu[k] : fu[k], flipY ? 1 - fv[k] : fv[k]);
      mesh.addQuad(pos, uv);
    }
}

}  // namespace eng
