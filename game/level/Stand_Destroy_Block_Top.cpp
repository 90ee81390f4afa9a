/*
 * Relays trigger entries and exits to the Stand_Destroy_Block on the parent, looked up at each
 * event; without a parent or block, nothing happens.
 */
#include "game/level/Stand_Destroy_Block_Top.h"

#include "engine/physics/Collider2D.h"
#include "game/level/Stand_Destroy_Block.h"

void Stand_Destroy_Block_Top::onTriggerEnter(eng::Collider2D& other) {
  if (!parent) return;
  if (auto* block = parent->getComponent<Stand_Destroy_Block>()) block->TriggerEnter2D(other.gameObject());
}

void Stand_Destroy_Block_Top::onTriggerExit(eng::Collider2D& other) {
  if (!parent) return;
  if (auto* block = parent->getComponent<Stand_Destroy_Block>()) block->TriggerExit2D(other.gameObject());
}
