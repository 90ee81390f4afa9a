#pragma once
// EnemyBossTrigger: the jumping boss's feet; passes each contact beginning
// to the boss, which resumes its walk when its feet meet the ground.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class EnemyBossTrigger : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> mainEnemy;
  void onTriggerEnter(eng::Collider2D& other) override;
};
