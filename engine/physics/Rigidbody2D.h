#pragma once
// Rigidbody2D: puts its object (and the colliders on it and below it) under
// the physics simulation.
//
// Dynamic bodies fall, collide and are pushed; kinematic bodies move only by
// their velocity (or by game code moving the object) and push dynamic ones;
// static bodies never move on their own. The type can be switched at any
// time.
//
// The body follows the object: after each physics step a dynamic or
// kinematic body writes its position and z rotation back to the object;
// when game code moves the object (a tween, a teleport) the body is moved to
// match before the next step. A kinematic body moved that way by less than a
// unit per step gets the velocity of the move for that step, so dynamic
// bodies resting on it ride along; a longer move is a teleport.
//
// Angles are in degrees, angular velocity in degrees per second.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

namespace detail {
struct BodyState;
class PhysicsWorld;
}  // namespace detail

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  BodyType bodyType() const;
  void setBodyType(BodyType type);
  bool isKinematic() const { return bodyType() == BodyType::Kinematic; }
  bool isDynamic() const { return bodyType() == BodyType::Dynamic; }

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  float gravityScale() const;
  void setGravityScale(float scale);
  /// Linear damping: the velocity decays by this fraction per second, roughly.
  float linearDrag() const;
  void setLinearDrag(float drag);
  float angularDrag() const;
  void setAngularDrag(float drag);

  float mass() const;
  /// Fixes the mass; until then it comes from the colliders' density.
  void setMass(float mass);
  /// Goes back to the mass given by the colliders' density.
  void useAutoMass();

  bool fixedRotation() const;
  void setFixedRotation(bool on);

  void addForce(Vec2 force);
  void addImpulse(Vec2 impulse);
  /// Moves the body to `position` during the next physics step, as a
  /// velocity, so it pushes and carries what it meets (meant for kinematic bodies).
  void movePosition(Vec2 position);

  /// World position and angle of the body as of the last step or teleport.
  Vec2 position() const;
  float rotation() const;

  /// A body that is not simulated neither moves nor touches anything.
  bool simulated() const;
  void setSimulated(bool on);
  bool isSleeping() const;
  void wakeUp();
  void sleep();

 protected:
  void onAttached() override;
  void onLiveChanged(bool live) override;
  void onRemoved() override;

 private:
  friend class detail::PhysicsWorld;
  detail::PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace eng
