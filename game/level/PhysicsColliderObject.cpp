/*
 * Places the enemy obstacles from the box's offset and size at the time of the call; later
 * resizing does not move them.
 */
#include "game/level/PhysicsColliderObject.h"

#include "engine/physics/BoxCollider2D.h"

void PhysicsColliderObject::awake() { coll = gameObject().getComponent<eng::BoxCollider2D>(); }

void PhysicsColliderObject::setEnemyObstaclesPositions() {
  // Covers a call made before awake has filled `coll`.
  if (!coll) coll = gameObject().getComponent<eng::BoxCollider2D>();
  if (!coll) return;
  const eng::Vec3 p = gameObject().position();
  const eng::Vec2 c{p.x + coll->offset().x, p.y + coll->offset().y};
  const eng::Vec2 half{coll->size().x / 2, coll->size().y / 2};
  const float y = c.y + half.y + kObstacleMargin;
  // A 6 by 4 box centred on (10, 2) gives x 6.5 and 13.5, y 4.5.
  if (leftEnemyObstacle) leftEnemyObstacle->setPosition({c.x - half.x - kObstacleMargin, y, 0});
  if (rightEnemyObstacle) rightEnemyObstacle->setPosition({c.x + half.x + kObstacleMargin, y, 0});
}
