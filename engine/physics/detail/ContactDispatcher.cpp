#include "engine/physics/detail/ContactDispatcher.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace eng::detail {
namespace {

bool present(const Collider2D* c, bool mustBeTracked) { return c && (!mustBeTracked || PhysicsWorld::isTracked(*c)); }

Collision2D collisionFor(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
  Collision2D col;
  col.collider = &other;
  col.otherCollider = &self;
  col.gameObject = &other.gameObject();
  col.rigidbody = other.attachedRigidbody();
  const SolidBegin& s = *e.solid;
  col.relativeVelocity = selfIsA ? s.velocityB - s.velocityA : s.velocityA - s.velocityB;
  col.normal = selfIsA ? -s.normal : s.normal;  // from the other side towards this one
  col.points = s.points;
  col.pointCount = s.pointCount;
  return col;
}

Behaviour::ContactHook hookFor(ContactKind kind) {
  switch (kind) {
    case ContactKind::TriggerEnter: return Behaviour::kHookEnter;
    case ContactKind::TriggerStay: return Behaviour::kHookStay;
    case ContactKind::TriggerExit: return Behaviour::kHookExit;
    case ContactKind::CollisionEnter: break;
  }
  return Behaviour::kHookCollision;
}

// Every live behaviour on the collider's own object that handles the kind hears of it.
void tell(const PhysicsWorld& world, const ContactEvent& e, bool toA) {
  const bool mustBeTracked = e.kind != ContactKind::TriggerExit;
  const ColliderRef& selfRef = toA ? e.a : e.b;
  const ColliderRef& otherRef = toA ? e.b : e.a;
  Collider2D* self = world.resolve(selfRef);
  Collider2D* other = world.resolve(otherRef);
  if (!present(self, mustBeTracked) || !present(other, mustBeTracked)) return;
  Collision2D collision;
  if (e.kind == ContactKind::CollisionEnter) collision = collisionFor(e, *self, *other, toA);
  const Behaviour::ContactHook hook = hookFor(e.kind);
  // A live collider's object is still there (its components die before it
  // does), so the collider's reference alone guards the object between hooks.
  GameObject* object = &self->gameObject();
  for (std::size_t i = 0; i < object->behaviours().size(); ++i) {
    Behaviour* b = object->behaviours()[i];
    if (b->ignoresContact(hook) || !b->lifetime().alive() || !b->isActiveAndEnabled()) continue;
    switch (e.kind) {
      case ContactKind::TriggerEnter: b->onTriggerEnter(*other); break;
      case ContactKind::TriggerStay: b->onTriggerStay(*other); break;
      case ContactKind::TriggerExit: b->onTriggerExit(*other); break;
      case ContactKind::CollisionEnter: b->onCollisionEnter(collision); break;
    }
    // The hook may have destroyed or disabled either collider.
    self = world.resolve(selfRef);
    other = world.resolve(otherRef);
    if (!present(self, mustBeTracked) || !present(other, mustBeTracked)) return;
  }
}

// A pair still touching means both colliders, and so their objects, are
// still there: the pair is looked up again after every hook instead of
// holding references.
void tellStay(const TriggerTracker& tracker, TriggerTracker::PairPlace place, bool toA) {
  const TriggerPair* pair = tracker.touching(place);
  if (!pair) return;
  GameObject& object = (toA ? pair->a : pair->b)->self->gameObject();
  if (!object.hasStayListeners()) return;
  const auto& listeners = object.behaviours();
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    Behaviour* b = listeners[i];
    if (b->ignoresContact(Behaviour::kHookStay) || !b->lifetime().alive() || !b->isActiveAndEnabled()) continue;
    b->onTriggerStay(*(toA ? pair->b : pair->a)->self);
    pair = tracker.touching(place);
    if (!pair) return;
  }
}

}  // namespace

void deliver(const PhysicsWorld& world, const ContactEvent& event) {
  if (event.toA) tell(world, event, true);
  if (event.toB) tell(world, event, false);
}

void deliverStay(const TriggerTracker& tracker, TriggerTracker::PairPlace place) {
  tellStay(tracker, place, true);
  tellStay(tracker, place, false);
}

}  // namespace eng::detail
