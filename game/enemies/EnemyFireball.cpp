/*
 * Leaps endlessly by two tweens, moveUp and moveDown, each starting the other when it completes.
 * The update only sets them off, once, after the base script has started.
 */
#include "game/enemies/EnemyFireball.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyFireball::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  const float size = EnemyWorld::orthographicSize(engine());
  // A half-height of 5 gives a peak of 3.75 and a bottom of -6.25; the height the object was
  // placed at is not used.
  moveTo = 0.75f * size;
  const eng::Vec3 p = gameObject().position();
  gameObject().setPosition({p.x, -1.25f * size, 0});
  initY = gameObject().position().y;
  delayInit = engine().random().range(0.0f, 1.0f);
}

void EnemyFireball::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript) return;
  if (!started && baseScript->started) {
    started = true;
    moveUp();
  }
}

void EnemyFireball::moveUp() {
  if (render) render->flipY = false;
  tweens().moveY(gameObject(), moveTo, 1).setDelay(delayInit).setEase(eng::Ease::Linear).setOnComplete([this] {
    moveDown();
  });
  // Changed after the first tween is set up, so only that leap has the random wait.
  delayInit = delay;
}

void EnemyFireball::moveDown() {
  if (render) render->flipY = true;
  tweens().moveY(gameObject(), initY, 1).setEase(eng::Ease::Linear).setOnComplete([this] { moveUp(); });
}
