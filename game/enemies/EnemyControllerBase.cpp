/*
 * Drives an enemy from dormancy to removal. Until the start, fixedUpdate queues BeginWalk while on
 * screen or else offers the enemy to EnemyWakeGrid; afterwards it turns stopped walkers and
 * removes what has fallen too low. The walk and shot cycles are named invokes, each step queuing
 * the next, so cancelInvoke ends them. Contacts enter through TriggerEnter2D and TriggerStay2D and
 * may lead through DecreaseLife, Die or DieFlipVertical to DisableEnemy. Two fields gate all this:
 * with lifes below 1 contacts are ignored, and while paused an enemy neither turns at walls nor
 * reacts to colliders entering.
 */
#include "game/enemies/EnemyControllerBase.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/enemies/EnemyWakeGrid.h"
#include "game/enemies/EnemyWorld.h"
#include "game/player/BulletController.h"

namespace {

constexpr int kKillScore = 100;
constexpr int kBossKillScore = 7000;
/// Fades of the blinking protection: 8 of 0.1 s, alternating 0.4 and 1.0 opacity.
constexpr int kBlinkFades = 8;
constexpr float kBlinkFadeSeconds = 0.1f;
/// A sinking shell's speed; it falls through the floor until it is removed.
constexpr float kShellSinkSpeed = 15;
/// The fling of the flip-over death.
constexpr eng::Vec2 kFlipFling{4, 10};
/// Below this speed (units per second) a walker counts as stopped by a wall.
/// The physics solver leaves a blocked body a rounding error of speed, never
/// exactly nothing, so "stopped" means "practically stopped".
constexpr float kStoppedSpeed = 0.01f;

}  // namespace

// ------------------------------------------------------------------ creation

void EnemyControllerBase::awake() {
  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  render = gameObject().getComponentInChildren<eng::SpriteRenderer>();
  coll = gameObject().getComponent<eng::BoxCollider2D>();
  isWalkable = !walkSprites.empty();
  if (isKinematic && rigid) rigid->setBodyType(eng::BodyType::Kinematic);
  // Stays set until StartWalk gives a horizontal speed, so TriggerEnter2D ignores contacts before
  // that.
  paused = true;
  // A negative shotOnFrame means the last shot frame: 4 sprites give 3.
  if (canShot && shotOnFrame < 0) shotOnFrame = static_cast<int>(ShotSprites.size()) - 1;
  wake_ = &engine().system<EnemyWakeGrid>();
}

void EnemyControllerBase::onDestroy() {
  // BeginWalk releases too, but an enemy destroyed while dormant never gets there.
  if (wake_) wake_->release(*this);
}

void EnemyControllerBase::onObjectChanged(eng::ObjectChange /*change*/) {
  if (held_) wake_->enemyMoved(*this);
}

bool EnemyControllerBase::isFlipped() const { return render && render->flipX; }

bool EnemyControllerBase::isOnScreen() const {
  return EnemyWorld::isOnScreen(engine(), gameObject().position().x, kOnScreenShare);
}

bool EnemyControllerBase::BodyIsKinematic() const { return rigid && rigid->isKinematic(); }

void EnemyControllerBase::ShowSprite(const eng::Sprite* s) {
  if (render) render->sprite = s;
}

// ------------------------------------------------------------ physics step

void EnemyControllerBase::fixedUpdate() {
  if (!started) {
    // Each step on screen asks for the start; the first one due starts the
    // enemy and cancels the rest, so it wakes movemeneDelay after it first
    // came into view. Far off screen it is spared the asking until the
    // camera or the enemy comes near.
    if (isOnScreen()) {
      // While one BeginWalk is pending no second is queued, so the delay counts from the first
      // step in view and runs on even if the enemy leaves it.
      if (!isInvoking("BeginWalk")) invoke("BeginWalk", movemeneDelay, [this] { BeginWalk(); });
    } else if (wake_) {
      wake_->offerHold(*this);
    }
    return;
  }
  if (lifes >= 1 && !paused && isWalkable && startWalkAfterCreate && rigid) {
    const eng::Vec2 v = rigid->velocity();
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    const float nx = length <= 0.00001f ? 0 : v.x / length;
    // The product is the horizontal speed alone: a velocity of (0.005, -3) gives 0.005, so a
    // walker held by a wall turns even while it falls.
    if (std::fabs(nx) * length < kStoppedSpeed) {
      Flip();
      if (isSliding && isOnScreen())
        if (GameMusicManager* m = EnemyWorld::music()) m->PlaySlidingEnemyBounceSound();
    }
  }
  // Reached only after the start; it also removes sinking shells and flipped bodies, whose
  // colliders are triggers by then.
  if (gameObject().position().y <= kRemoveBelowY) DisableEnemy();
}

// ------------------------------------------------------------------ movement

void EnemyControllerBase::BeginWalk() {
  started = true;
  if (wake_) wake_->release(*this);
  // Clears every pending call, so it must come before StartWalk, which queues the next walk frame.
  cancelInvoke();
  StartWalk();
}

void EnemyControllerBase::StartWalk() {
  if (!isWalkable) return;
  const eng::Vec2 v = GetVelocity(false);
  if (rigid) rigid->setVelocity(v);
  // An enemy with a walking speed of 0 stays paused, yet its walk frames still play.
  if (v.x != 0) paused = false;
  WalkAnimation();
}

eng::Vec2 EnemyControllerBase::GetVelocity(bool flip) const {
  const float speed = isSliding ? slideVelocity : movementVelocity;
  // The direction comes from the object's rotation, not from flipX: with y at 0 and the default
  // speed, x is -3.5.
  float x = gameObject().rotation().y == 0 ? -speed : speed;
  if (flip) x = -x;
  return {x, 0};
}

void EnemyControllerBase::Flip() {
  const float speed = isSliding ? slideVelocity : movementVelocity;
  const float vy = rigid ? rigid->velocity().y : 0;
  // Read before the sprite is toggled, because the new velocity depends on the old facing: an
  // unflipped walker going left leaves with positive speed. The vertical speed is kept, so a fall
  // is not interrupted.
  const bool wasFlipped = isFlipped();
  if (render) render->flipX = !wasFlipped;
  if (rigid) rigid->setVelocity({wasFlipped ? -speed : speed, vy});
}

void EnemyControllerBase::Flip(bool GoLeft) {
  // Changes the look only; the velocity stays as it is.
  if (render) render->flipX = !GoLeft;
}

void EnemyControllerBase::StopMovement() {
  engine().tweens().cancel(gameObject());
  isSliding = false;
  paused = true;
  if (rigid) {
    rigid->setGravityScale(0);
    rigid->setVelocity({0, 0});
    rigid->setBodyType(eng::BodyType::Kinematic);
  }
  // Also drops a pending ResumeMovement, so a wake-up has to be queued after this method, as
  // DecreaseLife does.
  cancelInvoke();
}

void EnemyControllerBase::ResumeMovementInvoke() {
  invoke("ResumeMovement", increaseLifeTime, [this] { ResumeMovement(); });
}

void EnemyControllerBase::ResumeMovement() {
  paused = false;
  // Gives back the life whose loss stopped the enemy: with pauseEnemyWhenLifesCount at 1, a hit
  // takes 2 to 1 and the wake-up restores 2.
  lifes += 1;
  ResetRigid();
  StartWalk();
}

void EnemyControllerBase::ResetRigid() {
  if (rigid) {
    rigid->setBodyType(eng::BodyType::Dynamic);
    rigid->setGravityScale(1);
  }
  if (coll) coll->setTrigger(false);
}

void EnemyControllerBase::Slide(bool left) {
  paused = false;
  // Cancels the pending wake-up; otherwise a shell already kicked would gain a life and start
  // walking in mid-slide.
  cancelInvoke();
  ResetRigid();
  isSliding = true;
  if (render) render->flipX = !left;
  if (rigid) rigid->setVelocity({left ? -slideVelocity : slideVelocity, 0});
}

// --------------------------------------------------------- walk and shots

void EnemyControllerBase::WalkAnimation() {
  if (animationSpeed <= 0 || walkSprites.empty()) return;
  const int count = static_cast<int>(walkSprites.size());
  // The index moves on before the sprite is shown, so a fresh cycle of 3 sprites shows 1, 2, 0.
  currentFrame = (currentFrame + 1) % count;
  ShowSprite(walkSprites[static_cast<std::size_t>(currentFrame)]);
  if (canShot && shotEveryLoopCount >= 1 && currentFrame == count - 1) {
    // With shotEveryLoopCount at 2, the counter reads 0, 1, 2 on successive last frames, so the
    // first burst follows the third; it then restarts at 1 and the next follows the fifth.
    if (walkLoopsCount == shotEveryLoopCount) {
      cancelInvoke("WalkAnimation");
      invoke("ShotAnimation", animationSpeed, [this] { ShotAnimation(); });
    } else {
      invoke("WalkAnimation", animationSpeed, [this] { WalkAnimation(); });
    }
    // The counter starts at 0: the first burst comes one cycle later than the next ones.
    walkLoopsCount = walkLoopsCount % shotEveryLoopCount + 1;
    return;
  }
  invoke("WalkAnimation", animationSpeed, [this] { WalkAnimation(); });
}

void EnemyControllerBase::ShotAnimation() {
  if (ShotSprites.empty()) return;
  const int count = static_cast<int>(ShotSprites.size());
  // The index carries over from the walk cycle: coming in at 3 with 4 shot frames, it wraps to 0.
  currentFrame = (currentFrame + 1) % count;
  ShowSprite(ShotSprites[static_cast<std::size_t>(currentFrame)]);
  // The bullet leaves one frame time after its sprite appears, through a call of its own, so the
  // shot cycle runs on meanwhile.
  if (currentFrame == shotOnFrame) invoke("InstatiateBullet", animationSpeed, [this] { InstatiateBullet(); });
  if (currentFrame == count - 1) {
    shotCountDone += 1;
    cancelInvoke("ShotAnimation");
    currentFrame = 0;
    // A burst plays the shot frames shotCount times before the walk cycle takes over again.
    if (shotCountDone == shotCount) {
      shotCountDone = 0;
      invoke("WalkAnimation", animationSpeed, [this] { WalkAnimation(); });
      return;
    }
  }
  invoke("ShotAnimation", animationSpeed, [this] { ShotAnimation(); });
}

void EnemyControllerBase::InstatiateBullet() {
  if (!BulletPrefab) return;
  const eng::Vec3 p = gameObject().position();
  engine().instantiate(BulletPrefab, {p.x + spawnBulletAtPosition.x, p.y + spawnBulletAtPosition.y, 0});
}

// ----------------------------------------------------------- lives and death

void EnemyControllerBase::DecreaseLife() {
  // isProtected is not looked at here; TriggerStay2D tests it before calling.
  lifes -= 1;
  if (lifes <= 0) {
    Die();
  } else if (lifes == pauseEnemyWhenLifesCount) {
    StopMovement();
    if (dieSprites.size() == 1) ShowSprite(dieSprites[0]);
    // Must follow StopMovement, whose cancelInvoke would drop this call.
    ResumeMovementInvoke();
  } else if (animateWhenDecreaseLife) {
    DecreaseLifeAnimation(0);
  }
}

void EnemyControllerBase::DecreaseLifeToZero() {
  lifes = 0;
  Die();
}

void EnemyControllerBase::DecreaseLifeAnimation(int i) {
  // Steps 0 to 7 each start the next when their fade ends, about 0.8 s of protection in all. Step
  // 7 is odd, so the blinking ends at full opacity.
  if (i == kBlinkFades) {
    isProtected = false;
    return;
  }
  if (i == 0) isProtected = true;
  tweens()
      .alpha(gameObject(), i % 2 == 0 ? 0.4f : 1.0f, kBlinkFadeSeconds)
      .setOnComplete([this, i] { DecreaseLifeAnimation(i + 1); });
}

void EnemyControllerBase::Die() {
  // A shell sinks instead of playing a death animation, and this path adds no score of its own.
  if (canSlide) {
    cancelInvoke();
    StopMovement();
    if (coll) coll->setTrigger(true);
    DieAnimationFallDown();
    return;
  }
  // Comes first because it makes the body kinematic and weightless, which the falling branch then
  // undoes.
  StopMovement();
  if (fallDownAfterDie) {
    DieAnimation(false);
    if (coll) coll->setTrigger(true);
    if (rigid) {
      rigid->setBodyType(eng::BodyType::Dynamic);
      rigid->setGravityScale(1);
    }
  } else {
    if (coll) coll->setTrigger(true);
    DieAnimation(true);
  }
}

void EnemyControllerBase::AddKillScore() { EnemyWorld::addScore(isBoss ? kBossKillScore : kKillScore); }

void EnemyControllerBase::DieAnimation(bool fadeOut) {
  AddKillScore();
  // With two or more sprites the sequence ends in removal whatever fadeOut says. A single sprite
  // without the fade stays until the body falls below kRemoveBelowY.
  if (dieSprites.size() >= 2) {
    startSequence(DieAnimationLong(fadeOut));
    return;
  }
  if (dieSprites.size() == 1) ShowSprite(dieSprites[0]);
  if (gameObject().activeInHierarchy() && fadeOut) startSequence(FadeOut());
}

eng::Sequence EnemyControllerBase::DieAnimationLong(bool /*fadeOut*/) {
  for (const eng::Sprite* s : dieSprites) {
    ShowSprite(s);
    // Read each time: a boss slows its remaining death frames once it is dead.
    co_await eng::WaitForSeconds{animationSpeed};
  }
  // With dontDestroyWhenDie set, the object remains, showing its last death frame.
  if (!dontDestroyWhenDie) DisableEnemy();
}

eng::Sequence EnemyControllerBase::FadeOut() {
  co_await eng::WaitForSeconds{waitSecondsToAnimateDie};
  tweens().alpha(gameObject(), 0, dieFadeOutDuration).setOnComplete([this] { DisableEnemy(); });
}

void EnemyControllerBase::DieAnimationFallDown() {
  if (!dieSprites.empty()) ShowSprite(dieSprites[0]);
  // StopMovement has left the body without gravity, so the speed stays constant: from y = 1 it
  // reaches the removal height of -14 in one second.
  if (rigid) rigid->setVelocity({0, -kShellSinkSpeed});
}

void EnemyControllerBase::DieFlipVertical() {
  if (isOnScreen())
    if (GameMusicManager* m = EnemyWorld::music()) m->PlayEnemyDeadSound();
  if (flipAfterDieByBullet) {
    engine().tweens().cancel(gameObject());
    lifes = 0;
    cancelInvoke();
    if (rigid) {
      rigid->setGravityScale(1);
      rigid->setBodyType(eng::BodyType::Dynamic);
    }
    // As a trigger the body no longer rests on the floor, so it drops until fixedUpdate removes
    // it.
    if (coll) coll->setTrigger(true);
    if (render) render->flipY = true;
    if (rigid) rigid->setVelocity({0, 0});
    if (canSlide && !dieSprites.empty()) ShowSprite(dieSprites[0]);
    // The old velocity was cleared above, so the impulse alone decides the throw. It points away
    // from the facing: an unflipped enemy, which looks left, is thrown to the right.
    if (rigid) rigid->addImpulse(isFlipped() ? eng::Vec2{-kFlipFling.x, kFlipFling.y} : kFlipFling);
  } else if (DestroyImmediatelyAfterDie) {
    DisableEnemy();
  } else {
    lifes = 0;
    Die();
  }
  // Also after the plain death's own score: that fallback counts twice.
  AddKillScore();
}

void EnemyControllerBase::DisableEnemy() {
  // Bosses are kept on every path that ends here, including the fall below kRemoveBelowY.
  if (isBoss) return;
  gameObject().setActive(false);
  engine().destroy(gameObject());
}

void EnemyControllerBase::SpawnHitEffect() {
  if (!hitEffect) return;
  const eng::Vec3 p = gameObject().position();
  engine().instantiate(hitEffect, {p.x, p.y, 0});
}

// ------------------------------------------------------------------ contacts

void EnemyControllerBase::TriggerEnter2D(eng::Collider2D& other) {
  if (lifes < 1 || paused) return;
  eng::GameObject& o = other.gameObject();
  const std::string& tag = o.tag();
  if (tag == "JumpMonsterTuto") {
    // Removes only the collider, not its object, so this stop happens once. No wake-up is queued.
    engine().destroy(other);
    StopMovement();
    return;
  }
  // A sliding shell reacts only to traps here; knocking over other enemies is left to
  // TriggerStay2D.
  if (isSliding) {
    if (tag == "Trap") DieFlipVertical();
    return;
  }
  if (tag == "Enemy") {
    if (!collidesWithOtherEnemies) return;
    const auto* e = o.getComponentInParent<EnemyControllerBase>();
    // The parent lookup can find this very enemy through its own child colliders, hence the test
    // against this.
    if (e && e != this && e->lifes >= 1 && e->collidesWithOtherEnemies && !e->isSliding && !BodyIsKinematic()) Flip();
    return;
  }
  if (tag == "EnemyObstacle") {
    // A boss turns at obstacles whatever its body; walkers only while on the ground.
    if (rigid && std::fabs(rigid->velocity().y) < kStoppedSpeed && (rigid->isDynamic() || isBoss)) Flip();
    return;
  }
  if (tag == "BlockTrigger") {
    if (!BodyIsKinematic()) DieFlipVertical();
    return;
  }
  // Walkers do not walk through spikes and fire unharmed.
  if (tag == "Trap" && isWalkable && rigid && rigid->isDynamic()) DieFlipVertical();
}

void EnemyControllerBase::TriggerStay2D(eng::Collider2D& other) {
  // Unlike TriggerEnter2D this does not test paused, so a stopped shell can still be shot.
  if (lifes < 1) return;
  eng::GameObject& o = other.gameObject();
  const std::string& tag = o.tag();
  if (isSliding && tag == "Enemy" && collidesWithOtherEnemies) {
    EnemyControllerBase* e = o.getComponentInParent<EnemyControllerBase>();
    if (e && e != this && e->lifes >= 1 && e->collidesWithOtherEnemies) {
      SpawnHitEffect();
      // Two sliding shells knock each other out, a killable enemy falls while the shell slides on,
      // and an unkillable one ends the shell instead.
      if (e->isSliding) {
        e->DieFlipVertical();
        DieFlipVertical();
      } else if (e->isKillable) {
        e->DieFlipVertical();
      } else {
        DieFlipVertical();
      }
    }
  }
  if (tag == "Bullet") {
    SpawnHitEffect();
    BulletController* b = o.getComponent<BulletController>();
    if (b && b->isActive) {
      if (!isProtected && isKillable && isKillableByBullet && lifes >= 1) {
        if (DestroyImmediatelyAfterDie) {
          DisableEnemy();
        } else if (firstBulletKill) {
          if (flipAfterDieByBullet) {
            DieFlipVertical();
          } else {
            lifes = 0;
            Die();
          }
        } else {
          DecreaseLife();
        }
      }
      // Outside the kill test, so an active bullet is used up even by a protected or unkillable
      // enemy.
      b->Disable();
    }
  }
}
