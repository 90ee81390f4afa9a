#pragma once
// MushroomBonus: the grow mushroom. It rises out of its block, then walks
// right, turns at walls, is kicked up and away by a bumped block under it,
// and is gone once it gets stuck or falls out of the level.
//
// Template: a body (kinematic while rising, dynamic once it walks), its
// own solid box `coll` (off while rising), and a child with
// Mushroom_Trigger (`child`, trigger `collider2`, tag "Mushroom": the
// player takes the mushroom by touching it).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace eng

class MushroomBonus : public eng::Behaviour {
 public:
  static constexpr float kRise = 1.62f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kKickUp = 9.0f;
  static constexpr int kWalkingOrder = 5;

  eng::Handle<eng::GameObject> child;
  float velocity = 5.0f;
  eng::BoxCollider2D* coll = nullptr;
  eng::BoxCollider2D* collider2 = nullptr;
  eng::Rigidbody2D* rigid = nullptr;
  bool goRight = true;
  bool started = false;

  void awake() override;
  void update() override;
  void Activate();
  void ActivateInvoke();
  void TriggerEnter2D(eng::GameObject& other);
};
