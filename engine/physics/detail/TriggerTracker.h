#pragma once
// TriggerTracker: finds the trigger contacts itself, for every pair of body
// types, with two broad-phase trees (every collider, and triggers only).
//
// Each step only colliders whose world box moved are looked at again: a
// moved trigger against every collider, a moved solid against the
// triggers. Pairs where neither side moved keep their state. The result is
// the sorted list of touching pairs and the differences from the last step.
#include <cstdint>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/detail/BoxGeometry.h"

namespace eng {
class Collider2D;
}

namespace eng::detail {

class PhysicsWorld;

struct TriggerPair {
  std::uint64_t key = 0;  ///< older serial in the high half
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  bool operator<(const TriggerPair& o) const { return key < o.key; }
};

struct TriggerChanges {
  std::vector<TriggerPair> entered, stayed, exited;
};

class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsWorld& world) : world_(world) {}

  void insert(Collider2D& c);
  /// Takes the collider out; its touching pairs are appended to `ended`.
  void remove(Collider2D& c, std::vector<TriggerPair>* ended);
  /// The collider's world box changed (or its trigger flag did).
  void update(Collider2D& c);
  /// Works out this step's pairs from the colliders marked as moved.
  void step(const std::vector<Collider2D*>& moved, TriggerChanges& out);

  template <class F>  // F(Collider2D&) -> bool (false stops)
  void query(const Aabb& box, F&& visit) const;
  template <class F>  // F(Collider2D&) -> void
  void raycast(Vec2 from, Vec2 to, F&& visit) const;

  static std::uint64_t pairKey(const Collider2D& a, const Collider2D& b);

 private:
  void findPairs(Collider2D& c, std::vector<TriggerPair>& out) const;
  bool touching(Collider2D& a, Collider2D& b) const;

  PhysicsWorld& world_;
  b2DynamicTree all_;
  b2DynamicTree triggers_;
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
    bool QueryCallback(int32 id) { return (*visit)(*static_cast<Collider2D*>(tree->GetUserData(id))); }
  } cb{&all_, &visit};
  all_.Query(&cb, toB2(box));
}

template <class F>
void TriggerTracker::raycast(Vec2 from, Vec2 to, F&& visit) const {
  struct Cb {
    const b2DynamicTree* tree;
    F* visit;
    float RayCastCallback(const b2RayCastInput& in, int32 id) {
      (*visit)(*static_cast<Collider2D*>(tree->GetUserData(id)));
      return in.maxFraction;
    }
  } cb{&all_, &visit};
  b2RayCastInput in;
  in.p1.Set(from.x, from.y);
  in.p2.Set(to.x, to.y);
  in.maxFraction = 1;
  all_.RayCast(&cb, in);
}

}  // namespace eng::detail
