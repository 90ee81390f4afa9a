#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {

namespace {
// A collider that moves goes back into the broad phase this much larger on
// every side (the broad phase adds its own margin and a stretch along the
// motion), so it is put anew, and its candidates looked for, a few times
// less often. Pairs are still tested on their exact boxes; larger boxes
// there only make a few more candidates. One that never moves keeps a close box, so a crowd of
// still coins makes no more candidates than it must.
constexpr float kBroadMargin = 0.5f;
// All the broad phase adds around the box of a moving collider, besides the stretch.
constexpr float kBroadGrowth = kBroadMargin + BroadPhase::kMargin;

Aabb grown(const Aabb& a, float by) { return {{a.lo.x - by, a.lo.y - by}, {a.hi.x + by, a.hi.y + by}}; }
}  // namespace

void TriggerTracker::insert(ColliderState& c) {
  c.proxy = broad_.create(c.aabb, &c);
  c.enlarged = true;
  c.pairedMark = 0;
}

void TriggerTracker::remove(ColliderState& c, std::vector<TriggerPair>* ended) {
  if (c.proxy >= 0) broad_.destroy(c.proxy);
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
  // Kept while the box stays inside its box in the broad phase and that is not far
  // too large (stretched along a fast move that has stopped). This keeps a
  // collider that walks back and forth or bobs in place where the broad
  // phase's own test, which stretches the box only ahead of the move, would
  // put it anew.
  const Aabb& fat = broad_.fatBox(c.proxy);
  const float slack = 5 * kBroadGrowth + 4 * std::max(std::fabs(displacement.x), std::fabs(displacement.y));
  if (BroadPhase::contains(fat, c.aabb) && BroadPhase::contains(grown(c.aabb, slack), fat)) return;
  // The broad phase stretches a box along its motion, so a moving collider is made anew less often.
  if (broad_.move(c.proxy, grown(c.aabb, kBroadMargin), displacement)) c.enlarged = true;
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
  if (k.touching) setTouching(index, false);
  k.pair = {};
  freeSlots_.push_back(index);
}

void TriggerTracker::setTouching(std::uint32_t index, bool touching) {
  Candidate& k = pool_[index];
  k.touching = touching;
  if (touching) {
    ++touchingCount_;
    if (k.pair.a->object->hasStayListeners() || k.pair.b->object->hasStayListeners()) watchStay(index);
  } else {
    --touchingCount_;
    if (k.stayPos != kNotWatched) unwatchStay(index);
  }
}

void TriggerTracker::watchStay(std::uint32_t index) {
  Candidate& k = pool_[index];
  if (k.stayPos != kNotWatched) return;
  k.stayPos = static_cast<std::uint32_t>(stayWatched_.size());
  stayWatched_.push_back(index);
  staysUnsorted_ = true;
}

void TriggerTracker::unwatchStay(std::uint32_t index) {
  Candidate& k = pool_[index];
  const std::uint32_t last = stayWatched_.back();
  stayWatched_[k.stayPos] = last;
  pool_[last].stayPos = k.stayPos;
  stayWatched_.pop_back();
  k.stayPos = kNotWatched;
  staysUnsorted_ = true;
}

// Sorted only after pairs came or went, so a steady crowd of stays costs no sort.
void TriggerTracker::sortStays() {
  if (!staysUnsorted_) return;
  staysUnsorted_ = false;
  const auto byKey = [&](std::uint32_t x, std::uint32_t y) { return pool_[x].pair.key < pool_[y].pair.key; };
  // Pairs mostly come in key order already (a crowd built in a row); then one pass tells.
  if (std::is_sorted(stayWatched_.begin(), stayWatched_.end(), byKey)) return;
  std::sort(stayWatched_.begin(), stayWatched_.end(), byKey);
  for (std::uint32_t i = 0; i < stayWatched_.size(); ++i) pool_[stayWatched_[i]].stayPos = i;
}

// Pairs whose objects no longer have a behaviour that may hear stays leave the list.
void TriggerTracker::dropUnheardStays() {
  std::uint32_t kept = 0;
  for (const std::uint32_t index : stayWatched_) {
    Candidate& k = pool_[index];
    if (k.pair.a->object->hasStayListeners() || k.pair.b->object->hasStayListeners()) {
      k.stayPos = kept;
      stayWatched_[kept++] = index;
    } else {
      k.stayPos = kNotWatched;
    }
  }
  stayWatched_.resize(kept);
}

void TriggerTracker::stayListenerAdded(ColliderState& c) {
  for (std::uint32_t index : c.candidates)
    if (pool_[index].touching) watchStay(index);
}

// The colliders already paired with this one are marked first, so a box
// found again is known at once: no table of every pair's key is kept or
// asked (a crowd of coins makes a hundred thousand pairs in its first step).
void TriggerTracker::findCandidates(ColliderState& c) {
  if (++findStamp_ == 0) {
    // After four thousand million searches: no mark may read as this search's.
    broad_.forEach([](ColliderState& s) { s.pairedMark = 0; });
    findStamp_ = 1;
  }
  for (const std::uint32_t index : c.candidates) {
    const TriggerPair& p = pool_[index].pair;
    (p.a == &c ? p.b : p.a)->pairedMark = findStamp_;
  }
  struct Cb {
    TriggerTracker* self;
    ColliderState* c;
    void operator()(int id) const {
      ColliderState* o = self->broad_.data(id);
      if (o == c || (!c->builtTrigger && !o->builtTrigger)) return;
      if (o->enlarged && o->serial < c->serial) return;  // the older one adds it
      if (o->pairedMark == self->findStamp_) return;     // a candidate already
      const bool older = c->serial < o->serial;
      self->addCandidate(pairKey(*c, *o), older ? *c : *o, older ? *o : *c);
    }
  } cb{this, &c};
  broad_.query(broad_.fatBox(c.proxy), cb);
}

void TriggerTracker::step(const std::vector<ColliderState*>& moved, TriggerChanges& out) {
  if (++stamp_ == 0) {
    // After four thousand million steps: no pair may read as tested or begun in this one.
    for (Candidate& k : pool_) k.visited = k.enteredStep = 0;
    stamp_ = 1;
  }
  // A crowd made at once finds about a pair per collider: room for them in
  // one go instead of doubling on the way.
  const std::size_t enlarged = static_cast<std::size_t>(
      std::count_if(moved.begin(), moved.end(), [](const ColliderState* c) { return c->enlarged && c->proxy >= 0; }));
  if (enlarged > freeSlots_.size()) {
    const std::size_t need = pool_.size() + enlarged - freeSlots_.size();
    if (need > pool_.capacity()) pool_.reserve(std::max(need, pool_.capacity() * 2));
  }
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
      if (!BroadPhase::overlap(broad_.fatBox(a.proxy), broad_.fatBox(b.proxy))) {
        if (k.touching) out.exited.push_back(k.pair);
        dropCandidate(index);  // takes entry i out; what moves into it was seen already
        continue;
      }
      const bool now = world_.mayTrigger(a, b) && overlaps(a.world, b.world, Physics2D::kContactSkin);
      if (now == k.touching) continue;
      setTouching(index, now);
      if (now) {
        k.enteredStep = stamp_;
        out.entered.push_back(k.pair);
      } else {
        out.exited.push_back(k.pair);
      }
    }
  }
  for (std::vector<TriggerPair>* list : {&out.entered, &out.exited})
    if (!std::is_sorted(list->begin(), list->end())) std::sort(list->begin(), list->end());
}

}  // namespace eng::detail
