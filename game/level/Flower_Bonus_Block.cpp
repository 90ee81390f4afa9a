/*
 * Plays the appearing sound, which it shares with the mushroom, and starts a single rise; no
 * removal is scheduled here.
 */
#include "game/level/Flower_Bonus_Block.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "game/audio/GameMusicManager.h"
#include "game/level/LevelObjects.h"

void Flower_Bonus_Block::awake() {
  if (auto* m = LevelObjects::Music()) m->PlayMushroomAppearSound();
  engine().tweens().moveBy(gameObject(), {0, kRise, 0}, kRiseSeconds).setEase(eng::Ease::Linear);
}
