/*
 * Leaps when the player comes near, by a tween up to three quarters of the view's half-height and
 * another back to the starting height. Both started and canAttack block a new leap; reset clears
 * the first and schedules enableAttack for later.
 */
#include "game/enemies/EnemyFlyingFish.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyFlyingFish::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  moveTo = 0.75f * EnemyWorld::orthographicSize(engine());
  initY = gameObject().position().y;
}

void EnemyFlyingFish::update() {
  if (EnemyWorld::gamePaused(engine()) || started || !canAttack) return;
  const eng::GameObject* p = EnemyWorld::player();
  if (!p || std::fabs(gameObject().position().x - p->position().x) > kAttackDistance) return;
  canAttack = false;
  started = true;
  moveUp();
}

void EnemyFlyingFish::moveUp() {
  if (GameMusicManager* m = EnemyWorld::music()) m->PlayFlyingFishSound();
  tweens()
      .moveY(gameObject(), moveTo, std::fabs(initY - moveTo) * moveSpeedUp)
      .setEase(eng::Ease::Linear)
      .setOnComplete([this] { moveDown(); });
}

void EnemyFlyingFish::moveDown() {
  tweens()
      .moveY(gameObject(), initY, std::fabs(initY - moveTo) * moveSpeedDown)
      .setDelay(delayGoDown)
      .setEase(eng::Ease::Linear)
      .setOnComplete([this] { reset(); });
}

void EnemyFlyingFish::reset() {
  // Does not allow a new leap yet, since canAttack has been false since the last one began.
  started = false;
  invoke("enableAttack", kRearmSeconds, [this] { enableAttack(); });
}
