/*
 * Bobs a mine with two tweens that start each other on completion, so the motion runs until it is
 * cancelled. update() launches the first climb when the base starts and, on death, cancels the
 * tweens and plays the explosion sound once.
 */
#include "game/enemies/EnemySeaBomb.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemySeaBomb::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  initY = gameObject().position().y;
  moveTo = initY + moveDistance;
}

void EnemySeaBomb::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript) return;
  if (!started && baseScript->started) {
    started = true;
    moveUp();
  } else if (baseScript->lifes <= 0 && !stoped) {
    stoped = true;
    engine().tweens().cancel(gameObject());
    if (GameMusicManager* m = EnemyWorld::music()) m->PlayExplosionSound();
  }
}

void EnemySeaBomb::moveUp() {
  // delayInit is read on every climb, so a nonzero value pauses each rise, not just the first.
  tweens().moveY(gameObject(), moveTo, 1).setDelay(delayInit).setEase(eng::Ease::Linear).setOnComplete([this] {
    moveDown();
  });
}

void EnemySeaBomb::moveDown() {
  tweens().moveY(gameObject(), initY, 1).setEase(eng::Ease::Linear).setOnComplete([this] { moveUp(); });
}
