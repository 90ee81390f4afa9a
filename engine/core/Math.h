#pragma once
// Small value types shared by the whole engine: vectors, the rotation
// quaternion, colours and rectangles. World units are map tiles, y up.
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2-vector widens freely
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  /// Component-wise product (scales).
  constexpr Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

/// Rotation as a unit quaternion. The game turns objects to face left by a
/// half turn about the vertical axis, (0, 1, 0, 0), and reads `y == 1`.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  /// Rotation about the view axis (z), in degrees, counter-clockwise.
  static Quat fromEulerZ(float degrees);
  static Quat fromEuler(float xDeg, float yDeg, float zDeg);
  constexpr bool operator==(const Quat&) const = default;
  // Inline: every world transform up a parent chain multiplies and rotates.
  Quat operator*(const Quat& o) const {
    // Most objects are not turned: a product with no turn is the other side as it is.
    if (x == 0 && y == 0 && z == 0 && w == 1) return o;
    if (o.x == 0 && o.y == 0 && o.z == 0 && o.w == 1) return *this;
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  /// The opposite turn (the inverse of a unit quaternion).
  constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
  Vec3 rotate(Vec3 v) const {
    if (x == 0 && y == 0 && z == 0) return v;  // no turn (most objects)
    // v' = v + 2w(q x v) + 2 q x (q x v)
    const Vec3 q{x, y, z};
    const auto cross = [](Vec3 a, Vec3 b) {
      return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vec3 t = cross(q, v) * 2.f;
    return v + t * w + cross(q, t);
  }
  /// Angle about z in degrees, for a rotation that turns only about z
  /// (or the half turn about y combined with one).
  float eulerZ() const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color rgba8(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

/// Axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;

template <class T>
constexpr T lerp(T a, T b, float t) { return a + (b - a) * t; }
inline Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace eng
