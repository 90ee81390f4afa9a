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
// match before the next step. Dynamic and static bodies are teleported
// there (keeping their velocity). A kinematic body moved by less than a unit
// per step travels there by velocity during the step, so dynamic bodies
// resting on it ride along: moved during the frame (a tween), it follows the
// object's path at the rate the object moves; moved in fixedUpdate, it goes
// where it was put. Its own velocity() stays what game code set, and the
// object stays where game code put it. A longer move is a teleport.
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

  /// 1 unless set, whatever the size of the colliders, so an impulse of
  /// (4, 10) gives a velocity of (4, 10).
  float mass() const;
  void setMass(float mass);
  /// From now on the mass comes from the solid colliders' area and density.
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
  /// Where the object is drawn this frame: between its poses after the last
  /// two steps (a camera that follows the body follows this), or where game
  /// code put it since the last step.
  Vec2 drawnPosition() const;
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
  void onObjectChanged(ObjectChange change) override;

 private:
  friend class detail::PhysicsWorld;
  detail::PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace eng
