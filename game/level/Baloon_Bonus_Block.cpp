/*
 * Plays the balloon's sound and lowers it with a linear tween, whose completion enables the
 * collider found in awake.
 */
#include "game/level/Baloon_Bonus_Block.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelObjects.h"

void Baloon_Bonus_Block::awake() { collider = gameObject().getComponent<eng::BoxCollider2D>(); }

void Baloon_Bonus_Block::start(float y) {
  if (auto* m = LevelObjects::Music()) m->PlayBaloonSound();
  // Here y is the block's height, not the balloon's: over a block at 3 it stops at 9.
  tweens().moveY(gameObject(), y + kAboveBlock, kDescentSeconds).setEase(eng::Ease::Linear).setOnComplete([this] {
    activateBaloon();
  });
}

void Baloon_Bonus_Block::activateBaloon() {
  if (collider) collider->setEnabled(true);
}
