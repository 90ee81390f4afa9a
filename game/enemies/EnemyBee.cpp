/*
 * Bobs the bee with two tweens that start each other: update launches moveUp once the base script
 * has started, each leg's completion begins the opposite one, and at zero lives update cancels the
 * tween, which breaks the chain.
 */
#include "game/enemies/EnemyBee.h"

#include "engine/core/Engine.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyBee::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  initY = gameObject().position().y;
  moveTo = initY + moveDistance;
}

void EnemyBee::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript) return;
  if (!started && baseScript->started) {
    started = true;
    moveUp();
  } else if (baseScript->lifes <= 0) {
    engine().tweens().cancel(gameObject());
  }
}

void EnemyBee::moveUp() {
  tweens().moveY(gameObject(), moveTo, delay).setEase(eng::Ease::Linear).setOnComplete([this] { moveDown(); });
}

void EnemyBee::moveDown() {
  tweens().moveY(gameObject(), initY, delay).setEase(eng::Ease::Linear).setOnComplete([this] { moveUp(); });
}
