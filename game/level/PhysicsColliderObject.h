#pragma once
// PhysicsColliderObject: a solid ground box of the map. Once sized, it puts
// an enemy obstacle half a unit beyond each of its top corners, so enemies
// walking on it turn instead of walking off.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class BoxCollider2D;
}

class PhysicsColliderObject : public eng::Behaviour {
 public:
  static constexpr float kObstacleMargin = 0.5f;

  eng::Handle<eng::GameObject> leftEnemyObstacle, rightEnemyObstacle;
  eng::BoxCollider2D* coll = nullptr;

  void awake() override;
  void setEnemyObstaclesPositions();
};
