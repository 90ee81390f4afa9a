/*
 * Hops an enemy on top of the shared enemy base. Once that base has started, update() arms a
 * repeating timer, and each tick launches the body and plays the jump frames. The feet trigger
 * ends the hop through TriggerEnter2D(), which halts the body, pauses the base and returns it to
 * its walk animation.
 */
#include "game/enemies/EnemyFrog.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

void EnemyFrog::awake() {
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  baseScript = gameObject().getComponent<EnemyControllerBase>();
}

void EnemyFrog::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript || !baseScript->started) return;
  if (baseScript->lifes <= 0) cancelInvoke();
  if (!started) {
    started = true;
    invokeRepeating("Jump", kHopEvery, kHopEvery, [this] { Jump(); });
  }
}

void EnemyFrog::Jump() {
  if (!baseScript) return;
  baseScript->paused = false;
  // The look faces left unless flipped, so flipX means hopping towards positive x.
  const bool right = render && render->flipX;
  if (rigid) rigid->setVelocity({right ? xVel : -xVel, yVel});
  baseScript->movementVelocity = xVel;
  baseScript->cancelInvoke();
  startSequence(jumpAnimation());
}

eng::Sequence EnemyFrog::jumpAnimation() {
  for (const eng::Sprite* s : jumpSprites) {
    if (render) render->sprite = s;
    co_await eng::WaitForSeconds{kJumpFrameSeconds};
  }
}

void EnemyFrog::TriggerEnter2D(eng::Collider2D& other) {
  // Only ground tagged "Physics" counts as a landing, and only for a live frog that has started.
  if (!other.gameObject().compareTag("Physics") || !started || !baseScript || baseScript->lifes < 1) return;
  baseScript->movementVelocity = 0;
  if (rigid) rigid->setVelocity({0, 0});
  baseScript->paused = true;
  baseScript->cancelInvoke();
  baseScript->WalkAnimation();
}
