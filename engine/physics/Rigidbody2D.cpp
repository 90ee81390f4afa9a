/*
 * Forwards a component's physics settings to its Box2D body, converting between degrees and
 * radians, and tells the physics world about the changes it has to act on. world_ is set from
 * onAttached until onRemoved, and state_->body may be null. Without a body, getters answer with
 * defaults and setters that go straight to Box2D drop their value. The mass override, simulated
 * flag and move target live in BodyState instead, so they are kept even then.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {
namespace {
constexpr float kRadToDeg = 180.f / kPi;
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<detail::BodyState>()) { watchObject(); }

// A world_ still set here means onRemoved did not run. Since onRemoved clears it, the object's
// count drops and the body is removed only once.
Rigidbody2D::~Rigidbody2D() {
  if (world_) {
    --gameObject().bodyCount_;
    world_->removeBody(*this);
  }
}

void Rigidbody2D::onAttached() {
  world_ = &engine().system<Physics2D>().world();
  ++gameObject().bodyCount_;
  world_->addBody(*this);
}

void Rigidbody2D::onLiveChanged(bool /*live*/) {
  if (world_) world_->refreshBodyEnabled(*this);
}

void Rigidbody2D::onObjectChanged(ObjectChange change) {
  if (world_ && (change == ObjectChange::Moved || change == ObjectChange::Reparented)) world_->bodyObjectChanged(*this);
}

void Rigidbody2D::onRemoved() {
  if (!world_) return;
  --gameObject().bodyCount_;
  world_->removeBody(*this);
  world_ = nullptr;
}

BodyType Rigidbody2D::bodyType() const {
  if (!state_->body) return BodyType::Dynamic;
  switch (state_->body->GetType()) {
    case b2_kinematicBody: return BodyType::Kinematic;
    case b2_staticBody: return BodyType::Static;
    case b2_dynamicBody: break;
  }
  return BodyType::Dynamic;
}

void Rigidbody2D::setBodyType(BodyType type) {
  b2Body* b = state_->body;
  if (!b) return;
  const b2BodyType t = type == BodyType::Kinematic ? b2_kinematicBody
                       : type == BodyType::Static  ? b2_staticBody
                                                   : b2_dynamicBody;
  if (b->GetType() == t) return;
  // Must come before SetType, because Box2D destroys the body's contacts there and its neighbours
  // could no longer be found through them.
  detail::PhysicsWorld::wakeTouching(*b);
  b->SetType(t);
  // SetType recomputes the mass from the fixtures, so a fixed mass has to be put back.
  world_->applyMass(*this);
  world_->bodyTypeChanged(*this);
}

Vec2 Rigidbody2D::velocity() const { return state_->body ? fromB2(state_->body->GetLinearVelocity()) : Vec2{}; }
void Rigidbody2D::setVelocity(Vec2 v) {
  if (state_->body) state_->body->SetLinearVelocity(toB2(v));
}
float Rigidbody2D::angularVelocity() const {
  return state_->body ? state_->body->GetAngularVelocity() * kRadToDeg : 0.f;
}
void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  // 180 degrees per second reaches Box2D as about 3.14 radians per second.
  if (state_->body) state_->body->SetAngularVelocity(degreesPerSecond / kRadToDeg);
}

float Rigidbody2D::gravityScale() const { return state_->body ? state_->body->GetGravityScale() : 1.f; }
void Rigidbody2D::setGravityScale(float scale) {
  if (!state_->body) return;
  state_->body->SetGravityScale(scale);
  // Box2D does not wake a body when its gravity scale changes, so a sleeping one would stay where
  // it rests.
  state_->body->SetAwake(true);
}
float Rigidbody2D::linearDrag() const { return state_->body ? state_->body->GetLinearDamping() : 0.f; }
void Rigidbody2D::setLinearDrag(float drag) {
  if (state_->body) state_->body->SetLinearDamping(drag);
}
float Rigidbody2D::angularDrag() const { return state_->body ? state_->body->GetAngularDamping() : 0.f; }
void Rigidbody2D::setAngularDrag(float drag) {
  if (state_->body) state_->body->SetAngularDamping(drag);
}

float Rigidbody2D::mass() const {
  if (!state_->body) return 0;
  // A positive override wins over Box2D's own figure, even for a static body, whose Box2D mass is
  // 0.
  if (state_->massOverride > 0) return state_->massOverride;
  return state_->body->GetMass();
}
void Rigidbody2D::setMass(float mass) {
  state_->massOverride = mass;
  if (world_) world_->applyMass(*this);
}
void Rigidbody2D::useAutoMass() {
  state_->massOverride = -1;
  if (state_->body) state_->body->ResetMassData();
}

bool Rigidbody2D::fixedRotation() const { return state_->body && state_->body->IsFixedRotation(); }
void Rigidbody2D::setFixedRotation(bool on) {
  if (!state_->body) return;
  state_->body->SetFixedRotation(on);
  // Box2D resets the mass data when this flag is set, so the override is applied again.
  if (world_) world_->applyMass(*this);
}

void Rigidbody2D::addForce(Vec2 force) {
  if (!state_->body) return;
  state_->body->ApplyForceToCenter(toB2(force), true);
  // Box2D gathers forces and turns them into velocity only in a step, whereas addImpulse changes
  // the velocity at once.
  if (world_) world_->forceApplied();
}
void Rigidbody2D::addImpulse(Vec2 impulse) {
  if (state_->body) state_->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}
void Rigidbody2D::movePosition(Vec2 position) {
  // A later call before the target is used replaces it. Without a world the target is stored but
  // nothing is queued.
  state_->hasMoveTarget = true;
  state_->moveTarget = position;
  if (world_) world_->queueBody(*this);
}

Vec2 Rigidbody2D::position() const { return state_->body ? fromB2(state_->body->GetPosition()) : Vec2{}; }
Vec2 Rigidbody2D::drawnPosition() const {
  return world_ ? world_->drawnPosition(*this) : gameObject().position().xy();
}
float Rigidbody2D::rotation() const { return state_->body ? state_->body->GetAngle() * kRadToDeg : 0.f; }

bool Rigidbody2D::simulated() const { return state_->simulated; }
void Rigidbody2D::setSimulated(bool on) {
  if (state_->simulated == on) return;
  state_->simulated = on;
  if (world_) world_->refreshBodyEnabled(*this);
}
bool Rigidbody2D::isSleeping() const { return state_->body && !state_->body->IsAwake(); }
void Rigidbody2D::wakeUp() {
  if (state_->body) state_->body->SetAwake(true);
}
void Rigidbody2D::sleep() {
  // Box2D also zeroes the velocities and forces of a body put to sleep, so waking it does not
  // resume the old motion.
  if (state_->body) state_->body->SetAwake(false);
}

}  // namespace eng
