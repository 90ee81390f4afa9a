#pragma once
// EnemyControllerBase: what every enemy, enemy projectile and boss shares.
//
// Lives, dormancy until the camera comes near, walking and turning at
// walls, obstacles and other enemies, the walk cycle and shooting bursts
// from it, life loss with an optional blinking protection, the shell (stop,
// wake up, slide, knock other enemies over), the death variants with their
// score, removal, and the reaction to bullets, traps and bumped blocks.
//
// A kind behaviour on the same object may add a motion of its own; it reads
// `started`, `lifes` and `paused` and calls the operations here. The
// player's contact handling decides stomps, kicks and hurts from the flags
// below (game/player/PlayerEnemyContact.cpp).
//
// Enemy art faces left: an unflipped sprite walks towards negative x.
// The object carries a Rigidbody2D and a solid BoxCollider2D; its look is a
// child SpriteRenderer; an EnemyTriggerController child relays contacts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace eng {
struct Sprite;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class BoxCollider2D;
}  // namespace eng

class EnemyWakeGrid;

class EnemyControllerBase : public eng::Behaviour {
 public:
  EnemyControllerBase() { watchObject(); }

  using Frames = std::vector<const eng::Sprite*>;

  // --- tuning (set by the template) -------------------------------------------
  float movementVelocity = 3.5f;
  /// Seconds per frame of the walk cycle, the shot cycle and the long death.
  float animationSpeed = 0.05f;
  float waitSecondsToAnimateDie = 1.0f;
  float dieFadeOutDuration = 1.0f;
  /// Added by the level builder to the placed height; not read here.
  float adjustYPos = 0;
  /// Seconds between coming on screen and starting to walk (the name is spelled so).
  float movemeneDelay = 0;
  int lifes = 1;
  bool collidesWithOtherEnemies = true;
  bool animateWhenDecreaseLife = false;
  bool decreaseLifeWhenCollidedWithPlayer = false;
  bool dontDestroyWhenDie = false;
  bool isKillable = true;
  bool isKillableByStomp = true;
  bool isKillableByBullet = true;
  bool isKillableWhenPlayerProtectedByStar = true;
  bool startWalkAfterCreate = true;
  bool isBoss = false;
  bool firstBulletKill = true;
  bool flipAfterDieByBullet = true;
  bool DestroyImmediatelyAfterDie = false;
  bool canSlide = false;
  int pauseEnemyWhenLifesCount = 0;
  bool isKinematic = false;
  bool canShot = false;
  int shotCount = 1;
  int shotOnFrame = -1;
  bool fallDownAfterDie = false;
  int shotEveryLoopCount = -1;
  eng::Vec2 spawnBulletAtPosition{0, 0};
  Frames walkSprites;
  Frames dieSprites;
  Frames ShotSprites;
  eng::Template BulletPrefab;
  /// The spark a hit makes (a bullet, or a sliding shell knocking another over).
  eng::Template hitEffect;

  // --- fixed values and state ---------------------------------------------------
  static constexpr float kRemoveBelowY = -14;
  /// Share of the camera's width either side of it that counts as on screen.
  static constexpr float kOnScreenShare = 0.55f;
  float slideVelocity = 19.0f;
  float increaseLifeTime = 5.0f;
  bool isWalkable = false;
  int walkLoopsCount = 0;
  bool started = false;
  eng::Rigidbody2D* rigid = nullptr;
  eng::SpriteRenderer* render = nullptr;
  eng::BoxCollider2D* coll = nullptr;
  int currentFrame = 0;
  bool isSliding = false;
  bool paused = false;
  bool isProtected = false;
  int shotCountDone = 0;

  // --- queries --------------------------------------------------------------------
  bool isDead() const { return lifes < 1; }
  bool isPaused() const { return paused; }
  void setPaused(bool pause) { paused = pause; }
  bool GetSliding() const { return isSliding; }
  bool GetProtected() const { return isProtected; }
  bool Started() const { return started; }
  bool isFlipped() const;
  /// Within 0.55 camera widths of the game camera, horizontally.
  bool isOnScreen() const;

  // --- movement ---------------------------------------------------------------------
  void BeginWalk();
  void StartWalk();
  void StopMovement();
  void ResumeMovement();
  void ResumeMovementInvoke();
  void ResetRigid();
  void Slide(bool left);
  void Flip();
  void Flip(bool GoLeft);
  eng::Vec2 GetVelocity(bool flip) const;

  // --- animation and shooting ---------------------------------------------------------
  void WalkAnimation();
  void ShotAnimation();
  void InstatiateBullet();
  /// The shot frames are playing: a throw is coming (or has just left).
  bool isThrowing() const { return isInvoking("ShotAnimation") || isInvoking("InstatiateBullet"); }

  // --- lives and death --------------------------------------------------------------------
  void DecreaseLife();
  void DecreaseLifeToZero();
  void IncreaseLife() { lifes += 1; }
  void DecreaseLifeAnimation(int i);
  void Die();
  void DieFlipVertical();
  void DieAnimation(bool fadeOut);
  void DieAnimationFallDown();
  void DisableEnemy();

  // --- contacts (fed by EnemyTriggerController) -----------------------------------------
  void TriggerEnter2D(eng::Collider2D& other);
  void TriggerStay2D(eng::Collider2D& other);

  // --- hooks -------------------------------------------------------------------------------
  void awake() override;
  void fixedUpdate() override;
  void onDestroy() override;

 protected:
  void onObjectChanged(eng::ObjectChange change) override;

 private:
  friend class EnemyWakeGrid;
  // While waiting far from the camera the step is spared (EnemyWakeGrid).
  EnemyWakeGrid* wake_ = nullptr;
  bool held_ = false;
  std::int64_t wakeCell_ = 0;
  std::size_t wakeSlot_ = 0;
  float heldX_ = 0;
  eng::Sequence DieAnimationLong(bool fadeOut);
  eng::Sequence FadeOut();
  void ShowSprite(const eng::Sprite* s);
  void SpawnHitEffect();
  void AddKillScore();
  bool BodyIsKinematic() const;
};
