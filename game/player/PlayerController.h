#pragma once
// PlayerController: the player character of a level.
//
// Movement and animation (walk, run, jump with the held-button boost,
// squat, shoot, swim strokes, facing, the ground counter fed by the feet),
// the contacts the body trigger forwards, power levels, protection, death,
// the level timer, bonus rooms and the level finish. Controls and the
// keyboard call the movement operations; the camera follows the object.
//
// The object carries a dynamic body and its box collider; children: the
// sprite object, a body-sized trigger (PlayerTriggerController) and a feet
// trigger (PlayerFeetController).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"

namespace eng {
struct Sprite;
class AudioClip;
class Rigidbody2D;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace eng

/// The frames of one animation for one power colour.
struct ArraySprite2D {
  std::vector<const eng::Sprite*> array;
};

/// A particle effect of the player, addressed by its position in liEffect.
struct ArrayEffect {
  std::string nameEffect;
  eng::Template particle;
};

/// A frame set: entry 0 is the normal colour, entry 1 the shooting colour.
using FrameSet = std::vector<ArraySprite2D>;

class PlayerController : public eng::Behaviour {
 public:
  // --- tuning (set by the template) ----------------------------------------
  FrameSet idleFrames, jumpFrames, squatFrames, shotFrames, dieFrames, walkFrames, swimFrames;
  float animationSpeedSlow = 0.15f;
  float animationSpeedFast = 0.05f;
  float moveVelocitySlow = 11;
  float moveVelocityFast = 18;
  float moveVelocitySwimSlow = 5;
  float moveVelocitySwimFast = 8;
  float growAnimationDelay = 0.06f;
  eng::Template BulletPrefab;
  eng::Template cameraColliderPrefab;
  eng::Template bubble;
  eng::Handle<eng::GameObject> spriteObject;
  /// The player's effects, by their place in liEffect.
  enum Effect : std::size_t { StompDust, HitSpark, CoinSparkle, CastleDoor, FinishFlag, StompStars, EffectCount };
  std::vector<ArrayEffect> liEffect;
  std::shared_ptr<const eng::AudioClip> DiamondClip;
  bool canShotNow = true;

  // --- constants ---------------------------------------------------------------
  static constexpr float jumpDistance = 20;
  static constexpr float jumpDistanceSwim = 17;
  static constexpr eng::Vec3 smallScale{0.9f, 0.55f, 1};
  static constexpr eng::Vec3 bigScale{0.9f, 0.9f, 1};
  static constexpr eng::Vec3 smallSpriteScale{0.8f, 1, 1};
  static constexpr eng::Vec3 bigSpriteScale{1, 1, 1};
  /// Where a shot leaves from: this far ahead of the player's middle on the
  /// side it faces, and this high above it.
  static constexpr float kShotAhead = 0.71f;
  static constexpr float kShotRise = 1.4f;
  /// Height above the take-off that the held jump keeps rising to.
  static constexpr float kHeldJumpHeight = 5.1f;
  /// Percent of the level's reachable score that earn two and three stars.
  static constexpr int kTwoStarPercent = 60;
  static constexpr int kThreeStarPercent = 75;
  /// The player's drawing order on the way into the castle: behind the
  /// level's tiles (the castle's front) and in front of the landscape.
  static constexpr int kInsideCastleOrder = -20;
  /// Extra downward speed each physics step while falling.
  static constexpr float kFallBoost = 1.5f;
  /// Upward speed given when running off an edge.
  static constexpr float kEdgeHop = 3.8f;

  // --- runtime state -----------------------------------------------------------
  float animationSpeed = 0;
  float moveVelocity = 0;
  int playerColor = 0;
  bool canShot = false;
  bool isDead = false;
  int lifes = 1;
  eng::Rigidbody2D* rigid = nullptr;
  eng::SpriteRenderer* render = nullptr;
  /// The sprite's sorting order as the template set it; the pipes hide the
  /// player behind everything and put it back in front with this.
  int frontSortingOrder = 1;
  eng::BoxCollider2D* coll = nullptr;
  bool canIncreaseJump = false;
  int currentFrame = 0;
  float jumpStart = 0;
  int feetContact = 0;
  bool walkActivated = false;
  bool walkRight = false;
  bool growingUp = false;
  bool isProtected = false;
  bool isProtectedByStar = false;
  const FrameSet* currentFrameArray = nullptr;
  int currentFrameIndex = 0;
  bool collidesWithTrap = false;
  bool collidesWithBonusEnter = false;
  bool collidesWithBonusExit = false;
  float bonusEnterXPos = 0;
  bool isEnteringBonus = false;
  bool levelFinished = false;
  bool exitedBonus = false;
  eng::Handle<eng::GameObject> flagObject;
  eng::Handle<eng::GameObject> ScoreText;
  bool isSwimming = false;
  bool swimAnimationinished = true;
  bool isTutorialTrigger = false;
  /// A hint froze play and waits for the press that resumes it.
  bool tutorialFreeze = false;
  /// Level 1's walking hint waits for the loading and get-ready screens to go.
  bool moveHintWaiting = false;
  /// A first press or tap came while it waited: it is not shown at all.
  bool moveHintAnswered = false;
  eng::Handle<eng::GameObject> monsterTutorial;
  eng::Handle<eng::GameObject> uiTutorialActive;
  eng::Handle<eng::GameObject> cameraCollider;
  eng::Handle<eng::GameObject> backgroundObject;
  eng::Handle<eng::GameObject> dButtonActive;
  int time = 0;

  // --- movement ------------------------------------------------------------------
  void StartWalk(bool GoLeft);
  void CancelWalk();
  void RunFast();
  void CancelRunFast();
  void Jump();
  void IncreaseJump();
  void cancelCanIncreaseJump();
  void JumpEnemy();
  void Squat();
  void Shot();
  /// Answers a hint that holds play (its bubble's "continue"): play
  /// resumes, and a direction still held walks on.
  void AnswerHint();
  void Flip(bool GoLeft);
  bool isFlipped() const;
  void setRendererSprite(const FrameSet& set, int index);
  void SetIdleFrame();
  void SetJumpFrame();
  void SetSquatFrame();
  void WalkAnimation();
  void CancelWalkAnimation();
  void ResumeWalkAnimation();
  void CancelMoveInvoke();
  void ChangeVelocity();
  void ChangeFrames(bool normalState);
  void setCanShot(bool value) { canShot = value; }
  void IncreaseFeetContact();
  void DecreaseFeetContact();
  float GetXVelocity() const;
  float GetYVelocity() const;
  bool isFalling() const { return GetYVelocity() < 0; }
  float rendererHeight() const;
  bool isWalkActivated() const { return walkActivated; }
  bool GetDead() const { return isDead; }
  int GetLifesCount() const { return lifes; }
  bool isLevelFinished() const { return levelFinished; }

  // --- ground counter (fed by PlayerFeetController) ---------------------------------
  void TriggerEnter2DPlayerFeet(eng::GameObject& other);
  void TriggerStay2DPlayerFeet(eng::GameObject& other);
  void TriggerExit2DPlayerFeet(eng::GameObject& other);

  // --- contacts (fed by PlayerTriggerController) -------------------------------------
  void TriggerEnter2D(eng::GameObject& other);
  void TriggerExit2D(eng::GameObject& other);
  bool isOverOtherObject(eng::GameObject& other) const;

  // --- power, protection, death and timer -----------------------------------------
  void IncreaseLife();
  void IncreaseLifeTo(int life);
  void DecreaseLife();
  void StartProtectedAnimation(int i);
  void StartProtectedByStar(int i);
  void DisableProtectedByStar();
  void Die(bool addForce);
  void startTimer();
  void StopTimer();
  void CountDown();

  // --- bonus rooms and level finish ------------------------------------------------------
  void MoveToBonus();
  void ExitBonus();
  void ExitBonusBase(eng::Vec2 spawn);
  void ExitBonusFinish();
  void MoveToClouds();
  void LevelFinish(float flagX);
  void MoveToCastle(float flagX);
  void FinishCastle();
  /// Rates the level, stores the progress and opens the level-finish screen.
  void LevelFinished(bool gameComplete);
  /// Stars for a score against the level's reachable score: 60 % gives 2, 75 % gives 3.
  static int StarsFor(int score, int maxScore);
  /// The count-up's step: a 40th of the score, at least 1 so it always ends.
  static int CountUpStep(int score);

  /// Applies a stored "PLAYER_STATE" value when it names a level at most
  /// one below `level`; returns whether it was applied. A value without a
  /// ';' or with a part that is not a whole number is refused.
  bool ApplyStoredState(const std::string& stored, int level);

  // --- hooks -----------------------------------------------------------------------------
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  /// The star blink's running step; ending the star stops only the blink,
  /// never a move the player is in the middle of (a pipe, the flag pole).
  eng::TweenId starBlinkTween = 0;
  void StartWalkCycle();
  void resumeAfterShot();
  void SpawnBullet();
  void ApplyBigScales();
  void ApplySmallScales();
  void ReShowCurrentFrame();
  bool ShowsFirstFrameOf(const FrameSet& set) const;
  void TutorialTouchCheck();
  /// The level-start hints' answer: hides the store hint and the move
  /// bubble and shows the move arrow.
  void CloseStartHints();
  /// The move bubble or the store hint is up, waiting for a first press.
  bool StartHintsShown() const;
  /// Shows level 1's move bubble once the screens before play have gone.
  void ShowWaitingMoveHint();
  void ReadKeyboard();
  void ReadHeldKeys();
  void UpdateScrollBound();
  eng::Sequence SwimStroke();
  eng::Sequence GrowAnimation(bool growUp, bool shotState);
  eng::Sequence DieSequence(bool addForce);
  eng::Sequence CountDownCoins(bool newHighScore, int highScore);
  void UpdateScoreTextAlpha(float value);

  // Contact handlers, one per tag (PlayerContacts.cpp; enemies in PlayerEnemyContact.cpp).
  void SpawnEffect(std::size_t index, eng::Vec3 at);
  void OnEnemyContact(eng::GameObject& other);
  void OnDiamond(eng::GameObject& other);
  void OnTutorialHint(eng::GameObject& other);
  void OnMushroom(eng::GameObject& other);
  void OnShield(eng::GameObject& other);
  void OnCoin(eng::GameObject& other);
  void OnTrap(eng::GameObject& other);
  void OnCheckpoint(eng::GameObject& other);
  void OnBonusDoor(eng::GameObject& other);
  void OnCloudsExit(eng::GameObject& other);
  void OnBalloon(eng::GameObject& other);
  void OnFinishFlag(eng::GameObject& other);
};
