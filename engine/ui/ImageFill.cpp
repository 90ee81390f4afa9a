/*
 * Appends a partly filled picture to the caller's mesh, as one quad for the bar or a fan of
 * triangles for the sweep. Points are worked out as fractions of the rectangle, and mesh.at gives
 * each its position and texture coordinate. An amount of zero or less appends nothing.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SpriteMesh.h"

namespace eng {

void buildHorizontalFill(SpriteMesh& mesh, const Sprite* sprite, const Rect& r, float amount, bool fromRight) {
  amount = clamp01(amount);
  if (amount <= 0) return;
  // With amount 0.25 the bar spans 0 to 0.25, or 0.75 to 1 from the right.
  const float f0 = fromRight ? 1 - amount : 0, f1 = fromRight ? 1 : amount;
  const float fx[4] = {f0, f1, f1, f0}, fy[4] = {0, 0, 1, 1};
  Vec2 pos[4], uv[4];
  for (int i = 0; i < 4; ++i) {
    const MeshVertex v = mesh.at(r, sprite, fx[i], fy[i], false, false);
    pos[i] = v.position;
    uv[i] = v.uv;
  }
  mesh.addQuad(pos, uv);
}

namespace {

// Where a ray from the centre at `deg` leaves the unit square, in fractions.
Vec2 edgePoint(float deg) {
  const float a = deg * kPi / 180.f;
  const float dx = std::cos(a), dy = std::sin(a);
  // Scales the direction until its larger component is 0.5, the distance from centre to side: 45
  // degrees gives (1, 1).
  const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

void buildRadialFill(SpriteMesh& mesh, const Sprite* sprite, const Rect& r, float amount, RadialOrigin origin,
                     bool clockwise) {
  amount = clamp01(amount);
  if (amount <= 0) return;
  const float start = -90.f + 90.f * static_cast<float>(origin);
  const float sweep = (clockwise ? -360.f : 360.f) * amount;
  // Sweep points: the start, every corner passed, the end.
  std::vector<float> angles{start};
  // Without a vertex at each corner passed, the fan would cut that corner off. From Top, clockwise
  // by 0.5, the angles become 90, 45, -45, -90.
  for (int k = -8; k <= 8; ++k) {
    const float corner = 45.f + 90.f * static_cast<float>(k);
    const float along = clockwise ? start - corner : corner - start;
    if (along > 0 && along < std::abs(sweep)) angles.push_back(corner);
  }
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return clockwise ? a > b : a < b; });
  angles.push_back(start + sweep);

  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(mesh.at(r, sprite, 0.5f, 0.5f, false, false));
  for (float deg : angles) {
    const Vec2 f = edgePoint(deg);
    mesh.vertices.push_back(mesh.at(r, sprite, f.x, f.y, false, false));
  }
  for (int i = 1; i + 1 < static_cast<int>(angles.size()) + 1; ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + i);
    mesh.indices.push_back(base + i + 1);
  }
}

}  // namespace eng
