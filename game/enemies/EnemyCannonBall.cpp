/*
 * Gets its speed once, in awake, and leaves the flight to the physics body. Each later update
 * turns the sprite and checks whether the ball can still be seen.
 */
#include "game/enemies/EnemyCannonBall.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyCannonBall::awake() {
  render_ = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  if (EnemyWorld::isOnScreen(engine(), gameObject().position().x, EnemyControllerBase::kOnScreenShare))
    if (GameMusicManager* m = EnemyWorld::music()) m->PlayClip(audioClip);
  if (auto* rigid = gameObject().getComponent<eng::Rigidbody2D>()) rigid->setVelocity({-kSpeed, 0});
}

void EnemyCannonBall::update() {
  if (EnemyWorld::gamePaused(engine())) return;
  // The first unpaused update only sets the flag, so turning and the sight check begin with the
  // second.
  if (!started) {
    started = true;
    return;
  }
  if (render_) {
    eng::GameObject& look = render_->gameObject();
    // A fixed step per update, not scaled by time: 5 degrees make a full turn in 72 updates.
    look.setLocalRotation(eng::Quat::fromEulerZ(look.localRotation().eulerZ() + kSpinPerFrame));
  }
  // Out of sight: the view does not reach it (headless, the camera's width decides).
  if (!EnemyWorld::isOnScreen(engine(), gameObject().position().x, 0.5f)) Disable();
}

void EnemyCannonBall::Disable() { engine().destroy(gameObject()); }
