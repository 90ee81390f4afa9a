/*
 * Launches the bullet in awake, then judges it at each physics step by its velocity and its
 * distance from the camera. A collision only makes it hop; fixedUpdate is what notices a loss of
 * horizontal speed and calls Disable. After that the object stays until its burst ends or it is
 * too far from the camera.
 */
#include "game/player/BulletController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyWorld.h"
#include "game/player/PlayerController.h"

void BulletController::awake() {
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  explodeParticle = gameObject().getComponent<eng::ParticleBurst>();
  const PlayerController* p = EnemyWorld::playerController();
  initVelocity = p && p->isFlipped() ? -kSpeed : kSpeed;
  if (rigid) rigid->setVelocity({initVelocity, 0});
  isActive = true;
}

void BulletController::fixedUpdate() {
  if (!rigid) return;
  eng::Vec2 v = rigid->velocity();
  if (v.y < 0) {
    v.y -= kFallPull;
    rigid->setVelocity(v);
  }
  // Without a ParticleBurst there is nothing to wait for, so a spent bullet goes at the next step.
  if (particleStarted && (!explodeParticle || !explodeParticle->isAlive())) {
    DestroyObject();
    return;
  }
  const float fromCamera = std::fabs(gameObject().position().x - EnemyWorld::cameraX(engine()));
  if (fromCamera > 0.5f * GameManager::Instance().cameraWidth) {
    DestroyObject();
    return;
  }
  // Fired right at 25, a bullet stopped by a wall has v.x 0, below 25, and bursts; fired left, 0
  // is above -25 and does the same.
  if (isActive && ((initVelocity > 0 && v.x < initVelocity) || (initVelocity < 0 && v.x > initVelocity))) Disable();
}

void BulletController::onCollisionEnter(const eng::Collision2D& /*collision*/) {
  if (!rigid || !isActive) return;
  // The horizontal speed is passed on unchanged, so the slowdown check in fixedUpdate still sees
  // what the contact did to it.
  rigid->setVelocity({rigid->velocity().x, kHopSpeed});
}

void BulletController::Disable() {
  if (render) render->setColor({1, 1, 1, 0});
  isActive = false;
  if (rigid) {
    // Kinematic, so gravity no longer pulls the bullet away from where it burst.
    rigid->setBodyType(eng::BodyType::Kinematic);
    rigid->setVelocity({0, 0});
  }
  if (explodeParticle) explodeParticle->play();
  particleStarted = true;
}

void BulletController::DestroyObject() { engine().destroy(gameObject()); }
