/*
 * Hands each contact that begins here to the boss component on mainEnemy, if both exist.
 */
#include "game/enemies/EnemyBossTrigger.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyBoss2.h"

void EnemyBossTrigger::onTriggerEnter(eng::Collider2D& other) {
  if (!mainEnemy) return;
  if (auto* boss = mainEnemy->getComponent<EnemyBoss2>()) boss->TriggerEnter2D(other);
}
