/*
 * Compares x on each update after the start: with bonusMapPosition at 100, it is removed at 104 or
 * less.
 */
#include "game/enemies/EnemyFish.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyControllerBase.h"

void EnemyFish::awake() { baseScript = gameObject().getComponent<EnemyControllerBase>(); }

void EnemyFish::update() {
  if (baseScript && baseScript->started && gameObject().position().x <= GameManager::Instance().bonusMapPosition + 4)
    engine().destroy(gameObject());
}
