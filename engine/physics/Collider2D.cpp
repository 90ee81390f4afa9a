/*
 * Connects a collider component to the physics world. Attaching registers it there; after that,
 * changed settings, object changes and live changes are passed on to the world, which keeps the
 * collider's state. While world_ is null, these notices do nothing and settings are merely stored.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

Collider2D::Collider2D() { watchObject(); }

Collider2D::~Collider2D() {
  // Does nothing if onRemoved() already ran, since that clears world_.
  if (world_) world_->removeCollider(*this);
}

namespace {
// Sets a setting and tells whether it changed.
template <class T>
bool assign(T& field, T value) {
  // An equal value stops here, so setting the same value every frame doesn't mark the collider as
  // changed.
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void Collider2D::setOffset(Vec2 offset) {
  if (assign(offset_, offset)) changed();
}
void Collider2D::setTrigger(bool on) {
  if (assign(isTrigger_, on)) changed();
}
void Collider2D::setFriction(float friction) {
  if (assign(friction_, friction)) changed();
}
void Collider2D::setBounciness(float bounciness) {
  if (assign(bounciness_, bounciness)) changed();
}
void Collider2D::setDensity(float density) {
  if (assign(density_, density)) changed();
}

void Collider2D::changed() {
  if (world_) world_->colliderChanged(*this);
}

void Collider2D::onObjectChanged(ObjectChange change) {
  if (world_) world_->colliderObjectChanged(*this, change);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Prefers the owner recorded by the world; without one, it searches the object and its
  // ancestors.
  if (state_.owner) return state_.owner;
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
