#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

Collider2D::Collider2D() : state_(std::make_unique<detail::ColliderState>()) {}

Collider2D::~Collider2D() {
  if (world_) world_->removeCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (state_->owner) return state_->owner;
  return gameObject().getComponentInParent<Rigidbody2D>();
}

Rect Collider2D::bounds() const { return world_ ? world_->bounds(*this) : Rect{}; }

void Collider2D::onAttached() {
  world_ = &engine().system<Physics2D>().world();
  world_->addCollider(*this);
}

void Collider2D::onLiveChanged(bool live) {
  if (world_) world_->colliderLiveChanged(*this, live);
}

void Collider2D::onRemoved() {
  if (world_) world_->removeCollider(*this);
  world_ = nullptr;
}

}  // namespace eng
