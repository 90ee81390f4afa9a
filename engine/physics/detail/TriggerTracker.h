#pragma once
// TriggerTracker: finds the trigger contacts itself, for every pair of body
// types, with a broad-phase tree of every collider.
//
// It works like Box2D's own broad phase: each collider sits in the tree
// with a slightly enlarged box, and a pair with a trigger on one side
// becomes a candidate when those boxes start to overlap (which can only
// happen when one of them is made anew). Each step the candidates whose
// colliders moved are tested exactly; the others keep their state. The
// result is the sorted list of touching pairs and the differences from the
// last step.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/detail/BoxGeometry.h"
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
  std::vector<TriggerPair> entered, stayed, exited;
};

class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsWorld& world) : world_(world) {}

  void insert(ColliderState& c);
  /// Takes the collider out; its touching pairs are appended to `ended`.
  void remove(ColliderState& c, std::vector<TriggerPair>* ended);
  /// The collider's world box changed (by `displacement`), or its trigger flag did.
  void update(ColliderState& c, Vec2 displacement = {});
  /// Works out this step's pairs from the colliders marked as moved.
  void step(const std::vector<ColliderState*>& moved, TriggerChanges& out);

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
  struct Candidate {
    TriggerPair pair;
    bool touching = false;
  };
  void findCandidates(ColliderState& c);

  PhysicsWorld& world_;
  b2DynamicTree tree_;
  std::vector<Candidate> candidates_;
  std::unordered_set<std::uint64_t> candidateKeys_;
  std::vector<TriggerPair> touching_;  ///< sorted by key
};

// ------------------------------------------------------------------ templates

inline b2AABB toB2(const Aabb& a) {
  b2AABB out;
  out.lowerBound.Set(a.lo.x, a.lo.y);
  out.upperBound.Set(a.hi.x, a.hi.y);
  return out;
}

template <class F>
void TriggerTracker::query(const Aabb& box, F&& visit) const {
  struct Cb {
    const b2DynamicTree* tree;
    F* visit;
    bool QueryCallback(int32 id) {
      (*visit)(*static_cast<ColliderState*>(tree->GetUserData(id)));
      return true;
    }
  } cb{&tree_, &visit};
  tree_.Query(&cb, toB2(box));
}

template <class F>
void TriggerTracker::raycast(Vec2 from, Vec2 to, F&& visit) const {
  struct Cb {
    const b2DynamicTree* tree;
    F* visit;
    float RayCastCallback(const b2RayCastInput& in, int32 id) {
      (*visit)(*static_cast<ColliderState*>(tree->GetUserData(id)));
      return in.maxFraction;
    }
  } cb{&tree_, &visit};
  b2RayCastInput in;
  in.p1.Set(from.x, from.y);
  in.p2.Set(to.x, to.y);
  in.maxFraction = 1;
  tree_.RayCast(&cb, in);
}

}  // namespace eng::detail
