#pragma once
// Oriented boxes in the plane: the shape every collider has, in its body's
// frame and in the world, with the overlap, containment and ray tests the
// trigger tracking and the queries use.
#include "engine/core/Math.h"

namespace eng::detail {

/// A rigid placement: translation and rotation given by its cosine and sine.
struct Pose {
  Vec2 p;
  float c = 1, s = 0;
  Vec2 apply(Vec2 v) const { return {p.x + c * v.x - s * v.y, p.y + s * v.x + c * v.y}; }
  Vec2 rotate(Vec2 v) const { return {c * v.x - s * v.y, s * v.x + c * v.y}; }
  Vec2 unrotate(Vec2 v) const { return {c * v.x + s * v.y, -s * v.x + c * v.y}; }
  static Pose fromAngle(Vec2 p, float radians);
};

struct Aabb {
  Vec2 lo, hi;
  bool operator==(const Aabb&) const = default;
};

/// Centre, half extents and rotation. Boxes turned by a multiple of a
/// quarter turn are kept unrotated (half extents swapped), so most tests
/// take the axis-aligned path.
struct Obb {
  Vec2 center;
  Vec2 half;
  float c = 1, s = 0;
  bool axisAligned() const { return s == 0; }
  void canonicalize();
  bool nearlyEquals(const Obb& o, float eps) const;
};

/// The box placed by a pose (a box in a body's frame, put in the world).
Obb place(const Pose& pose, const Obb& local);
Aabb bounds(const Obb& box);
/// True when the boxes are closer than `margin` (or overlap).
bool overlaps(const Obb& a, const Obb& b, float margin);
bool contains(const Obb& box, Vec2 point);
/// Entry distance of the ray (unit `dir`) into the box within `maxDistance`;
/// a ray that starts inside hits at 0 with the normal against `dir`.
bool raycast(const Obb& box, Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal);

}  // namespace eng::detail
