/*
 * Runs the jump as a chain of timed calls. Once the base script has started, update schedules
 * Jump, which pauses that script and schedules AddVelocity; this lifts the pause and launches the
 * boss, and TriggerEnter2D resumes the walk on landing.
 */
#include "game/enemies/EnemyBoss2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyWorld.h"

namespace {
void play(const std::shared_ptr<const eng::AudioClip>& clip) {
  if (GameMusicManager* m = EnemyWorld::music()) m->PlayClip(clip);
}
}  // namespace

void EnemyBoss2::awake() {
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  baseScript = gameObject().getComponent<EnemyControllerBase>();
}

void EnemyBoss2::update() {
  if (EnemyWorld::gamePaused(engine()) || !baseScript || !baseScript->started) return;
  if (baseScript->lifes <= 0) {
    cancelInvoke();
    return;
  }
  if (!started) {
    started = true;
    // The started flag keeps this to one registration. Counted from here, crouches come at 1.5, 6
    // and 10.5 s, each with its leap half a second later.
    invokeRepeating("Jump", kFirstJump, kJumpEvery, [this] { Jump(); });
  }
}

void EnemyBoss2::Jump() {
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->stop();
  play(fightClip);
  baseScript->cancelInvoke();
  if (rigid) rigid->setVelocity({0, 0});
  baseScript->paused = true;
  if (render && !jumpSprites.empty()) render->sprite = jumpSprites[0];
  invoke("AddVelocity", kCrouchSeconds, [this] { AddVelocity(); });
}

void EnemyBoss2::AddVelocity() {
  play(jumpClip);
  baseScript->paused = false;
  // A set flipX means facing right; without a renderer the boss leaps left. movementVelocity gets
  // the positive xVel either way.
  const bool right = render && render->flipX;
  if (rigid) rigid->setVelocity({right ? xVel : -xVel, yVel});
  baseScript->movementVelocity = xVel;
}

void EnemyBoss2::TriggerEnter2D(eng::Collider2D& other) {
  // Ground contacts before the jumps are scheduled are ignored.
  if (!other.gameObject().compareTag("Physics") || !started) return;
  play(groundClip);
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->play();
  firstGround = true;
  baseScript->cancelInvoke();
  baseScript->WalkAnimation();
}
