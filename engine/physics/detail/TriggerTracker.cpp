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
  const std::size_t firstEnded = ended ? ended->size() : 0;
  while (!c.candidates.empty()) {
    const std::uint32_t index = c.candidates.back();
    if (ended && pool_[index].touching) ended->push_back(pool_[index].pair);
    dropCandidate(index);
  }
  if (ended) std::sort(ended->begin() + static_cast<std::ptrdiff_t>(firstEnded), ended->end());
}

void TriggerTracker::update(ColliderState& c, Vec2 displacement) {
  if (c.proxy < 0) return;
  // The tree stretches a box along its motion, so a moving collider is made anew less often.
  if (tree_.MoveProxy(c.proxy, toB2(c.aabb), b2Vec2(displacement.x, displacement.y))) c.enlarged = true;
}

const TriggerPair* TriggerTracker::touching(std::uint64_t key) const {
  const auto it = byKey_.find(key);
  if (it == byKey_.end() || !pool_[it->second].touching) return nullptr;
  return &pool_[it->second].pair;
}

void TriggerTracker::addCandidate(std::uint64_t key, ColliderState& older, ColliderState& newer) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(pool_.size());
    pool_.emplace_back();
  }
  Candidate& k = pool_[index];
  k = Candidate{};
  k.pair = {key, &older, &newer};
  k.posA = static_cast<std::uint32_t>(older.candidates.size());
  older.candidates.push_back(index);
  k.posB = static_cast<std::uint32_t>(newer.candidates.size());
  newer.candidates.push_back(index);
  byKey_.emplace(key, index);
}

// Takes the entry at `pos` out of the collider's list, moving its last entry there.
void TriggerTracker::unlinkAt(ColliderState& c, std::uint32_t pos) {
  const std::uint32_t last = c.candidates.back();
  c.candidates[pos] = last;
  Candidate& moved = pool_[last];
  (moved.pair.a == &c ? moved.posA : moved.posB) = pos;
  c.candidates.pop_back();
}

void TriggerTracker::dropCandidate(std::uint32_t index) {
  Candidate& k = pool_[index];
  unlinkAt(*k.pair.a, k.posA);
  unlinkAt(*k.pair.b, k.posB);
  byKey_.erase(k.pair.key);
  if (k.touching) touching_.erase(k.pair.key);
  k.pair = {};
  k.touching = false;
  freeSlots_.push_back(index);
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
      if (!self->byKey_.contains(key)) {
        const bool older = c->serial < o->serial;
        self->addCandidate(key, older ? *c : *o, older ? *o : *c);
      }
      return true;
    }
  } cb{this, &c};
  tree_.Query(&cb, tree_.GetFatAABB(c.proxy));
}

void TriggerTracker::step(const std::vector<ColliderState*>& moved, TriggerChanges& out) {
  ++stamp_;
  for (ColliderState* c : moved)
    if (c->enlarged && c->proxy >= 0) findCandidates(*c);

  // Only pairs with a moved side can change; a filter change marks its colliders as moved.
  for (ColliderState* c : moved) {
    for (std::size_t i = c->candidates.size(); i-- > 0;) {
      const std::uint32_t index = c->candidates[i];
      Candidate& k = pool_[index];
      if (k.visited == stamp_) continue;
      k.visited = stamp_;
      ColliderState& a = *k.pair.a;
      ColliderState& b = *k.pair.b;
      if (!b2TestOverlap(tree_.GetFatAABB(a.proxy), tree_.GetFatAABB(b.proxy))) {
        if (k.touching) out.exited.push_back(k.pair);
        dropCandidate(index);  // takes entry i out; what moves into it was seen already
        continue;
      }
      const bool now = world_.mayTrigger(a, b) && overlaps(a.world, b.world, Physics2D::kContactSkin);
      if (now == k.touching) continue;
      k.touching = now;
      if (now) {
        k.enteredStep = stamp_;
        touching_.emplace(k.pair.key, index);
        out.entered.push_back(k.pair);
      } else {
        touching_.erase(k.pair.key);
        out.exited.push_back(k.pair);
      }
    }
  }
  std::sort(out.entered.begin(), out.entered.end());
  std::sort(out.exited.begin(), out.exited.end());
}

}  // namespace eng::detail
