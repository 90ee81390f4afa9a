#pragma once
// TriggerTracker: finds the trigger contacts itself, for every pair of body
// types, with a broad phase (BroadPhase) of every collider.
//
// Each collider sits in the broad phase with a slightly enlarged box, and a
// pair with a trigger on one side becomes a candidate when those boxes
// start to overlap (which can only happen when one of them is made anew).
// Each step only the candidates of colliders that moved are tested
// exactly; the others keep their state, so a step costs what moved, not
// what touches. The touching set changes only by the pairs that begin or
// end. Stays are asked for only of the touching pairs with a side whose
// object may hear them, kept in a list of their own.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"

#include "engine/physics/detail/BoxGeometry.h"
#include "engine/physics/detail/BroadPhase.h"
#include "engine/physics/detail/ColliderState.h"

namespace eng::detail {

class PhysicsWorld;

struct TriggerPair {
  std::uint64_t key = 0;       ///< older serial in the high half
  ColliderState* a = nullptr;  ///< the older collider
  ColliderState* b = nullptr;
  bool operator<(const TriggerPair& o) const { return key < o.key; }
};

struct TriggerChanges {
  std::vector<TriggerPair> entered, exited;  ///< each sorted by key
};

class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsWorld& world) : world_(world) {}

  /// Makes room for `extra` more colliders at once.
  void reserve(std::size_t extra) { broad_.reserve(extra); }
  void insert(ColliderState& c);
  /// Takes the collider out; its touching pairs are appended to `ended`.
  void remove(ColliderState& c, std::vector<TriggerPair>* ended);
  /// The collider's world box changed (by `displacement`), or its trigger flag did.
  void update(ColliderState& c, Vec2 displacement = {});
  /// Works out this step's pairs from the colliders marked as moved.
  void step(const std::vector<ColliderState*>& moved, TriggerChanges& out);

  /// Where a pair sits among the candidates: a place, and the key that
  /// tells whether the pair there is still the same one.
  struct PairPlace {
    std::uint32_t index = 0;
    std::uint64_t key = 0;
  };
  /// The pair at that place if it is the same pair and touches now, or null.
  /// Between steps pairs only end (they begin in a step), so a place kept
  /// from this step's walk never names another pair with the same key.
  const TriggerPair* touching(PairPlace place) const {
    const Candidate& k = pool_[place.index];
    return k.touching && k.pair.key == place.key ? &k.pair : nullptr;
  }
  /// Every pair touching since before this step (not begun in it) with a
  /// side whose object may hear stays, in key order.
  template <class F>  // F(PairPlace, const TriggerPair&)
  void forEachStaying(F&& visit) {
    sortStays();
    bool unheard = false;
    for (const std::uint32_t index : stayWatched_) {
      const Candidate& k = pool_[index];
      if (!k.pair.a->object->hasStayListeners() && !k.pair.b->object->hasStayListeners()) {
        unheard = true;
        continue;
      }
      if (k.enteredStep != stamp_) visit(PairPlace{index, k.pair.key}, k.pair);
    }
    if (unheard) dropUnheardStays();
  }
  /// A behaviour that may hear stays joined the collider's object.
  void stayListenerAdded(ColliderState& c);
  std::size_t touchingCount() const { return touchingCount_; }

  template <class F>  // F(ColliderState&)
  void query(const Aabb& box, F&& visit) const;
  template <class F>  // F(ColliderState&)
  void raycast(Vec2 from, Vec2 to, F&& visit) const;

  static std::uint64_t pairKey(const ColliderState& a, const ColliderState& b) {
    const std::uint64_t x = a.serial < b.serial ? a.serial : b.serial;
    const std::uint64_t y = a.serial < b.serial ? b.serial : a.serial;
    return (x << 32) | y;
  }

 private:
  // A pair whose enlarged boxes overlap. It sits in both colliders' lists
  // (at posA and posB), so taking it out costs the same however many pairs exist.
  static constexpr std::uint32_t kNotWatched = ~0u;
  struct Candidate {
    TriggerPair pair;
    bool touching = false;
    std::uint32_t posA = 0, posB = 0;
    std::uint32_t stayPos = kNotWatched;  ///< place in stayWatched_
    std::uint32_t visited = 0;      ///< step it was last tested in
    std::uint32_t enteredStep = 0;  ///< step it began touching in
  };
  void findCandidates(ColliderState& c);
  void addCandidate(std::uint64_t key, ColliderState& older, ColliderState& newer);
  void dropCandidate(std::uint32_t index);
  void unlinkAt(ColliderState& c, std::uint32_t pos);
  void setTouching(std::uint32_t index, bool touching);
  void watchStay(std::uint32_t index);
  void unwatchStay(std::uint32_t index);
  void sortStays();
  void dropUnheardStays();

  PhysicsWorld& world_;
  BroadPhase broad_;
  std::vector<Candidate> pool_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint32_t findStamp_ = 0;  ///< the candidate search under way (ColliderState::pairedMark)
  std::vector<std::uint32_t> stayWatched_;  ///< touching pairs whose stays may be heard (pool indices)
  bool staysUnsorted_ = false;
  std::size_t touchingCount_ = 0;
  std::uint32_t stamp_ = 0;  ///< steps counted (0 never names one)
};

// ------------------------------------------------------------------ templates

template <class F>
void TriggerTracker::query(const Aabb& box, F&& visit) const {
  broad_.query(box, [&](int id) { visit(*broad_.data(id)); });
}

template <class F>
void TriggerTracker::raycast(Vec2 from, Vec2 to, F&& visit) const {
  broad_.raycast(from, to, [&](int id) { visit(*broad_.data(id)); });
}

}  // namespace eng::detail
