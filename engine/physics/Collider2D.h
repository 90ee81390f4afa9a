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
// Settings are public fields, as templates set them. A change made at run
// time (size, offset, trigger, friction, bounciness, density) takes effect at
// the next physics step. Disabling the collider (or deactivating, or
// destroying its object) ends its trigger contacts: the other side gets
// onTriggerExit.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody2D;
namespace detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace detail

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset;              ///< centre of the box in the object's local space
  bool isTrigger = false;   ///< reports overlaps, never pushes
  float friction = 0.4f;
  float bounciness = 0;     ///< restitution, 0 to 1
  float density = 1;        ///< gives the body its mass when the body uses auto mass

  /// The body this collider is part of, or null for a static bodiless collider.
  Rigidbody2D* attachedRigidbody() const;
  /// World axis-aligned bounds as of the last physics step (or the object's
  /// pose when the collider has not been stepped yet).
  Rect bounds() const;

 protected:
  /// Size of the box in the object's local space.
  virtual Vec2 boxSize() const = 0;

  void onAttached() override;
  void onLiveChanged(bool live) override;
  void onRemoved() override;

 private:
  friend class detail::PhysicsWorld;
  detail::PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace eng
