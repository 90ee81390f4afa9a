#pragma once
// Collision2D: what a behaviour learns when one of its object's solid
// colliders starts touching another solid collider.
//
// Everything is seen from the receiving side: `collider` is the other
// collider, `normal` points from the other collider towards this one (a box
// landing on the ground gets (0, 1)), and `relativeVelocity` is the other
// body's velocity minus this body's velocity when the contact began.
#include <array>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
  Collider2D* collider = nullptr;       ///< the other collider
  Collider2D* otherCollider = nullptr;  ///< this object's collider that was touched
  GameObject* gameObject = nullptr;     ///< the other collider's object
  Rigidbody2D* rigidbody = nullptr;     ///< the other collider's body, null for a bodiless collider
  Vec2 relativeVelocity;
  Vec2 normal;
  std::array<Vec2, 2> points{};  ///< world contact points, `pointCount` of them
  int pointCount = 0;
};

}  // namespace eng
