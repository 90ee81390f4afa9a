/*
 * Runs a timed press as a sequence, while the trigger callbacks keep collides up to date for it.
 * started guards the press: it blocks a second one and lets moveColliders work only during the
 * first. awake saves the collider's resting offset, which the press restores at its end.
 */
#include "game/level/Trampoline.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/player/PlayerController.h"

void Trampoline::awake() {
  coll = gameObject().getComponent<eng::BoxCollider2D>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  if (coll) initOffset = coll->offset();
}

void Trampoline::onTriggerEnter(eng::Collider2D& other) {
  if (!other.gameObject().compareTag("PlayerFeet")) return;
  const PlayerController* p = LevelObjects::Player();
  if (!started && p && !p->isDead) startSequence(Press());
  collides = true;
}

void Trampoline::onTriggerExit(eng::Collider2D& other) {
  if (other.gameObject().compareTag("PlayerFeet")) collides = false;
}

void Trampoline::Show(std::size_t frame) {
  if (render && frame < sprites.size()) render->sprite = sprites[frame];
}

eng::Sequence Trampoline::Press() {
  GameMusicManager* music = LevelObjects::Music();
  if (music) music->PlayClip(music->trampoline1Clip);
  started = true;
  // With four sprites, frames 1 to 3 each lower the box by 0.3, 0.9 in all, and the launch comes
  // after 0.4 s.
  for (std::size_t i = 1; i < sprites.size(); ++i) {
    co_await eng::WaitForSeconds{time};
    Show(i);
    moveColliders();
  }
  co_await eng::WaitForSeconds{time};
  Show(0);
  started = false;
  // Read after the last wait, so a player who left during the press is not thrown.
  if (collides) {
    if (GameManager::Instance().player)
      if (auto* body = GameManager::Instance().player->getComponent<eng::Rigidbody2D>()) body->setVelocity(kLaunch);
    if ((music = LevelObjects::Music())) music->PlayClip(music->trampoline2Clip);
  }
  // Puts back the saved offset instead of adding the steps up again, so no rounding error builds
  // up over many presses.
  if (coll) coll->setOffset(initOffset);
}

void Trampoline::moveColliders() {
  if (!started || !coll) return;
  // Box and player go down by the same step, which keeps the feet on the surface.
  coll->setOffset(coll->offset() - eng::Vec2{0, kPressStep});
  if (!collides || !GameManager::Instance().player) return;
  eng::GameObject& p = *GameManager::Instance().player;
  const eng::Vec3 at = p.position();
  p.setPosition({at.x, at.y - kPressStep, 0});
}
