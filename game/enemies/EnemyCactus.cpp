/*
 * Runs an endless cycle as a chain of callbacks: startMovement starts the moveUp sequence, its
 * tween calls moveBack on arrival, and moveBack's tween calls startMovement again. The update only
 * sets the chain off, once, after the base script has started.
 */
#include "game/enemies/EnemyCactus.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyCactus::awake() {
  baseScript = gameObject().getComponent<EnemyControllerBase>();
  initY = gameObject().position().y;
  moveToY = initY + moveYDistance;
}

void EnemyCactus::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript || !baseScript->started || firstStart) return;
  firstStart = true;
  // Cacti woken together do not move in step.
  const float r = engine().random().range(0.0f, 1.0f);
  // The delay runs from 0.005 to 0.505 s: r = 0.5 gives 0.255 s.
  invoke("startMovement", (r + 0.01f) * 0.5f, [this] { startMovement(); });
}

void EnemyCactus::startMovement() { startSequence(moveUp()); }

eng::Sequence EnemyCactus::moveUp() {
  for (;;) {
    // The wait is inside the loop, so a player found near is looked for again only after another
    // full moveDelay.
    co_await eng::WaitForSeconds{moveDelay};
    const eng::GameObject* p = EnemyWorld::player();
    if (!p || std::fabs(gameObject().position().x - p->position().x) > kKeepDownDistance) {
      tweens()
          .moveY(gameObject(), moveToY, moveTime)
          .setEase(eng::Ease::Linear)
          .setName("cactusMove")
          .setOnComplete([this] { moveBack(); });
      co_return;
    }
  }
}

void EnemyCactus::moveBack() {
  tweens()
      .moveY(gameObject(), initY, moveTime)
      .setDelay(moveDelay)
      .setEase(eng::Ease::Linear)
      .setName("cactusMove")
      .setOnComplete([this] { startMovement(); });
}
