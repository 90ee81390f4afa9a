#include "engine/physics/detail/ContactDispatcher.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {
namespace {

bool present(const Collider2D* c, bool mustBeTracked) { return c && (!mustBeTracked || PhysicsWorld::isTracked(*c)); }

Collision2D collisionFor(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
  Collision2D col;
  col.collider = &other;
  col.otherCollider = &self;
  col.gameObject = &other.gameObject();
  col.rigidbody = other.attachedRigidbody();
  const SolidBegin& s = e.solid;
  col.relativeVelocity = selfIsA ? s.velocityB - s.velocityA : s.velocityA - s.velocityB;
  col.normal = selfIsA ? -s.normal : s.normal;  // from the other side towards this one
  col.points = s.points;
  col.pointCount = s.pointCount;
  return col;
}

// Every live behaviour on the collider's own object hears of it.
void tell(const ContactEvent& e, bool toA) {
  const bool mustBeTracked = e.kind != ContactKind::TriggerExit;
  const Handle<Collider2D>& selfH = toA ? e.a : e.b;
  const Handle<Collider2D>& otherH = toA ? e.b : e.a;
  Collider2D* self = selfH.get();
  Collider2D* other = otherH.get();
  if (!present(self, mustBeTracked) || !present(other, mustBeTracked)) return;
  Handle<GameObject> object(self->gameObject());
  Collision2D collision;
  if (e.kind == ContactKind::CollisionEnter) collision = collisionFor(e, *self, *other, toA);
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object->components()[i].get());
    if (!b || !b->lifetime().alive() || !b->isActiveAndEnabled()) continue;
    // The hooks before may have destroyed or disabled either collider.
    self = selfH.get();
    other = otherH.get();
    if (!present(self, mustBeTracked) || !present(other, mustBeTracked)) return;
    switch (e.kind) {
      case ContactKind::TriggerEnter: b->onTriggerEnter(*other); break;
      case ContactKind::TriggerStay: b->onTriggerStay(*other); break;
      case ContactKind::TriggerExit: b->onTriggerExit(*other); break;
      case ContactKind::CollisionEnter: b->onCollisionEnter(collision); break;
    }
  }
}

}  // namespace

void deliver(const ContactEvent& event) {
  if (event.toA) tell(event, true);
  if (event.toB) tell(event, false);
}

}  // namespace eng::detail
