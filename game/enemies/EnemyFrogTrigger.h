#pragma once
// EnemyFrogTrigger: the frog's feet; passes each contact beginning to the
// frog, which stops when its feet meet the ground.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class EnemyFrogTrigger : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> mainEnemy;
  void onTriggerEnter(eng::Collider2D& other) override;
};
