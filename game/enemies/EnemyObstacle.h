#pragma once
// EnemyObstacle: a marker (tag "EnemyObstacle") at which walking enemies
// turn. Where two markers overlap — the seam between two ground boxes of
// the same height — both hide themselves, so walkers cross the seam.
#include "engine/core/Behaviour.h"

class EnemyObstacle : public eng::Behaviour {
 public:
  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;
};
