#pragma once
// SolidContacts: listens to Box2D for solid contacts and filters them by
// the layer matrix.
//
// Box2D calls it from inside its step, so it only records: the pairs that
// began touching are handed out after the step. A contact that Box2D ends
// and makes again for bookkeeping reasons (a fixture rebuilt, a body type
// switched while both colliders stay in the world) begins silently, so a
// pair that keeps touching reports its collision once.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Math.h"

namespace eng {
class Collider2D;
}

namespace eng::detail {

class PhysicsWorld;

struct SolidBegin {
  Collider2D* a = nullptr;  ///< the older collider
  Collider2D* b = nullptr;
  Vec2 normal;  ///< from a towards b
  std::array<Vec2, 2> points{};
  int pointCount = 0;
  Vec2 velocityA, velocityB;
};

class SolidContacts : public b2ContactListener, public b2ContactFilter {
 public:
  explicit SolidContacts(PhysicsWorld& world) : world_(world) {}
  void beginStep() { inStep_ = true; }
  /// Ends the step. Box2D makes a contact again within two steps (found at
  /// the end of one, touching in the next); later it is a new contact.
  void endStep();
  std::vector<SolidBegin> takeBegins();
  /// Every solid contact is gone at once (the Box2D world was dropped whole).
  void forgetAll();

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  /// Switches off the sideways push a body meets at a joint between boxes.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  PhysicsWorld& world_;
  bool inStep_ = false;
  std::unordered_set<std::uint64_t> touching_;
  std::unordered_map<std::uint64_t, int> suspended_;  ///< pair -> steps it may still come back in
  std::vector<SolidBegin> begins_;
};

}  // namespace eng::detail
