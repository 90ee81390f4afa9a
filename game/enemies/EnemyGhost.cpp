/*
 * Takes a projectile through three phases with two flags: waiting for the camera, sinking a fixed
 * step per unpaused frame, and dashing left by tween. Setting started opens the sinking and
 * startedAttack ends it, so update() does nothing more once the dash is due. The object is
 * destroyed when the tween completes.
 */
#include "game/enemies/EnemyGhost.h"

#include "engine/core/Engine.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"
#include "game/player/PlayerController.h"

void EnemyGhost::awake() { baseScript = gameObject().getComponent<EnemyControllerBase>(); }

void EnemyGhost::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript) return;
  eng::GameObject& self = gameObject();
  if (!started && baseScript->lifes > 0 && self.position().x - EnemyWorld::cameraX(engine()) < startWhenDistance)
    started = true;
  if (!started || startedAttack) return;
  const eng::Vec3 p = self.position();
  self.setPosition({p.x, p.y - kSinkPerFrame, 0});
  const eng::GameObject* player = EnemyWorld::player();
  const PlayerController* pc = EnemyWorld::playerController();
  if (!player || !pc) return;
  if (self.position().y < player->position().y + 1.5f && pc->GetYVelocity() >= 0) {
    if (baseScript->lifes > 0) startSequence(startAttack());
    // Set even with no lives left, so a dead ghost also stops sinking.
    startedAttack = true;
  }
}

eng::Sequence EnemyGhost::startAttack() {
  co_await eng::WaitForSeconds{kDashDelay};
  // Lives are checked again because it may have died during the delay.
  if (!baseScript || baseScript->lifes <= 0) co_return;
  if (baseScript->isOnScreen())
    if (GameMusicManager* m = EnemyWorld::music()) m->PlayGhostSound();
  tweens()
      .moveX(gameObject(), gameObject().position().x - kDashDistance, kDashSeconds)
      .setEase(eng::Ease::Linear)
      .setOnComplete([this] { DisableEnemy(); });
}

void EnemyGhost::DisableEnemy() { engine().destroy(gameObject()); }
