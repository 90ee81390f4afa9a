/*
 * Relays contacts on a child trigger to the frog component of its owner.
 */
#include "game/enemies/EnemyFrogTrigger.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyFrog.h"

void EnemyFrogTrigger::onTriggerEnter(eng::Collider2D& other) {
  if (!mainEnemy) return;
  if (auto* frog = mainEnemy->getComponent<EnemyFrog>()) frog->TriggerEnter2D(other);
}
