/*
 * Moves a spider with two tweens that start each other, beginning when the base has started with
 * more than one life. At 1 or 0 lives update() hides the web, cancels the tweens and lets physics
 * take the body; disabledWeb makes that happen once.
 */
#include "game/enemies/EnemySpider.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemySpider::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  moveTo = 0.75f * EnemyWorld::orthographicSize(engine());
  initY = gameObject().position().y;
  time = 1 + engine().random().range(1.0f, 2.0f);
}

void EnemySpider::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript) return;
  if (!started && baseScript->started && baseScript->lifes > 1) {
    started = true;
    moveUp();
  }
  if (!disabledWeb && (baseScript->lifes == 0 || baseScript->lifes == 1)) {
    disabledWeb = true;
    if (spiderWeb) spiderWeb->setActive(false);
    engine().tweens().cancel(gameObject());
    if (auto* rigid = gameObject().getComponent<eng::Rigidbody2D>()) {
      // Cancelling the tween alone would leave it hanging, as gravity moves only a dynamic body.
      rigid->setBodyType(eng::BodyType::Dynamic);
      rigid->setGravityScale(1);
    }
  }
}

void EnemySpider::moveUp() {
  tweens().moveY(gameObject(), moveTo, time).setDelay(delayInit).setEase(eng::Ease::Linear).setOnComplete([this] {
    moveDown();
  });
  // Changed after the tween is set up, so the first climb uses the initial delayInit.
  delayInit = delay;
}

void EnemySpider::moveDown() {
  tweens().moveY(gameObject(), initY, time).setEase(eng::Ease::Linear).setOnComplete([this] { moveUp(); });
}
