/*
 * Turns Box2D's contact callbacks into a list of solid collisions that have just begun.
 * BeginContact and EndContact maintain the set of touching pairs, and a pair neither in that set
 * nor suspended is recorded until takeBegins() collects it. Pairs broken outside a step wait in
 * suspended_, which endStep() counts down, so beginStep() and endStep() must bracket the world
 * step.
 */
#include "engine/physics/detail/SolidContacts.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/JointContacts.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace eng::detail {
namespace {
// Null once StaticRegions::detach() has zeroed the user data of an unloading fixture, so callers
// test the result.
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
Vec2 velocityOf(b2Body* b) { return {b->GetLinearVelocity().x, b->GetLinearVelocity().y}; }
}  // namespace

void SolidContacts::endStep() {
  inStep_ = false;
  for (auto it = suspended_.begin(); it != suspended_.end();) {
    // An entry starts at 2: the first endStep() leaves 1, the second erases it.
    if (--it->second <= 0) it = suspended_.erase(it);
    else ++it;
  }
}

void SolidContacts::forgetAll() {
  touching_.clear();
  suspended_.clear();
  begins_.clear();
}

std::vector<SolidBegin> SolidContacts::takeBegins() {
  std::vector<SolidBegin> out;
  out.swap(begins_);
  return out;
}

void SolidContacts::PreSolve(b2Contact* contact, const b2Manifold*) {
  // Box2D enables a contact again at its next update, so this is decided anew each step.
  if (IsSidePushAtJoint(*contact)) contact->SetEnabled(false);
}

bool SolidContacts::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = colliderOf(a);
  const Collider2D* cb = colliderOf(b);
  return ca && cb && world_.mayTouch(*ca, *cb);
}

void SolidContacts::BeginContact(b2Contact* contact) {
  Collider2D* a = colliderOf(contact->GetFixtureA());
  Collider2D* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  const std::uint64_t key = TriggerTracker::pairKey(PhysicsWorld::state(*a), PhysicsWorld::state(*b));
  if (suspended_.erase(key) > 0 || !touching_.insert(key).second) {
    // A suspended pair short-circuits the test above before its insert runs; without this one, its
    // EndContact would find nothing to erase.
    touching_.insert(key);
    return;
  }
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  SolidBegin sb;
  sb.a = a;
  sb.b = b;
  sb.normal = {wm.normal.x, wm.normal.y};
  sb.pointCount = contact->GetManifold()->pointCount;
  for (int i = 0; i < sb.pointCount && i < 2; ++i) sb.points[static_cast<std::size_t>(i)] = {wm.points[i].x, wm.points[i].y};
  // Copied now, because the solver may change the velocities before the list is read.
  sb.velocityA = velocityOf(contact->GetFixtureA()->GetBody());
  sb.velocityB = velocityOf(contact->GetFixtureB()->GetBody());
  // Keep the older collider as `a`.
  if (PhysicsWorld::state(*a).serial > PhysicsWorld::state(*b).serial) {
    std::swap(sb.a, sb.b);
    std::swap(sb.velocityA, sb.velocityB);
    // Box2D's normal points from fixture A to B, so it flips with the swap.
    sb.normal = -sb.normal;
  }
  begins_.push_back(sb);
}

void SolidContacts::EndContact(b2Contact* contact) {
  Collider2D* a = colliderOf(contact->GetFixtureA());
  Collider2D* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  const std::uint64_t key = TriggerTracker::pairKey(PhysicsWorld::state(*a), PhysicsWorld::state(*b));
  if (touching_.erase(key) == 0) return;
  // Outside a step Box2D ends contacts only because we rebuilt something;
  // if both colliders stay, a contact made again is no new collision.
  if (!inStep_ && PhysicsWorld::isTracked(*a) && PhysicsWorld::isTracked(*b)) suspended_[key] = 2;
}

}  // namespace eng::detail
