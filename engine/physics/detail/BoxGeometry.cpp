/*
 * Places, compares and tests rotated boxes, with each rotation held as a cosine and sine so that
 * no test needs trigonometry. Boxes placed in the world pass through canonicalize, which makes s
 * exactly 0 for quarter turns; overlaps relies on that to take its short path. The point and ray
 * tests turn their input into the box's frame and work there against plain half extents.
 */
#include "engine/physics/detail/BoxGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {
constexpr float kAxisEps = 1e-6f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Projection radius of a box on a unit axis.
float radiusOn(const Obb& b, Vec2 axis) {
  return b.half.x * std::fabs(b.c * axis.x + b.s * axis.y) + b.half.y * std::fabs(-b.s * axis.x + b.c * axis.y);
}
}  // namespace

Pose Pose::fromAngle(Vec2 p, float radians) { return {p, std::cos(radians), std::sin(radians)}; }

void Obb::canonicalize() {
  // A box is the same box turned by a half turn, and by a quarter turn
  // with its half extents swapped.
  if (std::fabs(s) < kAxisEps) {
    c = 1;
    s = 0;
  } else if (std::fabs(c) < kAxisEps) {
    // With half extents (2, 1) and a quarter turn, the box becomes an unrotated one with (1, 2).
    std::swap(half.x, half.y);
    c = 1;
    s = 0;
  } else if (c < 0) {
    c = -c;
    s = -s;
  }
}

bool Obb::nearlyEquals(const Obb& o, float eps) const {
  return std::fabs(center.x - o.center.x) <= eps && std::fabs(center.y - o.center.y) <= eps &&
         std::fabs(half.x - o.half.x) <= eps && std::fabs(half.y - o.half.y) <= eps && std::fabs(c - o.c) <= eps &&
         std::fabs(s - o.s) <= eps;
}

Obb place(const Pose& pose, const Obb& local) {
  // The cosine and sine of the summed angles, by the addition formulas.
  Obb out{pose.apply(local.center), local.half, pose.c * local.c - pose.s * local.s,
          pose.s * local.c + pose.c * local.s};
  out.canonicalize();
  return out;
}

Aabb bounds(const Obb& b) {
  const float ex = b.half.x * std::fabs(b.c) + b.half.y * std::fabs(b.s);
  const float ey = b.half.x * std::fabs(b.s) + b.half.y * std::fabs(b.c);
  return {{b.center.x - ex, b.center.y - ey}, {b.center.x + ex, b.center.y + ey}};
}

// Separating axis test: two boxes are apart if their projections are apart on one of their four
// face directions. The comparison is strict, so boxes of half width 1 with centres 2 apart do not
// overlap at margin 0, but do at 0.1.
bool overlaps(const Obb& a, const Obb& b, float margin) {
  const Vec2 d = b.center - a.center;
  if (a.axisAligned() && b.axisAligned())
    return std::fabs(d.x) < a.half.x + b.half.x + margin && std::fabs(d.y) < a.half.y + b.half.y + margin;
  const Vec2 axes[4] = {{a.c, a.s}, {-a.s, a.c}, {b.c, b.s}, {-b.s, b.c}};
  for (Vec2 axis : axes)
    if (std::fabs(dot(d, axis)) >= radiusOn(a, axis) + radiusOn(b, axis) + margin) return false;
  return true;
}

bool contains(const Obb& b, Vec2 point) {
  const Vec2 d = point - b.center;
  const Vec2 local{b.c * d.x + b.s * d.y, -b.s * d.x + b.c * d.y};
  return std::fabs(local.x) <= b.half.x && std::fabs(local.y) <= b.half.y;
}

// Clips the ray against the box's two slabs, keeping the latest entry and earliest exit. From (-3,
// 0) along (1, 0) into a unit half-extent box at the origin, x gives 2 to 4, so the distance is 2
// and the normal (-1, 0).
bool raycast(const Obb& b, Vec2 origin, Vec2 dir, float maxDistance, float& distance, Vec2& normal) {
  const Vec2 d = origin - b.center;
  const float o[2] = {b.c * d.x + b.s * d.y, -b.s * d.x + b.c * d.y};
  const float v[2] = {b.c * dir.x + b.s * dir.y, -b.s * dir.x + b.c * dir.y};
  const float h[2] = {b.half.x, b.half.y};
  float tEnter = -1e30f, tExit = 1e30f;
  int enterAxis = -1;
  float enterSign = 0;
  for (int i = 0; i < 2; ++i) {
    // Parallel to this slab: dividing would blow up, and the ray either misses or is not limited
    // by this axis.
    if (std::fabs(v[i]) < 1e-12f) {
      if (std::fabs(o[i]) > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - o[i]) / v[i], t2 = (h[i] - o[i]) / v[i];
    float sign = -1;  // entering through the negative face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  if (tExit < 0) return false;
  // enterAxis stays -1 when both axes were skipped, as with a zero direction starting inside.
  if (tEnter <= 0 || enterAxis < 0) {
    distance = 0;
    normal = -dir;
    return true;
  }
  if (tEnter > maxDistance) return false;
  distance = tEnter;
  const Vec2 localNormal = enterAxis == 0 ? Vec2{enterSign, 0} : Vec2{0, enterSign};
  normal = {b.c * localNormal.x - b.s * localNormal.y, b.s * localNormal.x + b.c * localNormal.y};
  return true;
}

}  // namespace eng::detail
