/*
 * Hands whatever enters the zone to the hidden block on `parent`, which decides itself whether the
 * hit counts.
 */
#include "game/level/BonusBlockHiddenTrigger.h"

#include "engine/physics/Collider2D.h"
#include "game/level/Block_Bonus_Hidden.h"

void BonusBlockHiddenTrigger::onTriggerEnter(eng::Collider2D& other) {
  if (!parent) return;
  if (auto* block = parent->getComponent<Block_Bonus_Hidden>()) block->TriggerEnter2D(other.gameObject());
}
