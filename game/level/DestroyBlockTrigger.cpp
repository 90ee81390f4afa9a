/*
 * Hands whatever enters the zone to the brick on `parent`, which filters the hits.
 */
#include "game/level/DestroyBlockTrigger.h"

#include "engine/physics/Collider2D.h"
#include "game/level/DestroyBlock.h"

void DestroyBlockTrigger::onTriggerEnter(eng::Collider2D& other) {
  if (!parent) return;
  if (auto* block = parent->getComponent<DestroyBlock>()) block->TriggerEnter2D(other.gameObject());
}
