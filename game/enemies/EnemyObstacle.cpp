/*
 * Switches a marker off when it meets another object with the marker tag, and on again when that
 * contact ends.
 */
#include "game/enemies/EnemyObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void EnemyObstacle::onTriggerEnter(eng::Collider2D& other) {
  if (other.gameObject().compareTag("EnemyObstacle")) gameObject().setActive(false);
}

void EnemyObstacle::onTriggerExit(eng::Collider2D& other) {
  if (other.gameObject().compareTag("EnemyObstacle")) gameObject().setActive(true);
}
