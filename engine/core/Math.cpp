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
