#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {

void TriggerTracker::insert(ColliderState& c) {
  c.proxy = tree_.CreateProxy(toB2(c.aabb), &c);
  c.enlarged = true;
}

void TriggerTracker::remove(ColliderState& c, std::vector<TriggerPair>* ended) {
  if (c.proxy >= 0) tree_.DestroyProxy(c.proxy);
  c.proxy = -1;
  std::erase_if(candidates_, [&](const Candidate& k) {
    if (k.pair.a != &c && k.pair.b != &c) return false;
    candidateKeys_.erase(k.pair.key);
    return true;
  });
  std::erase_if(touching_, [&](const TriggerPair& p) {
    if (p.a != &c && p.b != &c) return false;
    if (ended) ended->push_back(p);
    return true;
  });
}

void TriggerTracker::update(ColliderState& c, Vec2 displacement) {
  if (c.proxy < 0) return;
  // The tree stretches a box along its motion, so a moving collider is made anew less often.
  if (tree_.MoveProxy(c.proxy, toB2(c.aabb), b2Vec2(displacement.x, displacement.y))) c.enlarged = true;
}

void TriggerTracker::findCandidates(ColliderState& c) {
  struct Cb {
    TriggerTracker* self;
    ColliderState* c;
    bool QueryCallback(std::int32_t id) {
      auto* o = static_cast<ColliderState*>(self->tree_.GetUserData(id));
      if (o == c || (!c->builtTrigger && !o->builtTrigger)) return true;
      if (o->enlarged && o->serial < c->serial) return true;  // the older one adds it
      const std::uint64_t key = pairKey(*c, *o);
      if (self->candidateKeys_.insert(key).second) {
        const bool older = c->serial < o->serial;
        self->candidates_.push_back({{key, older ? c : o, older ? o : c}, false});
      }
      return true;
    }
  } cb{this, &c};
  tree_.Query(&cb, tree_.GetFatAABB(c.proxy));
}

void TriggerTracker::step(const std::vector<ColliderState*>& moved, TriggerChanges& out) {
  for (ColliderState* c : moved)
    if (c->enlarged && c->proxy >= 0) findCandidates(*c);

  std::vector<TriggerPair> next;
  next.reserve(touching_.size() + 8);
  for (std::size_t i = 0; i < candidates_.size();) {
    Candidate& k = candidates_[i];
    ColliderState& a = *k.pair.a;
    ColliderState& b = *k.pair.b;
    if (!b2TestOverlap(tree_.GetFatAABB(a.proxy), tree_.GetFatAABB(b.proxy))) {
      candidateKeys_.erase(k.pair.key);
      k = candidates_.back();
      candidates_.pop_back();
      continue;
    }
    // Unmoved pairs keep their state; a filter change marks its colliders as moved.
    if (a.moved || b.moved)
      k.touching = world_.mayTrigger(a, b) && overlaps(a.world, b.world, Physics2D::kContactSkin);
    else if (k.touching)
      k.touching = world_.mayTrigger(a, b);
    if (k.touching) next.push_back(k.pair);
    ++i;
  }
  std::sort(next.begin(), next.end());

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
