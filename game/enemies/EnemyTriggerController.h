#pragma once
// EnemyTriggerController: the contact trigger of an enemy, on a child
// object tagged "Enemy". It covers the enemy's body and passes what it
// touches to the enemy's EnemyControllerBase: a contact beginning as enter
// then stay, every later step of it as stay.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class BoxCollider2D;
}
class EnemyControllerBase;

class EnemyTriggerController : public eng::Behaviour {
 public:
  /// The enemy's object; its parent when not set.
  eng::Handle<eng::GameObject> enemy;
  /// Take the enemy body's box (off for pieces with their own box, such as chain links).
  bool copyEnemyBox = true;
  eng::BoxCollider2D* collider = nullptr;

  void awake() override;
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerStay(eng::Collider2D& other) override;

 private:
  EnemyControllerBase* base_ = nullptr;
};
