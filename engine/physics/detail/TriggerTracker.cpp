#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {
namespace {
ColliderState& st(Collider2D& c) { return PhysicsWorld::state(c); }

Aabb grown(const Aabb& a, float m) { return {{a.lo.x - m, a.lo.y - m}, {a.hi.x + m, a.hi.y + m}}; }
}  // namespace

std::uint64_t TriggerTracker::pairKey(const Collider2D& a, const Collider2D& b) {
  std::uint64_t x = PhysicsWorld::state(a).serial, y = PhysicsWorld::state(b).serial;
  if (x > y) std::swap(x, y);
  return (x << 32) | y;
}

void TriggerTracker::insert(Collider2D& c) {
  ColliderState& s = st(c);
  s.proxyAll = all_.CreateProxy(toB2(s.aabb), &c);
  if (s.builtTrigger) s.proxyTrigger = triggers_.CreateProxy(toB2(s.aabb), &c);
}

void TriggerTracker::remove(Collider2D& c, std::vector<TriggerPair>* ended) {
  ColliderState& s = st(c);
  if (s.proxyAll >= 0) all_.DestroyProxy(s.proxyAll);
  if (s.proxyTrigger >= 0) triggers_.DestroyProxy(s.proxyTrigger);
  s.proxyAll = s.proxyTrigger = -1;
  std::erase_if(touching_, [&](const TriggerPair& p) {
    if (p.a != &c && p.b != &c) return false;
    if (ended) ended->push_back(p);
    return true;
  });
}

void TriggerTracker::update(Collider2D& c) {
  ColliderState& s = st(c);
  if (s.proxyAll < 0) return;
  const b2AABB box = toB2(s.aabb);
  const b2Vec2 none(0, 0);
  all_.MoveProxy(s.proxyAll, box, none);
  if (s.builtTrigger && s.proxyTrigger < 0) s.proxyTrigger = triggers_.CreateProxy(box, &c);
  else if (!s.builtTrigger && s.proxyTrigger >= 0) {
    triggers_.DestroyProxy(s.proxyTrigger);
    s.proxyTrigger = -1;
  } else if (s.proxyTrigger >= 0) {
    triggers_.MoveProxy(s.proxyTrigger, box, none);
  }
}

bool TriggerTracker::touching(Collider2D& a, Collider2D& b) const {
  return overlaps(st(a).world, st(b).world, Physics2D::kContactSkin);
}

void TriggerTracker::findPairs(Collider2D& c, std::vector<TriggerPair>& out) const {
  const ColliderState& s = st(c);
  if (!s.tracked) return;
  auto visit = [&](std::int32_t id, const b2DynamicTree& tree) {
    auto* other = static_cast<Collider2D*>(tree.GetUserData(id));
    if (other == &c || !world_.mayTrigger(c, *other) || !touching(c, *other)) return;
    const bool older = s.serial < st(*other).serial;
    out.push_back({pairKey(c, *other), older ? &c : other, older ? other : &c});
  };
  struct Cb {
    const b2DynamicTree* tree;
    decltype(visit)* fn;
    bool QueryCallback(std::int32_t id) {
      (*fn)(id, *tree);
      return true;
    }
  };
  const b2DynamicTree& tree = s.builtTrigger ? all_ : triggers_;
  Cb cb{&tree, &visit};
  tree.Query(&cb, toB2(grown(s.aabb, Physics2D::kContactSkin)));
}

void TriggerTracker::step(const std::vector<Collider2D*>& moved, TriggerChanges& out) {
  std::vector<TriggerPair> next;
  next.reserve(touching_.size() + moved.size());
  // Pairs where neither side moved keep their state unless their filter changed.
  for (const TriggerPair& p : touching_)
    if (!st(*p.a).moved && !st(*p.b).moved && world_.mayTrigger(*p.a, *p.b)) next.push_back(p);
  for (Collider2D* c : moved) findPairs(*c, next);
  std::sort(next.begin(), next.end());
  next.erase(std::unique(next.begin(), next.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; }),
             next.end());

  auto oldIt = touching_.begin();
  auto newIt = next.begin();
  while (oldIt != touching_.end() || newIt != next.end()) {
    if (newIt == next.end() || (oldIt != touching_.end() && oldIt->key < newIt->key)) {
      out.exited.push_back(*oldIt++);
    } else if (oldIt == touching_.end() || newIt->key < oldIt->key) {
      out.entered.push_back(*newIt++);
    } else {
      out.stayed.push_back(*newIt++);
      ++oldIt;
    }
  }
  touching_ = std::move(next);
}

}  // namespace eng::detail
