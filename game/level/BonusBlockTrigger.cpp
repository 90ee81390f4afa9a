/*
 * Hands whatever enters the zone to the bonus block on `parent`, which filters the hits.
 */
#include "game/level/BonusBlockTrigger.h"

#include "engine/physics/Collider2D.h"
#include "game/level/Block_Bonus.h"

void BonusBlockTrigger::onTriggerEnter(eng::Collider2D& other) {
  if (!parent) return;
  if (auto* block = parent->getComponent<Block_Bonus>()) block->TriggerEnter2D(other.gameObject());
}
