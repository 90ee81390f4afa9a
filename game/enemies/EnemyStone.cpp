/*
 * Sets a dropped stone falling once, in awake(), with no per-frame work, and plays its sound only
 * if its x position counts as on screen.
 */
#include "game/enemies/EnemyStone.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyStone::awake() {
  if (EnemyWorld::isOnScreen(engine(), gameObject().position().x, EnemyControllerBase::kOnScreenShare))
    if (GameMusicManager* m = EnemyWorld::music()) m->PlayEnemyStoneSound();
  if (auto* rigid = gameObject().getComponent<eng::Rigidbody2D>()) rigid->setVelocity({0, -kFallSpeed});
}
