#pragma once
// Contact reports and their delivery to the behaviours on each collider's
// own object.
//
// Events name their colliders by references the physics world can tell
// gone (ColliderRef), not by pointers: behaviours may destroy objects,
// disable colliders or switch bodies while reports are delivered, and a
// report whose collider is gone (or, for enters, stays and collisions, no
// longer in the world) is dropped.
#include <cstdint>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/SolidContacts.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace eng::detail {

class PhysicsWorld;

enum class ContactKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

/// A collider as it was when the reference was taken: the physics world
/// tells whether it is still there (PhysicsWorld::resolve).
/// The world keeps the collider in the slot, so a report holds no pointer
/// of its own (a crowd's reports are many).
struct ColliderRef {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

struct ContactEvent {
  std::uint64_t key = 0;
  ColliderRef a, b;  ///< a is the older collider
  /// For collisions: what Box2D told of the contact, kept by the step
  /// delivering it (collisions never wait for a later step).
  const SolidBegin* solid = nullptr;
  ContactKind kind = ContactKind::TriggerEnter;
  bool toA = true, toB = true;
};

/// Tells both sides (older first) of the event.
void deliver(const PhysicsWorld& world, const ContactEvent& event);
/// Tells both sides (older first) that the trigger pair at `place` still
/// touches, to behaviours that handle it, while it does.
void deliverStay(const TriggerTracker& tracker, TriggerTracker::PairPlace place);

}  // namespace eng::detail
