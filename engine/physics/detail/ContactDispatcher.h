#pragma once
// Contact reports and their delivery to the behaviours on each collider's
// own object.
//
// Events hold handles, not pointers: behaviours may destroy objects,
// disable colliders or switch bodies while reports are delivered, and a
// report whose collider is gone (or, for enters, stays and collisions, no
// longer in the world) is dropped.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/SolidContacts.h"

namespace eng::detail {

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  std::uint64_t key = 0;
  Handle<Collider2D> a, b;  ///< a is the older collider
  bool toA = true, toB = true;
  SolidBegin solid;  ///< for collisions
};

inline ContactEvent contactEvent(ContactKind kind, std::uint64_t key, Collider2D* a, Collider2D* b) {
  ContactEvent e;
  e.kind = kind;
  e.key = key;
  e.a = a;
  e.b = b;
  return e;
}

class TriggerTracker;

/// Tells both sides (older first) of the event.
void deliver(const ContactEvent& event);
/// Tells both sides (older first) that the trigger pair under `key` still
/// touches, to behaviours that handle it, while it does.
void deliverStay(const TriggerTracker& tracker, std::uint64_t key);

}  // namespace eng::detail
