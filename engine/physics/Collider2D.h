#pragma once
// Collider2D: the base of the 2D collision shapes.
//
// A collider belongs to the nearest Rigidbody2D on its object or an
// ancestor and moves with that body; with no body above it, it is static
// and follows its object when game code moves it. The box is given in the
// collider object's local space (offset and size) and follows that object's
// transform relative to the body: scales apply, and a half turn about y
// mirrors the offset's x.
//
// Settings go through setters, which tell the physics world the collider
// changed; so do moves, turns, scaling and new parents of its object or an
// ancestor, and a new layer on its object. A change made at run time (size,
// offset, trigger, friction, bounciness, density, layer, transform) takes
// effect at the next physics step, and a step looks only at colliders that
// changed. Disabling the collider (or deactivating, or destroying its
// object) ends its trigger contacts: the other side gets onTriggerExit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/detail/ColliderState.h"

namespace eng {

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
}  // namespace detail

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  /// Centre of the box in the object's local space.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  /// A trigger reports overlaps and never pushes.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  float friction() const { return friction_; }
  void setFriction(float friction);
  /// Restitution, 0 to 1.
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  /// Gives the body its mass when the body uses auto mass.
  float density() const { return density_; }
  void setDensity(float density);

  /// The body this collider is part of, or null for a static bodiless collider.
  Rigidbody2D* attachedRigidbody() const;
  /// World axis-aligned bounds as of the last physics step (or the object's
  /// pose when the collider has not been stepped yet).
  Rect bounds() const;

 protected:
  /// Size of the box in the object's local space.
  virtual Vec2 boxSize() const = 0;
  /// A setting changed: the collider is brought up to date at the next step.
  void changed();

  void onAttached() override;
  void onLiveChanged(bool live) override;
  void onRemoved() override;
  void onObjectChanged(ObjectChange change) override;

 private:
  friend class detail::PhysicsWorld;
  bool isTrigger_ = false;  // first: it fits in the room Component leaves
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  detail::PhysicsWorld* world_ = nullptr;
  detail::ColliderState state_;  ///< kept by the physics world
};

}  // namespace eng
