#include "engine/core/Math.h"

namespace eng {

Quat Quat::fromEulerZ(float degrees) {
  const float half = degrees * kPi / 360.f;
  return {0, 0, std::sin(half), std::cos(half)};
}

Quat Quat::fromEuler(float xDeg, float yDeg, float zDeg) {
  // Applied in the order z, then x, then y, as editors of this kind of game use.
  const float hx = xDeg * kPi / 360.f, hy = yDeg * kPi / 360.f, hz = zDeg * kPi / 360.f;
  const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quat Quat::operator*(const Quat& o) const {
  // Most objects are not turned: a product with no turn is the other side as it is.
  if (x == 0 && y == 0 && z == 0 && w == 1) return o;
  if (o.x == 0 && o.y == 0 && o.z == 0 && o.w == 1) return *this;
  return {w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
  if (x == 0 && y == 0 && z == 0) return v;  // no turn (most objects)
  // v' = v + 2w(q x v) + 2 q x (q x v)
  const Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  const Vec3 t = cross(q, v) * 2.f;
  return v + t * w + cross(q, t);
}

float Quat::eulerZ() const {
  // Rotate the x axis and read its angle in the view plane.
  const Vec3 ax = rotate({1, 0, 0});
  const Vec3 ay = rotate({0, 1, 0});
  // A mirrored object (half turn about y) has its x axis reversed; read
  // the angle from the y axis, which the half turn leaves in place.
  (void)ax;
  return std::atan2(-ay.x, ay.y) * 180.f / kPi;
}

}  // namespace eng
