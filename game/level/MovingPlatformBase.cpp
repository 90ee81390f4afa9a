/*
 * Runs the life that moving platforms share. After start has found the body and the player it
 * calls Init; each physics step then calls UpdatePlatform and, until the platform has started,
 * tests the camera distance. The trigger callbacks follow the player's feet, which decides whether
 * the player is carried sideways or sent down at a turn.
 */
#include "game/level/MovingPlatformBase.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/player/PlayerController.h"

void MovingPlatformBase::start() {
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  lastXPos = gameObject().position().x;
  // The player's object, not one of its children that share its tag.
  eng::GameObject* p = GameManager::Instance().player.get();
  if (!p) p = engine().findWithTag("Player");
  if (p) {
    // The tag search may return the player's BodyTrigger child; root() leads to the object with
    // the body.
    player = p->root();
    playerRigid = player->getComponent<eng::Rigidbody2D>();
  }
  Init();
}

eng::Vec2 MovingPlatformBase::Velocity() const { return rigid ? rigid->velocity() : eng::Vec2{}; }
void MovingPlatformBase::SetVelocity(eng::Vec2 v) {
  if (rigid) rigid->setVelocity(v);
}

void MovingPlatformBase::fixedUpdate() {
  // Runs while the platform still waits too, so a kind's rule must cope with the time before
  // StartMovement.
  UpdatePlatform();
  if (started) return;
  // A cameraWidth of 20 gives a range of 15 units.
  const float range = kStartRange * GameManager::Instance().cameraWidth;
  if (LevelObjects::CameraDistance(gameObject()) <= range) {
    StartMovement();
    started = true;
  }
}

void MovingPlatformBase::onTriggerEnter(eng::Collider2D& other) {
  if (!other.gameObject().compareTag("PlayerFeet")) return;
  collidesWithPlayer = true;
  // Taken anew so that the first stay step does not add distance covered before the contact.
  lastXPos = gameObject().position().x;
}

void MovingPlatformBase::onTriggerExit(eng::Collider2D& other) {
  if (other.gameObject().compareTag("PlayerFeet")) collidesWithPlayer = false;
}

void MovingPlatformBase::onTriggerStay(eng::Collider2D& other) {
  if (!other.gameObject().compareTag("PlayerFeet")) return;
  const float x = gameObject().position().x;
  if (x != lastXPos && player) {
    const PlayerController* p = player->getComponent<PlayerController>();
    if (!p || !p->walkActivated) {
      const eng::Vec3 at = player->position();
      player->setPosition({at.x + x - lastXPos, at.y, 0});
    }
  }
  // Updated even while the player walks; otherwise stopping would shift the player by all the
  // distance gone meanwhile.
  lastXPos = x;
}

void MovingPlatformBase::ChangeHorizontalVelocity() {
  const eng::Vec2 v = Velocity();
  SetVelocity({-v.x, v.y});
  goRight = -v.x > 0;
}

void MovingPlatformBase::ChangeVerticalVelocity() {
  const eng::Vec2 v = Velocity();
  const eng::Vec2 turned{v.x, -v.y};
  SetVelocity(turned);
  if (v.y > 0 && collidesWithPlayer && turned.y < 0) setPlayerVelocity(turned);
  goUp = turned.y > 0;
}

void MovingPlatformBase::setPlayerVelocity(eng::Vec2 vel) {
  if (!collidesWithPlayer || !playerRigid) return;
  playerRigid->setVelocity({playerRigid->velocity().x, vel.y});
}
