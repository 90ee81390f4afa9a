#pragma once
// What the physics world keeps for one collider: its place in the world,
// the Box2D fixture built for it and the settings that fixture was built
// from (so run-time changes are noticed).
#include <cstdint>

#include "engine/physics/detail/BoxGeometry.h"
#include "engine/physics/detail/InlineList.h"

class b2Body;
class b2Fixture;

namespace eng {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace eng::detail {

// Laid out without holes: a level holds tens of thousands of colliders.
struct ColliderState {
  Collider2D* self = nullptr;
  const GameObject* object = nullptr;
  Rigidbody2D* owner = nullptr;
  b2Fixture* fixture = nullptr;  ///< solid colliders only
  b2Body* ownBody = nullptr;     ///< static body of a bodiless solid collider
  std::uint64_t chainKey = 0;    ///< transforms between the collider and its frame
  std::uint32_t serial = 0;      ///< creation order: orders contact reports
  std::uint32_t queueIndex = 0;  ///< its place in the world's list of changed colliders
  std::uint32_t index = 0;       ///< place in the world's list of colliders
  std::uint32_t liveSlot = 0;    ///< its place among the world's live slots
  std::uint32_t pairedMark = 0;  ///< a candidate search found it paired already
  int proxy = -1;                ///< in the broad phase
  int layer = 0;
  bool tracked = false;   ///< takes part in contacts and queries
  bool resolve = true;    ///< the owning body must be looked up again
  bool dirty = true;      ///< the box must be worked out again
  bool refused = false;   ///< its size or place is unusable: not in the Box2D world
  bool moved = false;     ///< the world box changed in this step
  bool enlarged = false;  ///< its box in the broad phase was made anew this step
  bool queued = false;    ///< waits in the world's list of changed colliders
  bool shared = false;    ///< its fixture sits on a static region's body
  bool solo = false;      ///< moved by game code while built: keeps a body of its own

  // Settings the current fixture and box were built from.
  bool builtTrigger = false;
  Vec2 builtSize, builtOffset;
  float builtFriction = 0, builtBounce = 0, builtDensity = 0;

  Obb local;  ///< box in the frame (the body, or the object for a bodiless collider)
  Pose frame;  ///< world pose of that frame for a bodiless collider
  Obb world;  ///< box in the world as of the last step
  Aabb aabb;
  InlineList<std::uint32_t, 4> candidates;    ///< trigger candidate pairs it is part of
  InlineList<std::uint32_t, 2> pendingExits;  ///< its exits waiting for the next step
};

}  // namespace eng::detail
