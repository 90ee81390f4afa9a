#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {
namespace {
Aabb grown(const Aabb& a, float m) { return {{a.lo.x - m, a.lo.y - m}, {a.hi.x + m, a.hi.y + m}}; }
}  // namespace

void TriggerTracker::insert(ColliderState& c) {
  c.proxyAll = all_.CreateProxy(toB2(c.aabb), &c);
  if (c.builtTrigger) {
    c.proxyTrigger = triggers_.CreateProxy(toB2(c.aabb), &c);
    triggerList_.push_back(&c);
  }
}

void TriggerTracker::remove(ColliderState& c, std::vector<TriggerPair>* ended) {
  if (c.proxyAll >= 0) all_.DestroyProxy(c.proxyAll);
  if (c.proxyTrigger >= 0) {
    triggers_.DestroyProxy(c.proxyTrigger);
    std::erase(triggerList_, &c);
  }
  c.proxyAll = c.proxyTrigger = -1;
  std::erase_if(touching_, [&](const TriggerPair& p) {
    if (p.a != &c && p.b != &c) return false;
    if (ended) ended->push_back(p);
    return true;
  });
}

void TriggerTracker::update(ColliderState& c, Vec2 displacement) {
  if (c.proxyAll < 0) return;
  const b2AABB box = toB2(c.aabb);
  // The tree stretches a box along its motion, so a moving collider is reinserted less often.
  const b2Vec2 d(displacement.x, displacement.y);
  all_.MoveProxy(c.proxyAll, box, d);
  if (c.builtTrigger && c.proxyTrigger < 0) {
    c.proxyTrigger = triggers_.CreateProxy(box, &c);
    triggerList_.push_back(&c);
  } else if (!c.builtTrigger && c.proxyTrigger >= 0) {
    triggers_.DestroyProxy(c.proxyTrigger);
    std::erase(triggerList_, &c);
    c.proxyTrigger = -1;
  } else if (c.proxyTrigger >= 0) {
    triggers_.MoveProxy(c.proxyTrigger, box, d);
  }
}

template <class Accept>
void TriggerTracker::search(const b2DynamicTree& tree, ColliderState& c, std::vector<TriggerPair>& out,
                            Accept accept) const {
  struct Cb {
    const TriggerTracker* self;
    const b2DynamicTree* tree;
    ColliderState* c;
    std::vector<TriggerPair>* out;
    Accept* accept;
    bool QueryCallback(std::int32_t id) {
      auto* o = static_cast<ColliderState*>(tree->GetUserData(id));
      if (o == c || !(*accept)(*o) || !self->world_.mayTrigger(*c, *o)) return true;
      if (!overlaps(c->world, o->world, Physics2D::kContactSkin)) return true;
      const bool older = c->serial < o->serial;
      out->push_back({pairKey(*c, *o), older ? c : o, older ? o : c});
      return true;
    }
  } cb{this, &tree, &c, &out, &accept};
  tree.Query(&cb, toB2(grown(c.aabb, Physics2D::kContactSkin)));
}

void TriggerTracker::step(const std::vector<ColliderState*>& moved, TriggerChanges& out) {
  std::vector<TriggerPair> next;
  next.reserve(touching_.size() + moved.size());
  // Pairs where neither side moved keep their state unless their filter changed.
  for (const TriggerPair& p : touching_)
    if (!p.a->moved && !p.b->moved && world_.mayTrigger(*p.a, *p.b)) next.push_back(p);

  std::size_t movedSolids = 0, movedTriggers = 0;
  for (ColliderState* c : moved) (c->builtTrigger ? movedTriggers : movedSolids) += 1;
  // A moved trigger: against everything but a moved trigger older than itself (that one searches).
  for (ColliderState* c : moved)
    if (c->builtTrigger)
      search(all_, *c, next, [c](const ColliderState& o) { return !o.moved || !o.builtTrigger || o.serial > c->serial; });
  // A moved solid against a trigger that stayed: searched from the smaller side.
  if (movedSolids <= triggerList_.size() - movedTriggers) {
    for (ColliderState* c : moved)
      if (!c->builtTrigger) search(triggers_, *c, next, [](const ColliderState& o) { return !o.moved; });
  } else {
    for (ColliderState* t : triggerList_)
      if (!t->moved) search(all_, *t, next, [](const ColliderState& o) { return o.moved && !o.builtTrigger; });
  }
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
