/*
 * Keeps the scene tree, works out world transforms from it and tells the engine and watching
 * components of changes. World values are never cached: they are computed up the parent chain on
 * each call, so moving a parent needs no update below it. World setters convert into the parent's
 * space and go through the local setters, which raise the version and notify. The active state is
 * cached instead, so it is pushed down the tree whenever an own flag or a parent changes.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/core/Engine.h"

namespace eng {
namespace {
// Equals the inverse only for a unit quaternion, so the conversions to local space rely on
// rotations being normalised.
Quat conjugate(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
// An axis scaled to 0 gives 0 instead of infinity, so it can't spread NaN into local positions and
// scales.
float safeInverse(float v) { return v == 0 ? 0 : 1 / v; }
}  // namespace

GameObject::GameObject(Engine& engine, std::string name, std::uint64_t id)
    : engine_(engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// Tags are few and most objects have the default: each is kept once, for
// the process's lifetime (objects anywhere point at it).
namespace {
std::mutex g_tagsGuard;
std::unordered_set<std::string>& tags() {
  static auto* all = new std::unordered_set<std::string>();
  return *all;
}
}  // namespace

const std::string* GameObject::internTag(std::string tag) {
  const std::lock_guard<std::mutex> lock(g_tagsGuard);
  // A duplicate insert yields the element already there. Set elements keep their address through a
  // rehash, so the pointer stays good after the lock is released.
  return &*tags().insert(std::move(tag)).first;
}

const std::string* GameObject::untagged() {
  static const std::string* const tag = internTag("Untagged");
  return tag;
}

void GameObject::setTag(std::string tag) { tag_ = internTag(std::move(tag)); }

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
  // Reads the parent's cached flag, so a parent must be updated before its children.
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this flag alone, so an unchanged result ends the walk: switching on an
  // object under an inactive parent stops here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_.activationChanged(*this, now);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy();
}

void GameObject::setLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  notifyOwn(ObjectChange::Layer);
}

void GameObject::addStayListener() {
  ++stayListeners_;
  notifyOwn(ObjectChange::StayListenerAdded);
}

void GameObject::notifyOwn(ObjectChange change) {
  if (!watchedBelow_) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Refers to the component, not its slot in the vector, so it survives the vector growing
    // during the callback.
    Component& c = *components_[i];
    if (c.watchesObject_ && c.lifetime().alive()) c.onObjectChanged(change);
  }
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  // A parent from the object's own subtree would close a loop, and every walk up the chain would
  // then run forever.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
  // Only a move that keeps the world pose needs it (worked out up the old parent chain).
  Vec3 worldPos, worldScale{1, 1, 1};
  Quat worldRot;
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // Writes the fields directly: the setters would send a Moved notice each, where one Reparented
    // is sent below.
    localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? conjugate(parent_->rotation()) * worldRot : worldRot;
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent of scale 4 becomes local 0.5.
    localScale_ = {worldScale.x * safeInverse(ps.x), worldScale.y * safeInverse(ps.y), worldScale.z * safeInverse(ps.z)};
  }
  ++transformVersion_;
  if (watchedBelow_) {
    // The new ancestors need the mark, or notices of their moves would stop short of this subtree.
    if (parent_) parent_->markWatched();
    notifySubtree(ObjectChange::Reparented);
  }
  refreshActiveInHierarchy();
}

void GameObject::markWatched() {
  // A marked object's ancestors are marked too, so the climb can end at the first mark it meets.
  for (GameObject* o = this; o && !o->watchedBelow_; o = o->parent_) o->watchedBelow_ = true;
}

bool GameObject::notifySubtree(ObjectChange change) {
  if (!watchedBelow_) return false;
  bool any = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.watchesObject_ || !c.lifetime().alive()) continue;
    any = true;
    c.onObjectChanged(change);
  }
  // The call stands before the ||, so a watcher found earlier doesn't keep later siblings from
  // being told.
  for (std::size_t i = 0; i < children_.size(); ++i) any = children_[i]->notifySubtree(change) || any;
  watchedBelow_ = any;
  return any;
}

GameObject* GameObject::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* c : children_) {
    if (c->pendingFree_ || c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name, so a failed branch moves on to the next match. For "Body/Feet",
    // each "Body" is searched for "Feet".
    if (GameObject* deeper = c->find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

// An object doesn't count as its own descendant, which is why setParent() tests for itself
// separately.
bool GameObject::isDescendantOf(const GameObject& other) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void GameObject::setRotation(Quat q) { setLocalRotation(parent_ ? conjugate(parent_->rotation()) * q : q); }

Vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale().scaled(localScale_) : localScale_; }

// The same sums as position() (through the parent's transformPoint()),
// rotation() and lossyScale(), in the same order.
GameObject::WorldTransform GameObject::worldTransform() const {
  if (!parent_) return {localPosition_, localRotation_, localScale_};
  const WorldTransform p = parent_->worldTransform();
  return {p.position + p.rotation.rotate(p.scale.scaled(localPosition_)), p.rotation * localRotation_,
          p.scale.scaled(localScale_)};
}

Vec3 GameObject::transformPoint(Vec3 local) const {
  return position() + rotation().rotate(lossyScale().scaled(local));
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  // Undoes transformPoint() in reverse order: position, rotation, then scale. Unrotated at x 10
  // with scale 2, local 3 maps to 16, and back as (16 - 10) / 2 = 3.
  const Vec3 unrotated = conjugate(rotation()).rotate(world - position());
  const Vec3 s = lossyScale();
  return {unrotated.x * safeInverse(s.x), unrotated.y * safeInverse(s.y), unrotated.z * safeInverse(s.z)};
}

void GameObject::attach(std::unique_ptr<Component> component) {
  // Taken before the move below empties the pointer.
  Component& c = *component;
  c.object_ = this;
  // Room for a few from the first: most objects get two or three, and each
  // growth would be an allocation more per object.
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(std::move(component));
  if (c.watchesObject_) markWatched();
  engine_.attached(*this, c);
}

}  // namespace eng
