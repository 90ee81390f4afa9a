#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_timer.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"

namespace eng::detail {
namespace {

constexpr float kDegToRad = kPi / 180.f;
// A kinematic body moved by game code by at most this much per step rides
// there by velocity (carrying what stands on it); longer moves teleport.
// Box2D moves a body at most b2_maxTranslation (2 units) per step.
constexpr float kFollowDistance = 1.0f;
constexpr float kFollowAngle = 0.5f;  // radians per step
// Box2D needs boxes of some size; thinner ones are thickened to this.
constexpr float kMinHalfExtent = b2_linearSlop;
constexpr float kGeometryEps = 1e-5f;

// Far beyond any level, yet well inside what Box2D's float maths handles.
constexpr float kMaxCoordinate = 1e6f;

bool usableNumber(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

bool usableGeometry(const Pose& frame, const Obb& local) {
  return usableNumber(frame.p.x) && usableNumber(frame.p.y) && usableNumber(frame.c) && usableNumber(frame.s) &&
         usableNumber(local.center.x) && usableNumber(local.center.y) && usableNumber(local.half.x) &&
         usableNumber(local.half.y) && usableNumber(local.c) && usableNumber(local.s);
}

std::uint64_t mix(std::uint64_t h, const void* p, std::uint64_t v) {
  h ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// Every transform from the object up to the root: a change anywhere moves the object.
std::uint64_t chainKeyToRoot(const GameObject& o) {
  std::uint64_t h = 0;
  for (const GameObject* g = &o; g; g = g->parent()) h = mix(h, g, g->transformVersion());
  return h;
}

float wrapAngle(float a) {
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  return a;
}

Pose poseOf(const GameObject::WorldTransform& t) {
  return Pose::fromAngle(t.position.xy(), t.rotation.eulerZ() * kDegToRad);
}
Pose worldPose(const GameObject& o) { return poseOf(o.worldTransform()); }

// The collider's box in the world, from its object's world transform.
Obb worldBoxOf(const GameObject::WorldTransform& t, Vec2 offset, Vec2 size) {
  const Vec3 position = t.position;
  const Quat rotation = t.rotation;
  const Vec3 scale = t.scale;
  const auto place = [&](Vec2 local) { return (position + rotation.rotate(scale.scaled(Vec3(local)))).xy(); };
  const Vec2 center = place(offset);
  const Vec2 ex = place(offset + Vec2{size.x / 2, 0}) - center;
  const Vec2 ey = place(offset + Vec2{0, size.y / 2}) - center;
  Obb box{center, {ex.length(), ey.length()}};
  if (box.half.x > 0) {
    box.c = ex.x / box.half.x;
    box.s = ex.y / box.half.x;
  } else if (box.half.y > 0) {
    box.c = ey.y / box.half.y;
    box.s = -ey.x / box.half.y;
  }
  box.canonicalize();
  return box;
}

// The inverse of place(): a world box in a frame's coordinates.
Obb inFrame(const Pose& frame, const Obb& w) {
  Obb local{frame.unrotate(w.center - frame.p), w.half, frame.c * w.c + frame.s * w.s,
            frame.c * w.s - frame.s * w.c};
  local.canonicalize();
  return local;
}

// Read in place rather than through Component::isActiveAndEnabled: this runs
// for every collider and body on every step.
bool componentLive(const Component& c) {
  return c.lifetime().alive() && c.enabled() && c.gameObject().activeInHierarchy();
}

// Puts an item on a list once; it knows its place there, so taking it off costs the same at any length.
template <class T, class State>
void enlist(std::vector<T*>& list, T& item, State& s) {
  if (s.queued) return;
  s.queued = true;
  s.queueIndex = static_cast<std::uint32_t>(list.size());
  list.push_back(&item);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), contacts_(*this), tracker_(*this) {
  std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), ~0u);
  world_ = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  world_->SetContinuousPhysics(false);
  // Box2D would zero every body's force after every step, a walk over every
  // static box of the level; forces come only from addForce, so the step
  // clears them only after one was applied (see step()).
  world_->SetAutoClearForces(false);
  world_->SetContactListener(&contacts_);
  world_->SetContactFilter(&contacts_);
}

// A new Box2D world with the settings of the one it replaces.
void PhysicsWorld::makeWorld() {
  const b2World& old = *world_;
  auto fresh = std::make_unique<b2World>(old.GetGravity());
  fresh->SetAllowSleeping(old.GetAllowSleeping());
  fresh->SetWarmStarting(old.GetWarmStarting());
  fresh->SetContinuousPhysics(old.GetContinuousPhysics());
  fresh->SetSubStepping(old.GetSubStepping());
  fresh->SetAutoClearForces(old.GetAutoClearForces());
  fresh->SetContactListener(&contacts_);
  fresh->SetContactFilter(&contacts_);
  world_ = std::move(fresh);
}

void PhysicsWorld::doom(b2Body* body) {
  body->GetUserData().pointer = 0;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
  doomed_.push_back(body);
}

// A scene unloaded takes every body with it, so Box2D's world is dropped
// in one go rather than taking out each body's proxies and contacts. With
// survivors (objects kept across scenes, or made while the scene went) the
// doomed bodies go one by one; their contacts end unheard.
void PhysicsWorld::flushDoomed() {
  if (doomed_.empty()) {
    regions_.flush();
    return;
  }
  if (doomed_.size() == static_cast<std::size_t>(world_->GetBodyCount())) {
    makeWorld();
    regions_.clear();
    contacts_.forgetAll();
  } else {
    regions_.flush();
    for (b2Body* b : doomed_) world_->DestroyBody(b);
  }
  doomed_.clear();
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave first; any still here must not point into the world.
  for (Collider2D* c : colliders_)
    if (c) c->world_ = nullptr;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb) continue;
    rb->world_ = nullptr;
    state(*rb).body = nullptr;
  }
}

ColliderState& PhysicsWorld::state(Collider2D& c) { return c.state_; }
const ColliderState& PhysicsWorld::state(const Collider2D& c) { return c.state_; }
BodyState& PhysicsWorld::state(Rigidbody2D& rb) { return *rb.state_; }
const BodyState& PhysicsWorld::state(const Rigidbody2D& rb) { return *rb.state_; }
bool PhysicsWorld::isTracked(const Collider2D& c) { return c.state_.tracked; }

void PhysicsWorld::wakeTouching(b2Body& body) {
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    if (e->contact->IsTouching()) e->other->SetAwake(true);
}

// ------------------------------------------------------------------- bodies

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  BodyState& s = state(rb);
  const Pose pose = worldPose(rb.gameObject());
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(pose.p.x, pose.p.y);
  def.angle = std::atan2(pose.s, pose.c);
  def.enabled = false;  // until the component is live
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
  flushDoomed();
  s.body = world_->CreateBody(&def);
  s.serial = nextSerial_++;
  s.index = static_cast<std::uint32_t>(bodies_.size());
  bodies_.push_back(&rb);
  movingStale_ = true;
  queueBody(rb);
  markSubtreeForResolve(rb.gameObject());
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  BodyState& s = state(rb);
  for (Collider2D* c : s.colliders) {
    destroyFixture(*c);
    ColliderState& cs = state(*c);
    cs.owner = nullptr;
    cs.resolve = cs.dirty = true;
    queue(*c);
  }
  s.colliders.clear();
  if (s.body && unloading_) doom(s.body);
  else if (s.body) world_->DestroyBody(s.body);
  s.body = nullptr;
  bodies_[s.index] = nullptr;  // the hole closes at the next compaction
  holes_ = true;
  movingStale_ = true;
  if (s.queued) bodyQueue_[s.queueIndex] = nullptr;
  s.queued = false;
  markSubtreeForResolve(rb.gameObject());
}

void PhysicsWorld::refreshBodyEnabled(Rigidbody2D& rb) {
  BodyState& s = state(rb);
  const bool want = componentLive(rb) && s.simulated;
  if (!s.body || s.body->IsEnabled() == want) return;
  if (!want)
    for (Collider2D* c : s.colliders)
      if (state(*c).tracked) stopTracking(*c);
  // A body going with a scene is not switched off first: it goes whole.
  if (!want && unloading_ && rb.isPendingDestroy()) return;
  s.body->SetEnabled(want);
  if (want) {
    s.fresh = true;  // game code may have moved it meanwhile
    queueBody(rb);
    for (Collider2D* c : s.colliders) {
      state(*c).dirty = true;
      queue(*c);
    }
  }
}

void PhysicsWorld::applyMass(Rigidbody2D& rb) {
  BodyState& s = state(rb);
  if (!s.body || s.massOverride <= 0 || s.body->GetType() != b2_dynamicBody) return;
  b2MassData md;
  s.body->GetMassData(&md);
  if (md.mass > 0) md.I *= s.massOverride / md.mass;
  md.mass = s.massOverride;
  s.body->SetMassData(&md);
}

void PhysicsWorld::queueBody(Rigidbody2D& rb) { enlist(bodyQueue_, rb, state(rb)); }

void PhysicsWorld::bodyObjectChanged(Rigidbody2D& rb) {
  if (writingBack_ != &rb) queueBody(rb);  // its own pose written back is no move by game code
}

void PhysicsWorld::bodyTypeChanged(Rigidbody2D& rb) {
  BodyState& s = state(rb);
  movingStale_ = true;
  queueBody(rb);
  // What only moving bodies keep: a static body is drawn where it is and follows no path.
  if (s.body->GetType() == b2_staticBody) s.drawKnown = false;
  if (s.body->GetType() != b2_kinematicBody) s.sampled = false;
}

void PhysicsWorld::markSubtreeForResolve(GameObject& root) {
  for (Collider2D* c : root.getComponentsInChildren<Collider2D>(true)) {
    ColliderState& cs = state(*c);
    cs.resolve = cs.dirty = true;
    queue(*c);
  }
}

void PhysicsWorld::queue(Collider2D& c) { enlist(changed_, c, state(c)); }

void PhysicsWorld::colliderObjectChanged(Collider2D& c, ObjectChange change) {
  ColliderState& s = state(c);
  // A body writing its own pose back carries its colliders: their boxes in
  // the body stay as they were.
  if (change == ObjectChange::Moved && writingBack_ && s.owner == writingBack_) return;
  if (change == ObjectChange::StayListenerAdded) {
    if (s.tracked) tracker_.stayListenerAdded(s);
    return;
  }
  // Under a new parent it may belong to another body.
  if (change == ObjectChange::Reparented) s.resolve = true;
  queue(c);
}

// ---------------------------------------------------------------- colliders

ColliderRef PhysicsWorld::ref(Collider2D& c) const {
  const std::uint32_t slot = state(c).liveSlot;
  return {slot, live_[slot].generation};
}

ContactEvent PhysicsWorld::contactEvent(ContactKind kind, std::uint64_t key, Collider2D& a, Collider2D& b) const {
  ContactEvent e;
  e.kind = kind;
  e.key = key;
  e.a = ref(a);
  e.b = ref(b);
  return e;
}

void PhysicsWorld::addCollider(Collider2D& c) {
  ColliderState& s = state(c);
  if (freeLive_.empty()) {
    s.liveSlot = static_cast<std::uint32_t>(live_.size());
    live_.emplace_back();
  } else {
    s.liveSlot = freeLive_.back();
    freeLive_.pop_back();
  }
  live_[s.liveSlot].collider = &c;
  s.serial = nextSerial_++;
  s.self = &c;
  s.object = &c.gameObject();
  s.index = static_cast<std::uint32_t>(colliders_.size());
  colliders_.push_back(&c);
  queue(c);
}

void PhysicsWorld::colliderLiveChanged(Collider2D& c, bool live) {
  if (!live && state(c).tracked) stopTracking(c);
  if (live) {
    state(c).dirty = true;
    queue(c);
  }
}

void PhysicsWorld::removeCollider(Collider2D& c) {
  ColliderState& s = state(c);
  if (s.tracked) stopTracking(c);
  // Its exits go out now, as it will not be there at the next step: to the
  // other side only, as a collider gone is no longer heard of on its own object.
  // Each collider knows which waiting exits are its own, so a mass removal
  // does not search the whole list for every collider.
  // The list is borrowed, so a removal from inside a hook below gets its own.
  std::vector<ContactEvent> now = std::move(exitsNow_);
  now.clear();
  for (std::uint32_t i : s.pendingExits) {
    ContactEvent& e = pendingExits_[i];
    if (!e.toA && !e.toB) continue;  // already sent by the other side's removal
    ContactEvent out = e;
    if (e.a.slot == s.liveSlot && e.a.generation == live_[s.liveSlot].generation) out.toA = false;
    else out.toB = false;
    e.toA = e.toB = false;
    now.push_back(std::move(out));
  }
  s.pendingExits.clear();
  if (!unloading_)
    for (const ContactEvent& e : now) deliver(*this, e);
  now.clear();
  exitsNow_ = std::move(now);
  destroyFixture(c);
  if (s.owner) std::erase(state(*s.owner).colliders, &c);
  s.owner = nullptr;
  if (s.queued) changed_[s.queueIndex] = nullptr;
  s.queued = false;
  colliders_[s.index] = nullptr;  // the hole closes at the next compaction
  holes_ = true;
  // Reports still waiting for it now read it as gone.
  ++live_[s.liveSlot].generation;
  freeLive_.push_back(s.liveSlot);
}

void PhysicsWorld::destroyFixture(Collider2D& c) {
  ColliderState& s = state(c);
  // While a scene goes, a body of the collider's own goes whole with its
  // fixture, and a fixture on a body going too is left to go with it.
  if (unloading_ && s.ownBody) {
    doom(s.ownBody);
    s.ownBody = nullptr;
    s.fixture = nullptr;
    return;
  }
  if (s.fixture && s.shared) {
    s.shared = false;
    if (b2Body* empty = regions_.detach(*world_, s.fixture, unloading_)) doom(empty);
    s.fixture = nullptr;
  }
  if (s.fixture) {
    if (unloading_ && s.owner && s.owner->isPendingDestroy()) {
      s.fixture->GetUserData().pointer = 0;  // never heard of again; Box2D drops it with the body
    } else {
      s.fixture->GetBody()->DestroyFixture(s.fixture);
      if (s.owner) applyMass(*s.owner);
    }
    s.fixture = nullptr;
  }
  if (s.ownBody) {
    world_->DestroyBody(s.ownBody);
    s.ownBody = nullptr;
  }
}

bool PhysicsWorld::ownerActive(const Collider2D& c) const {
  const Rigidbody2D* rb = state(c).owner;
  return !rb || (componentLive(*rb) && rb->simulated());
}

void PhysicsWorld::startTracking(Collider2D& c) {
  ColliderState& s = state(c);
  s.tracked = true;
  refreshWorldBox(c, true);
  tracker_.insert(s);
}

void PhysicsWorld::stopTracking(Collider2D& c) {
  ColliderState& s = state(c);
  s.tracked = false;
  s.dirty = true;
  // One list kept for every removal: taking a crowd out allocates nothing per collider.
  ended_.clear();
  tracker_.remove(s, &ended_);
  if (s.moved) std::erase(moved_, &s);
  s.moved = s.enlarged = false;
  destroyFixture(c);
  if (unloading_) return;
  for (const TriggerPair& p : ended_) {
    const auto index = static_cast<std::uint32_t>(pendingExits_.size());
    p.a->pendingExits.push_back(index);
    p.b->pendingExits.push_back(index);
    pendingExits_.push_back(contactEvent(ContactKind::TriggerExit, p.key, *p.a->self, *p.b->self));
  }
}

Rect PhysicsWorld::bounds(const Collider2D& c) const {
  const ColliderState& s = state(c);
  Aabb a = s.aabb;
  if (!s.tracked) a = detail::bounds(worldBoxOf(c.gameObject().worldTransform(), c.offset_, c.boxSize()));
  return {a.lo.x, a.lo.y, a.hi.x - a.lo.x, a.hi.y - a.lo.y};
}

// ---------------------------------------------------------------- filtering

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= 32 || b >= 32) return;
  const auto bitA = 1u << a, bitB = 1u << b;
  if (collide) {
    layerMatrix_[a] |= bitB;
    layerMatrix_[b] |= bitA;
  } else {
    layerMatrix_[a] &= ~bitB;
    layerMatrix_[b] &= ~bitA;
  }
  compactLists();
  for (Collider2D* c : colliders_) {
    if (state(*c).fixture) state(*c).fixture->Refilter();
    markMoved(state(*c));
  }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= 32 || b >= 32) return true;
  return (layerMatrix_[a] >> b) & 1u;
}

void PhysicsWorld::setIgnored(Collider2D& a, Collider2D& b, bool ignore) {
  const std::uint64_t key = TriggerTracker::pairKey(state(a), state(b));
  if (ignore) ignored_.insert(key);
  else ignored_.erase(key);
  for (Collider2D* c : {&a, &b}) {
    if (state(*c).fixture) state(*c).fixture->Refilter();
    markMoved(state(*c));
  }
}

void PhysicsWorld::markMoved(ColliderState& s) {
  if (!s.tracked || s.moved) return;
  s.moved = true;
  moved_.push_back(&s);
}

bool PhysicsWorld::isIgnored(const Collider2D& a, const Collider2D& b) const { return isIgnored(state(a), state(b)); }

bool PhysicsWorld::isIgnored(const ColliderState& a, const ColliderState& b) const {
  return !ignored_.empty() && ignored_.count(TriggerTracker::pairKey(a, b)) > 0;
}

bool PhysicsWorld::mayTouch(const Collider2D& a, const Collider2D& b) const {
  return layersCollide(state(a).layer, state(b).layer) && !isIgnored(a, b);
}

bool PhysicsWorld::mayTrigger(const ColliderState& a, const ColliderState& b) const {
  if (!a.tracked || !b.tracked || (!a.builtTrigger && !b.builtTrigger)) return false;
  if (a.owner || b.owner) {
    if (a.owner == b.owner) return false;
  } else if (a.object == b.object || a.object->isDescendantOf(*b.object) || b.object->isDescendantOf(*a.object)) {
    return false;  // one static piece: a block and its trigger zone, a box and its markers
  }
  return layersCollide(a.layer, b.layer) && !isIgnored(a, b);
}

// ------------------------------------------------------------------ queries

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 p, int layerMask) const {
  std::vector<Collider2D*> out;
  tracker_.query(Aabb{p, p}, [&](ColliderState& c) {
    if (((layerMask >> (c.layer & 31)) & 1) && contains(c.world, p)) out.push_back(c.self);
  });
  std::sort(out.begin(), out.end(), [](auto* x, auto* y) { return state(*x).serial < state(*y).serial; });
  return out;
}

std::vector<Collider2D*> PhysicsWorld::overlapBox(Vec2 center, Vec2 size, int layerMask) const {
  const Obb box{center, {std::fabs(size.x) / 2, std::fabs(size.y) / 2}};
  std::vector<Collider2D*> out;
  tracker_.query(detail::bounds(box), [&](ColliderState& c) {
    if (((layerMask >> (c.layer & 31)) & 1) && overlaps(c.world, box, 0)) out.push_back(c.self);
  });
  std::sort(out.begin(), out.end(), [](auto* x, auto* y) { return state(*x).serial < state(*y).serial; });
  return out;
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
  RaycastHit2D best;
  const float len = direction.length();
  if (len <= 0 || distance < 0) return best;
  const Vec2 dir = direction / len;
  std::uint32_t bestSerial = 0;
  tracker_.raycast(origin, origin + dir * distance, [&](ColliderState& s) {
    if (!((layerMask >> (s.layer & 31)) & 1)) return;
    float d = 0;
    Vec2 n;
    if (!detail::raycast(s.world, origin, dir, distance, d, n)) return;
    if (best && (d > best.distance || (d == best.distance && s.serial > bestSerial))) return;
    best = {s.self, origin + dir * d, n, d};
    bestSerial = s.serial;
  });
  return best;
}

// --------------------------------------------------------------------- step

// Bodies and colliders leave holes in the lists, so removing one costs the
// same at any scene size; the lists are closed up before they are walked.
void PhysicsWorld::compactLists() {
  if (holes_) closeHoles();
  if (movingStale_) {
    movingStale_ = false;
    // Bodies that stay keep their settled mark (a body gone may have left
    // its place to a newer one: the mark goes with the place's own body).
    movingBefore_.swap(moving_);
    moving_.clear();
    for (Rigidbody2D* rb : bodies_) {
      BodyState& s = state(*rb);
      const std::uint32_t was = s.movingIndex;
      const bool settled = was < movingBefore_.size() && movingBefore_[was].state == &s && movingBefore_[was].settled;
      s.movingIndex = BodyState::kNotMoving;
      if (s.body->GetType() == b2_staticBody) continue;
      s.movingIndex = static_cast<std::uint32_t>(moving_.size());
      moving_.push_back({rb, &s, s.body, settled});
    }
    movingBefore_.clear();
  }
}

void PhysicsWorld::closeHoles() {
  holes_ = false;
  std::uint32_t kept = 0;
  for (Rigidbody2D* rb : bodies_)
    if (rb) {
      state(*rb).index = kept;
      bodies_[kept++] = rb;
    }
  bodies_.resize(kept);
  kept = 0;
  for (Collider2D* c : colliders_)
    if (c) {
      state(*c).index = kept;
      colliders_[kept++] = c;
    }
  colliders_.resize(kept);
}

void PhysicsWorld::step(float dt) {
  unloading_ = false;
  flushDoomed();
  compactLists();
  syncBodies(dt);
  syncColliders();
  contacts_.beginStep();
  world_->Step(dt, 8, 3);
  if (forcesApplied_) {
    world_->ClearForces();
    forcesApplied_ = false;
  }
  contacts_.endStep();
  gatherStepping();  // with the bodies Box2D woke in the step
  writeBack();
  recordDrawPoses();
  refreshMovedBoxes();
  settleResting();
  dispatch();
}

// A long level's enemies rest asleep on the ground most of the time, far
// from the player. A settled body has nothing to sync, write back, record
// or place (each of those would leave it exactly as it is), so the step
// walks only the others. Box2D wakes a body by a touch or an island it
// joins, game code by a move or a change (which lists the body), and
// either way it takes part again from that moment.
void PhysicsWorld::gatherStepping() {
  stepping_.clear();
  for (MovingBody& m : moving_) {
    if (m.settled) {
      if (!m.body->IsAwake()) continue;
      m.settled = false;
    }
    stepping_.push_back(m.rb);
  }
}

void PhysicsWorld::settleResting() {
  for (Rigidbody2D* rb : stepping_) {
    BodyState& s = state(*rb);
    const b2Body* b = s.body;
    if (b->IsAwake() || !b->IsEnabled() || b->GetType() != b2_dynamicBody) continue;
    if (s.queued || s.fresh || s.hasMoveTarget || s.following || s.skipWriteBack) continue;
    // Recorded twice where it stands: the next record would change nothing.
    if (!s.drawKnown || s.drawJumped || !(s.drawFrom == s.drawTo) || s.drawAngleFrom != s.drawAngleTo ||
        s.drawAngleTo != b->GetAngle())
      continue;
    const b2Transform& xf = b->GetTransform();
    if (!s.boxValid || !(s.boxPose.p == Vec2{xf.p.x, xf.p.y}) || s.boxPose.c != xf.q.c || s.boxPose.s != xf.q.s)
      continue;
    const GameObject& o = rb->gameObject();
    if (!(o.position().xy() == s.drawTo) || !(o.rotation() == s.drawRotation) || chainKeyToRoot(o) != s.chainKey)
      continue;
    moving_[s.movingIndex].settled = true;
  }
}

// Taken before the contacts go out: a contact handler that teleports the
// object leaves it off its recorded pose, and it is then drawn where it is.
void PhysicsWorld::recordDrawPoses() {
  for (Rigidbody2D* rb : stepping_) {
    BodyState& s = state(*rb);
    if (!s.body->IsEnabled() || s.body->GetType() == b2_staticBody) {
      s.drawKnown = false;
      continue;
    }
    const GameObject& o = rb->gameObject();
    const Vec2 now = o.position().xy();
    const float angle = s.body->GetAngle();
    if (!s.drawKnown || s.drawJumped) s.drawAngleFrom = angle;
    else s.drawAngleFrom = s.drawAngleTo;
    if (!s.drawKnown) s.drawFrom = now;
    else if (!s.drawJumped) s.drawFrom = s.drawTo;
    s.drawTo = now;
    s.drawAngleTo = angle;
    s.drawRotation = o.rotation();
    s.drawKnown = true;
    s.drawJumped = false;
  }
}

Vec2 PhysicsWorld::drawnPosition(const Rigidbody2D& rb) const {
  const BodyState& s = *rb.state_;
  const Vec2 now = rb.gameObject().position().xy();
  if (!s.drawKnown || !(now == s.drawTo)) return now;
  return lerp(s.drawFrom, s.drawTo, engine_.time().fixedStepAlpha);
}

void PhysicsWorld::beforeRender() {
  compactLists();
  for (const MovingBody& m : moving_) {
    if (m.settled) continue;  // drawn where it rests
    Rigidbody2D* rb = m.rb;
    const BodyState& s = *m.state;
    const bool turns = s.drawAngleFrom != s.drawAngleTo;
    if (!s.drawKnown || (s.drawFrom == s.drawTo && !turns) || !componentLive(*rb)) continue;
    GameObject& o = rb->gameObject();
    const Vec2 now = o.position().xy();
    if (!(now == s.drawTo)) continue;  // game code moved it since the step
    const float alpha = engine_.time().fixedStepAlpha;
    const Vec2 drawn = lerp(s.drawFrom, s.drawTo, alpha);
    // Turned by game code since (a player facing the other way): no turn drawn.
    const float turn = o.rotation() == s.drawRotation
                           ? (lerp(s.drawAngleFrom, s.drawAngleTo, alpha) - s.drawAngleTo) / kDegToRad
                           : 0.f;
    if (drawn == now && turn == 0) continue;
    engine_.setDrawOffset(o, Vec3(drawn - now), turn);
  }
}

void PhysicsWorld::lateFrame() {
  compactLists();
  const double now = engine_.time().frameTime;
  for (const MovingBody& m : moving_) {
    if (m.settled) continue;  // dynamic: nothing to sample
    Rigidbody2D* rb = m.rb;
    BodyState& s = *m.state;
    if (!s.body->IsEnabled() || s.body->GetType() != b2_kinematicBody) {
      s.sampled = false;
      continue;
    }
    GameObject& o = rb->gameObject();
    const std::uint64_t key = chainKeyToRoot(o);
    if (key == s.chainKey) {
      // Not moved by game code since the last step: if it was, it stopped.
      if (s.sampled && key == s.sampleKey) s.sampleRate = {};
      continue;
    }
    const Vec2 p = o.position().xy();
    s.sampleRate = s.sampled && now > s.sampleTime ? (p - s.samplePos) / static_cast<float>(now - s.sampleTime) : Vec2{};
    s.samplePos = p;
    s.sampleTime = now;
    s.sampleKey = key;
    s.sampled = true;
  }
}

// Moving bodies every step, static ones only when listed; all in creation
// order, as Box2D's broad phase meets their moves in the order they are made.
void PhysicsWorld::syncBodies(float dt) {
  const double stepEnd = engine_.time().fixedTime;
  syncedStatics_.clear();
  for (Rigidbody2D* rb : bodyQueue_) {
    if (!rb) continue;
    BodyState& s = state(*rb);
    s.queued = false;
    if (s.movingIndex != BodyState::kNotMoving) moving_[s.movingIndex].settled = false;  // moved or changed by game code
    if (s.body->GetType() == b2_staticBody) syncedStatics_.push_back(rb);
  }
  bodyQueue_.clear();
  gatherStepping();
  const auto older = [](const Rigidbody2D* x, const Rigidbody2D* y) { return state(*x).serial < state(*y).serial; };
  std::sort(syncedStatics_.begin(), syncedStatics_.end(), older);
  std::size_t next = 0;
  for (Rigidbody2D* rb : stepping_) {
    while (next < syncedStatics_.size() && older(syncedStatics_[next], rb)) syncBody(*syncedStatics_[next++], dt, stepEnd);
    syncBody(*rb, dt, stepEnd);
  }
  while (next < syncedStatics_.size()) syncBody(*syncedStatics_[next++], dt, stepEnd);
}

void PhysicsWorld::syncBody(Rigidbody2D& rb, float dt, double stepEnd) {
  BodyState& s = state(rb);
  b2Body* b = s.body;
  if (!b->IsEnabled()) return;
  GameObject& o = rb.gameObject();
  const std::uint64_t key = chainKeyToRoot(o);
  const bool kinematic = b->GetType() == b2_kinematicBody;
  const b2Vec2 bp = b->GetPosition();
  // A kinematic body moved in the frame travels to where the object will
  // be at the end of the step at its current rate, so a tween sampled by
  // 60 Hz frames gives a steady velocity at 50 Hz. Moved in fixedUpdate,
  // it goes where it was put.
  const bool onPath = kinematic && s.sampled && key == s.sampleKey;
  const auto pathTarget = [&] {
    return s.samplePos + s.sampleRate * static_cast<float>(std::max(0.0, stepEnd - s.sampleTime));
  };
  Vec2 follow;
  float followAngle = 0;
  bool follows = false;
  if (key != s.chainKey || s.fresh) {
    // Game code moved the object (or it is new): the body goes there.
    const Quat rot = o.rotation();
    const Vec3 scale = o.lossyScale();
    if (!(rot == s.frameRotation) || !(scale == s.frameScale)) {
      s.frameRotation = rot;
      s.frameScale = scale;
      ++s.frameChanges;
    }
    const Vec2 p = o.position().xy();
    const float angle = rot.eulerZ() * kDegToRad;
    const Vec2 target = onPath ? pathTarget() : p;
    const Vec2 dp{target.x - bp.x, target.y - bp.y};
    const float da = wrapAngle(angle - b->GetAngle());
    if (!s.fresh && kinematic && dp.length() <= kFollowDistance && std::fabs(da) <= kFollowAngle) {
      follow = dp;
      followAngle = da;
      follows = true;
    } else {
      wakeTouching(*b);
      b->SetTransform(b2Vec2(p.x, p.y), angle);
      s.drawFrom = p;
      s.drawJumped = true;
      if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
      s.sampled = false;
    }
    s.chainKey = key;
    s.fresh = false;
    s.lastX = p.x;
    s.lastY = p.y;
    s.lastAngle = angle;
  } else if (onPath) {
    // Not moved since the last step: still on its way within this frame,
    // or settling where it stopped.
    const Vec2 target = pathTarget();
    follow = {target.x - bp.x, target.y - bp.y};
    follows = follow.x != 0 || follow.y != 0;
    if (!follows && s.sampleRate == Vec2{}) s.sampled = false;
  }
  const bool moveTarget = s.hasMoveTarget;
  if (moveTarget) {
    s.hasMoveTarget = false;
    follow += Vec2{s.moveTarget.x - bp.x, s.moveTarget.y - bp.y};
    follows = true;
  }
  s.skipWriteBack = false;
  if (follows && kinematic && !b->GetContactList() && !moveTarget && b->GetLinearVelocity() == b2Vec2_zero &&
      b->GetAngularVelocity() == 0) {
    // Nothing near it to carry or push: a plain move is cheaper than a
    // velocity (the body need not take part in the solver).
    b->SetTransform(b2Vec2(bp.x + follow.x, bp.y + follow.y), b->GetAngle() + followAngle);
    s.skipWriteBack = true;
    follows = false;
  }
  if (follows && b->GetType() != b2_staticBody) {
    const b2Vec2 v = b->GetLinearVelocity();
    s.savedVelocity = {v.x, v.y};
    s.savedAngularVelocity = b->GetAngularVelocity();
    s.following = true;
    // Moved by game code alone, the object stays where game code put it.
    s.skipWriteBack = kinematic && !moveTarget && v.x == 0 && v.y == 0 && s.savedAngularVelocity == 0;
    b->SetLinearVelocity(b2Vec2(v.x + follow.x / dt, v.y + follow.y / dt));
    b->SetAngularVelocity(s.savedAngularVelocity + followAngle / dt);
  }
}

void PhysicsWorld::resolveOwner(Collider2D& c) {
  ColliderState& s = state(c);
  s.resolve = false;
  Rigidbody2D* owner = nullptr;
  // Only objects that hold a body are asked for it by type.
  for (GameObject* g = &c.gameObject(); g && !owner; g = g->parent())
    if (g->bodyCount() > 0) owner = g->getComponent<Rigidbody2D>();
  if (owner == s.owner) return;
  destroyFixture(c);
  if (s.owner) std::erase(state(*s.owner).colliders, &c);
  s.owner = owner;
  if (owner) state(*owner).colliders.push_back(&c);
  s.dirty = true;
}

std::uint64_t PhysicsWorld::colliderChainKey(Collider2D& c, bool& ownerFound) const {
  const ColliderState& s = state(c);
  const GameObject* stop = s.owner ? &s.owner->gameObject() : nullptr;
  std::uint64_t h = 0;
  ownerFound = !stop;
  for (const GameObject* g = &c.gameObject(); g; g = g->parent()) {
    if (g == stop) {
      ownerFound = true;
      break;
    }
    h = mix(h, g, g->transformVersion());
  }
  if (s.owner) h = mix(h, s.owner, state(*s.owner).frameChanges);
  return h;
}

void PhysicsWorld::syncColliders() {
  if (changed_.empty()) return;
  syncing_.swap(changed_);
  std::erase(syncing_, nullptr);
  // In creation order, as Box2D's fixtures and reports follow the order they are made in.
  // They are mostly queued in that order already; then one pass tells.
  const auto older = [](const Collider2D* x, const Collider2D* y) { return state(*x).serial < state(*y).serial; };
  if (!std::is_sorted(syncing_.begin(), syncing_.end(), older)) std::sort(syncing_.begin(), syncing_.end(), older);
  for (Collider2D* c : syncing_) state(*c).queued = false;
  // A level's colliders come in one step: room for all of them at once.
  tracker_.reserve(syncing_.size());
  if (moved_.size() + syncing_.size() > moved_.capacity())
    moved_.reserve(std::max(moved_.size() + syncing_.size(), moved_.capacity() * 2));
  for (Collider2D* c : syncing_) {
    ColliderState& s = state(*c);
    // One that is not live is looked at again when it becomes live.
    if (!componentLive(*c)) continue;
    if (s.resolve) resolveOwner(*c);
    bool ownerFound = true;
    std::uint64_t key = colliderChainKey(*c, ownerFound);
    if (!ownerFound || (key != s.chainKey && !s.owner)) {
      // Moved out from under its body, or a bodiless collider moved (it may
      // have been put under a body).
      resolveOwner(*c);
      key = colliderChainKey(*c, ownerFound);
    }
    if (!ownerActive(*c)) {
      if (s.tracked) stopTracking(*c);
      continue;
    }
    if (key != s.chainKey) s.dirty = true;
    s.chainKey = key;
    const Vec2 size = c->boxSize();
    if (!(size == s.builtSize) || !(c->offset_ == s.builtOffset) || c->isTrigger_ != s.builtTrigger ||
        c->friction_ != s.builtFriction || c->bounciness_ != s.builtBounce || c->density_ != s.builtDensity)
      s.dirty = true;
    const int layer = c->gameObject().layer();
    if (layer != s.layer) {
      s.layer = layer;
      if (s.fixture) s.fixture->Refilter();
      markMoved(s);
    }
    if (!s.dirty) continue;
    const bool triggerChanged = c->isTrigger_ != s.builtTrigger;
    rebuild(*c);
    if (s.tracked) {
      s.enlarged = s.enlarged || triggerChanged;  // it may pair with colliders it ignored so far
      refreshWorldBox(*c, true);
    } else {
      startTracking(*c);
    }
  }
  syncing_.clear();
}

void PhysicsWorld::rebuild(Collider2D& c) {
  ColliderState& s = state(c);
  s.dirty = false;
  const Vec2 size = c.boxSize();
  GameObject& frameObject = s.owner ? s.owner->gameObject() : c.gameObject();
  // A bodiless collider's frame is its own object: one walk up its parents serves both.
  const GameObject::WorldTransform own = c.gameObject().worldTransform();
  const Pose frame = &frameObject == &c.gameObject() ? poseOf(own) : worldPose(frameObject);
  const Obb local = inFrame(frame, worldBoxOf(own, c.offset_, size));
  if (!usableGeometry(frame, local)) {
    // Box2D asserts on such numbers: the collider stays out of the world.
    if (s.fixture) destroyFixture(c);
    if (!s.refused) logWarning("physics: collider of '", c.gameObject().name(), "' has an unusable size or place (",
                               size.x, "x", size.y, " at ", frame.p.x, ",", frame.p.y, "); it takes no part");
    s.refused = true;
    return;
  }
  s.refused = false;
  const bool materialChanged =
      c.friction_ != s.builtFriction || c.bounciness_ != s.builtBounce || c.density_ != s.builtDensity;
  const bool shapeChanged = !local.nearlyEquals(s.local, kGeometryEps);
  s.local = local;
  s.builtSize = size;
  s.builtOffset = c.offset_;
  s.builtTrigger = c.isTrigger_;
  s.builtFriction = c.friction_;
  s.builtBounce = c.bounciness_;
  s.builtDensity = c.density_;

  if (!s.owner) {
    const bool frameMoved = frame.p != s.frame.p || frame.c != s.frame.c || frame.s != s.frame.s;
    s.frame = frame;
    // A box that game code moves keeps a body of its own from then on, so
    // each move keeps its contacts, as for any body set somewhere else.
    if (frameMoved && s.shared) {
      destroyFixture(c);
      s.solo = true;
    }
    if (s.ownBody) {
      const b2Vec2 p = s.ownBody->GetPosition();
      if (p.x != frame.p.x || p.y != frame.p.y || s.ownBody->GetAngle() != std::atan2(frame.s, frame.c)) {
        wakeTouching(*s.ownBody);
        s.ownBody->SetTransform(b2Vec2(frame.p.x, frame.p.y), std::atan2(frame.s, frame.c));
      }
    }
  }
  if (s.fixture && (c.isTrigger_ || shapeChanged || materialChanged)) destroyFixture(c);
  if (c.isTrigger_) {
    if (s.ownBody) destroyFixture(c);
    return;
  }
  if (s.fixture) return;

  flushDoomed();  // before Box2D makes anything
  b2PolygonShape shape;
  shape.SetAsBox(std::max(local.half.x, kMinHalfExtent), std::max(local.half.y, kMinHalfExtent),
                 b2Vec2(local.center.x, local.center.y), std::atan2(local.s, local.c));
  b2FixtureDef def;
  def.shape = &shape;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.density = c.density_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  b2Body* body = s.owner ? state(*s.owner).body : s.ownBody;
  if (!body && !s.solo && shareStatic_) {
    s.fixture = regions_.attach(*world_, frame, shape, def);
    if (s.fixture) {
      s.shared = true;
      return;
    }
  }
  if (!body) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_staticBody;
    bodyDef.position.Set(frame.p.x, frame.p.y);
    bodyDef.angle = std::atan2(frame.s, frame.c);
    s.ownBody = body = world_->CreateBody(&bodyDef);
  }
  s.fixture = body->CreateFixture(&def);
  if (s.owner) applyMass(*s.owner);
}

void PhysicsWorld::refreshWorldBox(Collider2D& c, bool force) {
  ColliderState& s = state(c);
  Pose frame = s.frame;
  if (s.owner) {
    const b2Transform& xf = state(*s.owner).body->GetTransform();
    frame = Pose{{xf.p.x, xf.p.y}, xf.q.c, xf.q.s};
  }
  const Obb world = place(frame, s.local);
  const Aabb aabb = detail::bounds(world);
  if (!force && aabb == s.aabb && world.nearlyEquals(s.world, 0)) return;
  const Vec2 displacement = world.center - s.world.center;
  s.world = world;
  s.aabb = aabb;
  if (s.proxy >= 0) tracker_.update(s, displacement);
  markMoved(s);
}

void PhysicsWorld::writeBack() {
  for (Rigidbody2D* rb : stepping_) {
    BodyState& s = state(*rb);
    b2Body* b = s.body;
    if (s.following) {
      s.following = false;
      b->SetLinearVelocity(b2Vec2(s.savedVelocity.x, s.savedVelocity.y));
      b->SetAngularVelocity(s.savedAngularVelocity);
    }
    if (!b->IsEnabled() || b->GetType() == b2_staticBody || !b->IsAwake() || s.skipWriteBack) continue;
    const b2Vec2 p = b->GetPosition();
    const float angle = b->GetAngle();
    if (p.x == s.lastX && p.y == s.lastY && angle == s.lastAngle) continue;
    GameObject& o = rb->gameObject();
    writingBack_ = rb;
    o.setPosition({p.x, p.y, o.position().z});
    if (angle != s.lastAngle) {
      const Quat rot = Quat::fromEulerZ((angle - s.lastAngle) / kDegToRad) * o.rotation();
      o.setRotation(rot);
      s.frameRotation = o.rotation();
    }
    writingBack_ = nullptr;
    s.lastX = p.x;
    s.lastY = p.y;
    s.lastAngle = angle;
    s.chainKey = chainKeyToRoot(o);
  }
}

// Static bodies move only when synced, so only those synced in this step are looked at.
void PhysicsWorld::refreshMovedBoxes() {
  for (Rigidbody2D* rb : stepping_) refreshBoxesOf(*rb);
  for (Rigidbody2D* rb : syncedStatics_) refreshBoxesOf(*rb);
  syncedStatics_.clear();
}

void PhysicsWorld::refreshBoxesOf(Rigidbody2D& rb) {
  BodyState& s = state(rb);
  if (!s.body->IsEnabled()) return;
  const b2Transform& xf = s.body->GetTransform();
  const Pose pose{{xf.p.x, xf.p.y}, xf.q.c, xf.q.s};
  if (s.boxValid && pose.p == s.boxPose.p && pose.c == s.boxPose.c && pose.s == s.boxPose.s) return;
  s.boxPose = pose;
  s.boxValid = true;
  for (Collider2D* c : s.colliders)
    if (state(*c).tracked) refreshWorldBox(*c, false);
}

void PhysicsWorld::dispatch() {
  TriggerChanges changes;
  tracker_.step(moved_, changes);
  for (ColliderState* c : moved_) c->moved = c->enlarged = false;
  moved_.clear();

  // Stays are gathered only for pairs with a side that may handle them,
  // and go out in key order.
  std::vector<TriggerTracker::PairPlace> stays;
  tracker_.forEachStaying([&](TriggerTracker::PairPlace place, const TriggerPair&) { stays.push_back(place); });

  std::vector<ContactEvent> events;
  events.reserve(changes.entered.size() + changes.exited.size() + pendingExits_.size());
  auto add = [&](ContactKind kind, const TriggerPair& p) {
    events.push_back(contactEvent(kind, p.key, *p.a->self, *p.b->self));
  };
  for (const TriggerPair& p : changes.entered) add(ContactKind::TriggerEnter, p);
  const std::size_t firstExit = events.size();
  for (const TriggerPair& p : changes.exited) add(ContactKind::TriggerExit, p);
  for (ContactEvent& e : pendingExits_) {
    for (Collider2D* side : {resolve(e.a), resolve(e.b)})
      if (side) state(*side).pendingExits.clear();
    events.push_back(std::move(e));
  }
  pendingExits_.clear();
  std::stable_sort(events.begin() + static_cast<std::ptrdiff_t>(firstExit), events.end(),
                   [](const ContactEvent& x, const ContactEvent& y) { return x.key < y.key; });

  std::vector<SolidBegin> begins = contacts_.takeBegins();
  std::sort(begins.begin(), begins.end(), [](const SolidBegin& x, const SolidBegin& y) {
    return TriggerTracker::pairKey(state(*x.a), state(*x.b)) < TriggerTracker::pairKey(state(*y.a), state(*y.b));
  });
  for (const SolidBegin& sb : begins) {
    ContactEvent e =
        contactEvent(ContactKind::CollisionEnter, TriggerTracker::pairKey(state(*sb.a), state(*sb.b)), *sb.a, *sb.b);
    e.solid = &sb;
    events.push_back(std::move(e));
  }
  for (std::size_t i = 0; i < firstExit; ++i) deliver(*this, events[i]);
  for (const TriggerTracker::PairPlace& place : stays) deliverStay(tracker_, place);
  for (std::size_t i = firstExit; i < events.size(); ++i) deliver(*this, events[i]);
}

}  // namespace eng::detail

// Box2D times every part of every step, and of every island in it, for a
// profile (b2World::GetProfile) that this engine never reads; each reading
// asks the system clock, about a sixth of a step with sixty walking enemies.
// These definitions take the place of Box2D's own timer (Box2D calls it
// through the dynamic linker), so the profile reads zero and costs nothing.
// Nothing Box2D simulates depends on it.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
