// PlayerController: start-up, input, the physics step, walking, jumping,
// squatting, shooting, frames and the ground counter.
#include "game/player/PlayerController.h"

#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/player/CameraFollowPlayer.h"
#include "game/player/GameBackground.h"
#include "game/level/LevelObjects.h"
#include "game/ui/GameMenusController.h"

namespace {

GameMusicManager* music() { return GameManager::Instance().MusicManager.get(); }
GameMenusController* menus() { return GameManager::Instance().gameMenusController.get(); }

// Succeeds when the whole text is one int: "12" passes, while "", "12x", " 12" and "+12" fail, as
// does a number too large for int. On failure out may already be written ("12x" leaves 12 in it),
// so callers must test the result first.
bool parseWhole(std::string_view s, int& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// ----------------------------------------------------------------- start-up

void PlayerController::start() {
  GameManager& gm = GameManager::Instance();
  eng::Engine& e = engine();
  if (auto* follow = e.findObjectOfType<CameraFollowPlayer>()) {
    follow->followedObject = gameObject();
    backgroundObject = follow->gameObject();
  }
  // Must be set before ApplyStoredState below, which may redraw the current frame from this
  // pointer in the shooting colour.
  currentFrameArray = &idleFrames;
  time = StaticStrings::TimeForLevel;
  gm.player = gameObject();
  gm.playerController = this;
  if (spriteObject) render = spriteObject->getComponent<eng::SpriteRenderer>();
  // Kept before a pipe can change it: Squat overwrites the renderer's order with -1000.
  if (render) frontSortingOrder = render->sortingOrder;

  gm.coins = Prefs::GetInt(StaticStrings::PrefsCoins, 0);
  if (auto* m = menus()) m->UpdateCoinsText(gm.coins, true);

  gameObject().setLocalScale(smallScale);
  if (spriteObject) spriteObject->setLocalScale(smallSpriteScale);

  const bool firstLevel = gm.CurrentLevel == 1;
  GameMenusController* m = menus();
  if (firstLevel && m) {
    moveHintWaiting = static_cast<bool>(m->MoveTuto);
    for (auto& hint : m->liUITutoActive)
      if (hint.objTutorial) hint.objTutorial->setActive(false);
  }

  // A respawn takes position, scroll bounds, swimming state and background from the checkpoint.
  // The stored power state is applied in the other branch alone, so a respawned player starts
  // small with lifes at its initial value.
  if (gm.checkpointReached) {
    gameObject().setPosition({gm.checkpointPosition.x, gm.checkpointPosition.y, 0});
    gm.mapBoundsMin = gm.checkpointMinMapBounds;
    gm.mapBoundsMax = gm.checkpointMaxMapBounds;
    isSwimming = gm.checkpointIsSwimming;
    exitedBonus = gm.checkpointExitedBonus;
    if (backgroundObject)
      if (auto* back = backgroundObject->getComponent<GameBackground>())
        if (gm.checkpointBackgroundSprites[0]) back->SetSprites(gm.checkpointBackgroundSprites);
    if (firstLevel && m) {
      // The two lists are paired by index: showing entry i of one hides entry i of the other. They
      // may differ in length, hence the extra bound check.
      for (std::size_t i = 0; i < m->liUITutoActive.size(); ++i) {
        if (m->liUITutoActive[i].objTutorial) m->liUITutoActive[i].objTutorial->setActive(true);
        if (i < m->liTutorial.size() && m->liTutorial[i].objTutorial) m->liTutorial[i].objTutorial->setActive(false);
      }
    }
    if (m) m->UpdateScoreText(gm.scoreCheckpoint, true);
  } else {
    gm.Reset();
    ApplyStoredState(Prefs::GetString(StaticStrings::PrefsPlayerState, ""), gm.CurrentLevel);
    if (m) m->UpdateScoreText(0, true);
  }

  rigid = gameObject().getComponent<eng::Rigidbody2D>();
  coll = gameObject().getComponent<eng::BoxCollider2D>();
  animationSpeed = animationSpeedSlow;
  moveVelocity = moveVelocitySlow;

  if (cameraColliderPrefab) {
    // Placed after the branches above, because both the checkpoint and Reset come before the left
    // bound is read here. UpdateScrollBound moves this wall along later.
    eng::GameObject& wall = e.instantiate(cameraColliderPrefab, {gm.mapBoundsMin, 0, 0});
    cameraCollider = wall;
  }
  SetIdleFrame();
}

// The text is "size;level". With "3;2" the state is applied at level 3 (3 > 2 + 1 is false) and
// refused at level 4; a saved level above the current one also passes. Both parts are parsed
// before lifes changes, so a refused value leaves the player untouched.
bool PlayerController::ApplyStoredState(const std::string& stored, int level) {
  const auto sep = stored.find(';');
  if (sep == std::string::npos) return false;
  int size = 0, savedIn = 0;
  if (!parseWhole(std::string_view(stored).substr(0, sep), size) ||
      !parseWhole(std::string_view(stored).substr(sep + 1), savedIn))
    return false;
  if (level > savedIn + 1) return false;
  lifes = size;
  // Size 3 is the big player plus shooting and frame colour 1; size 2 is big in the normal colour.
  // Other sizes keep the small scales that start() has set.
  if (size == 3) {
    ApplyBigScales();
    canShot = true;
    playerColor = 1;
    ReShowCurrentFrame();
  } else if (size == 2) {
    ApplyBigScales();
  }
  return true;
}

// The sprite is a child, so its scale multiplies with the object's: big shows at 0.9 by 0.9, small
// at 0.9 x 0.8 = 0.72 wide and 0.55 high.
void PlayerController::ApplyBigScales() {
  gameObject().setLocalScale(bigScale);
  if (spriteObject) spriteObject->setLocalScale(bigSpriteScale);
}

void PlayerController::ApplySmallScales() {
  gameObject().setLocalScale(smallScale);
  if (spriteObject) spriteObject->setLocalScale(smallSpriteScale);
}

// -------------------------------------------------------------- every frame

void PlayerController::update() {
  const eng::Input& in = engine().input();
  ShowWaitingMoveHint();
  if (in.pointerPressedThisFrame()) {
    TutorialTouchCheck();
  } else if ((in.keyDown(eng::Key::Left) || in.keyDown(eng::Key::Right) || in.keyDown(eng::Key::Down) ||
              in.keyDown(eng::Key::Space) || in.keyDown(eng::Key::Z) || in.keyDown(eng::Key::Enter)) &&
             (StartHintsShown() || moveHintWaiting)) {
    // Keyboard and gamepad players have nothing to tap: their first press
    // answers the level-start hints and still plays.
    CloseStartHints();
  }
  // Keys move the player only in plain play: not while the loading screen
  // or the get-ready intro is up, nor under any other screen.
  const GameMenusController* m = menus();
  // Tested after the hint handling above, so a key press that has just unfrozen a hint is also
  // read as a move in the same frame. Without a menus controller the screen test is skipped.
  if (engine().time().timeScale != 0 && !isDead && (!m || m->CurrentScreen() == PlayScreen::Playing)) ReadKeyboard();
}

void PlayerController::ReadKeyboard() {
  using eng::Key;
  const eng::Input& in = engine().input();
  // Releases first, so a release and a press in one frame end pressed.
  if (in.keyUp(Key::Left) || in.keyUp(Key::Right) || in.keyUp(Key::Down)) CancelWalk();
  if (in.keyUp(Key::Z)) {
    CancelRunFast();
    canShotNow = true;
  }
  if (in.keyUp(Key::Space)) cancelCanIncreaseJump();
  // Growing blocks new presses but not the releases above; otherwise letting go of a direction or
  // of jump while growing would go unnoticed.
  if (growingUp) return;
  if (in.keyDown(Key::Left)) StartWalk(true);
  if (in.keyDown(Key::Right)) StartWalk(false);
  if (in.keyDown(Key::Down)) Squat();
  if (in.keyDown(Key::Space)) Jump();
  if (in.keyDown(Key::Z)) {
    Shot();
    RunFast();
  }
  ReadHeldKeys();
}

void PlayerController::ReadHeldKeys() {
  using eng::Key;
  const eng::Input& in = engine().input();
  // A held key acts like a held pad button: whatever stopped the walk (a
  // pipe, a hint, a respawn), the player walks on as soon as it may, and a
  // held Down takes the pipe as soon as the player stands on its mouth.
  if (levelFinished || isEnteringBonus) return;
  const bool left = in.key(Key::Left), right = in.key(Key::Right);
  // Both directions held cancel out. The second test catches a walk going the wrong way: walking
  // right (walkRight true) with Left alone held (left true) turns the player round.
  if (left != right && (!walkActivated || walkRight == left)) StartWalk(left);
  // A fresh press was already passed to Squat by ReadKeyboard in this frame. Squat refuses a
  // moving player, so a held key keeps trying until the player stands still.
  if (in.key(Key::Down) && !in.keyDown(Key::Down) && (collidesWithBonusEnter || collidesWithBonusExit)) Squat();
}

void PlayerController::AnswerHint() {
  if (!tutorialFreeze || engine().time().timeScale != 0) return;
  TutorialTouchCheck();
  const eng::Input& in = engine().input();
  // The time scale shows whether the call above really resumed play; it stays 0 when the press was
  // taken as an answer to the start hints instead.
  if (engine().time().timeScale != 0 && in.key(eng::Key::Left) != in.key(eng::Key::Right))
    StartWalk(in.key(eng::Key::Left));
}

void PlayerController::TutorialTouchCheck() {
  GameMenusController* m = menus();
  if (isTutorialTrigger) {
    // Only the press that answers a frozen hint resumes play: a press on
    // the pause screen after a hint must not let the level run under it.
    if (!tutorialFreeze) return;
    // The hint and its follow-up object are matched by tag. If none matches, the hint is still
    // hidden and play still resumes.
    uiTutorialActive = m && monsterTutorial
                           ? GameObjectTutorial::FirstWithTag(m->liUITutoActive, monsterTutorial->tag())
                           : nullptr;
    if (uiTutorialActive) uiTutorialActive->setActive(true);
    if (monsterTutorial) monsterTutorial->setActive(false);
    engine().setTimeScale(1);
    tutorialFreeze = false;
    return;
  }
  CloseStartHints();
}

void PlayerController::CloseStartHints() {
  GameMenusController* m = menus();
  if (!m) return;
  if (moveHintWaiting) {
    // Answered before it came up: the answer waits for the screens to go too.
    moveHintAnswered = true;
    if (!m->LevelStartScreensGone()) return;
    // Cleared before the hints are hidden, so ShowWaitingMoveHint does not bring the bubble up
    // again on a later frame.
    moveHintWaiting = false;
  }
  if (eng::GameObject* shop = GameObjectTutorial::FirstWithTag(m->liTutorial, "Shop")) shop->setActive(false);
  uiTutorialActive = GameObjectTutorial::FirstWithTag(m->liUITutoActive, "MoveTuto");
  if (uiTutorialActive) uiTutorialActive->setActive(true);
  if (m->MoveTuto) m->MoveTuto->setActive(false);
}

void PlayerController::ShowWaitingMoveHint() {
  // Shown over plain play only: behind the get-ready screen no one would read it.
  GameMenusController* m = menus();
  if (!moveHintWaiting || !m || !m->LevelStartScreensGone()) return;
  if (moveHintAnswered) {
    CloseStartHints();  // a press during the get-ready screen: the player knows how to walk
    return;
  }
  moveHintWaiting = false;
  if (m->MoveTuto) m->MoveTuto->setActive(true);
}

bool PlayerController::StartHintsShown() const {
  const GameMenusController* m = menus();
  if (!m) return false;
  if (m->MoveTuto && m->MoveTuto->activeSelf()) return true;
  const eng::GameObject* shop = GameObjectTutorial::FirstWithTag(m->liTutorial, "Shop");
  return shop && shop->activeSelf();
}

// ------------------------------------------------------------- physics step

void PlayerController::fixedUpdate() {
  if (!rigid) return;
  // Runs before the falling test below, which ends the boost as soon as the vertical speed turns
  // negative.
  IncreaseJump();
  if (!isDead) {
    UpdateScrollBound();
    // The pipe move lowers the player on purpose, so the fall limit is not applied during it.
    if (!isEnteringBonus && gameObject().position().y <= LevelObjects::kFallenOutY) Die(false);
  }
  // isDead is tested again because the fall check above may just have killed the player.
  if (!isDead && !growingUp) {
    // collidesWithTrap is a lasting state, not a single event, so standing on a trap asks for
    // damage in every step in which isProtected is false.
    if (collidesWithTrap && !isProtected) DecreaseLife();
    const eng::Vec2 v = rigid->velocity();
    // The cast drops the fraction, so a speed of 0.9 counts as stopped and 1.2 does not. This gets
    // a walker going again after something has halted it.
    if (walkActivated && static_cast<int>(std::fabs(v.x)) == 0)
      rigid->setVelocity({isFlipped() ? -moveVelocity : moveVelocity, v.y});
  }

  eng::Vec2 v = rigid->velocity();
  if (v.y < 0) {
    canIncreaseJump = false;
    // Rising or standing uses a drag of 3 (set below), falling uses none, so drag does not hold
    // back the drop.
    if (rigid->bodyType() == eng::BodyType::Dynamic) rigid->setLinearDrag(0);
    // A living swimmer sinks without the extra pull; a dead one gets it like anyone else. A fall
    // speed of -2 becomes -3.5 in one step, on top of gravity.
    if (!(isSwimming && !isDead)) {
      v.y -= kFallBoost;
      rigid->setVelocity(v);
    }
    // Covers falling without a jump. The frame test avoids cancelling the timer and setting the
    // same sprite again in each step of the fall.
    if (feetContact == 0 && !isSwimming && !ShowsFirstFrameOf(jumpFrames)) {
      CancelWalkAnimation();
      setRendererSprite(jumpFrames, 0);
    }
  } else if (!growingUp && !levelFinished) {
    rigid->setLinearDrag(3);
  }

  // The walking speed is written anew in each step, so drag and bumps do not wear it down. The
  // vertical speed is passed through unchanged.
  if (!isDead && walkActivated && rigid->bodyType() == eng::BodyType::Dynamic) {
    v = rigid->velocity();
    rigid->setVelocity({walkRight ? moveVelocity : -moveVelocity, v.y});
  }
}

// The left bound moves right with the player and does not follow back. With cameraWidth 20 and a
// bound of 12, x = 25 gives 15; returning to x = 20 would give 10, which is less than 15, so the
// bound stays. Near the right end (x within half a camera width of mapBoundsMax) it stops moving.
void PlayerController::UpdateScrollBound() {
  GameManager& gm = GameManager::Instance();
  const float h = gm.cameraWidth / 2;
  const float x = gameObject().position().x;
  if (x > h && gm.mapBoundsMin < x - h && x < gm.mapBoundsMax - h) {
    gm.mapBoundsMin = x - h;
    if (cameraCollider) cameraCollider->setPosition({gm.mapBoundsMin, cameraCollider->position().y, 0});
  }
}

// ------------------------------------------------------------------ walking

void PlayerController::StartWalk(bool GoLeft) {
  if (isEnteringBonus || isDead || growingUp) return;
  if (walkActivated) {
    const float vx = GetXVelocity();
    // A repeated press in the current direction is ignored, so it does not restart the animation.
    // A horizontal speed of zero does not count as a reversal.
    const bool reverses = (vx < 0 && !GoLeft) || (vx > 0 && GoLeft);
    if (!reverses) return;
  }
  walkActivated = true;
  CancelWalkAnimation();
  walkRight = !GoLeft;
  Flip(GoLeft);
  // In the air the jump frame stays; TriggerEnter2DPlayerFeet starts the walk cycle on landing.
  if (feetContact >= 1) WalkAnimation();
}

void PlayerController::CancelWalk() {
  // Once the level is finished, releasing a key must not stop the player's closing walk.
  if (levelFinished) return;
  walkActivated = false;
  CancelWalkAnimation();
  if (isDead || !rigid) return;
  rigid->setVelocity({0, rigid->velocity().y});
  if (feetContact >= 1 && !growingUp && !isEnteringBonus) setRendererSprite(idleFrames, 0);
}

void PlayerController::WalkAnimation() {
  if (!((!isDead && walkActivated && feetContact > 0) || levelFinished)) return;
  if (walkFrames.empty()) return;
  const int n = static_cast<int>(walkFrames[0].array.size());
  if (n > 1) {
    // With 4 frames the index runs 1, 2, 0, 1 and so on. The n > 1 test also keeps the divisor
    // from being zero for a single frame.
    currentFrame = (currentFrame + 1) % (n - 1);
    setRendererSprite(walkFrames, currentFrame);
  }
  // The method schedules itself again until the first test fails or the timer is cancelled by this
  // name. The delay is read each time, so a change to running speed shows from the next frame on.
  // Cancel before starting a new cycle, or two timers advance the frames together.
  invoke("WalkAnimation", animationSpeed, [this] { WalkAnimation(); });
}

void PlayerController::CancelWalkAnimation() { cancelInvoke("WalkAnimation"); }
void PlayerController::CancelMoveInvoke() { cancelInvoke("WalkAnimation"); }

void PlayerController::ResumeWalkAnimation() {
  if (walkActivated) WalkAnimation();
  else if (rigid) rigid->setVelocity({0, rigid->velocity().y});
}

void PlayerController::RunFast() {
  if (isSwimming || growingUp) return;
  animationSpeed = animationSpeedFast;
  moveVelocity = moveVelocityFast;
  if (!rigid) return;
  const eng::Vec2 v = rigid->velocity();
  // A standing player gets just the new moveVelocity, which takes effect once a walk starts; a
  // moving one speeds up at once in its current direction.
  if (v.x != 0) rigid->setVelocity({v.x >= 0 ? moveVelocityFast : -moveVelocityFast, v.y});
}

void PlayerController::CancelRunFast() {
  if (growingUp) return;
  animationSpeed = animationSpeedSlow;
  moveVelocity = moveVelocitySlow;
  if (isDead || !rigid) return;
  const eng::Vec2 v = rigid->velocity();
  if (v.x != 0) rigid->setVelocity({v.x > 0 ? moveVelocitySlow : -moveVelocitySlow, v.y});
}

void PlayerController::ChangeVelocity() {
  if (!rigid) return;
  const eng::Vec2 v = rigid->velocity();
  if (v.x != 0) rigid->setVelocity({v.x > 0 ? moveVelocity : -moveVelocity, v.y});
}

// ------------------------------------------------------------------ jumping

void PlayerController::Jump() {
  if (isEnteringBonus || isDead || growingUp || !rigid) return;
  const eng::Vec3 p = gameObject().position();
  // A swimming stroke needs no ground under the feet, so it can be repeated in mid-water, and it
  // gets no held-button boost.
  if (isSwimming) {
    if (auto* m = music()) m->PlayJumpWaterSound();
    rigid->setVelocity({rigid->velocity().x, jumpDistanceSwim});
    if (bubble) engine().instantiate(bubble, {p.x + (isFlipped() ? -1.f : 1.f), p.y + 1.4f, 0});
    return;
  }
  if (feetContact < 1) return;
  if (auto* m = music()) m->PlayJumpNormalSound();
  canIncreaseJump = true;
  // The feet still count as touching the ground at take-off, so a running walk timer would draw
  // over the jump frame.
  CancelWalkAnimation();
  setRendererSprite(jumpFrames, 0);
  jumpStart = p.y;
  rigid->setVelocity({rigid->velocity().x, jumpDistance});
}

// The held-jump boost runs once per physics step while the jump button is
// held, so a held jump peaks at the same height at any frame rate.
void PlayerController::IncreaseJump() {
  if (!canIncreaseJump || isSwimming || !rigid) return;
  const eng::Vec2 v = rigid->velocity();
  // While the button is held, the speed is put back to 20 until the player is 5.1 above the
  // take-off: from y = 2 the boost ends at 7.1. The v.y > 3 test drops it earlier when something,
  // such as a ceiling, has taken the upward speed away.
  if (gameObject().position().y - jumpStart < kHeldJumpHeight && v.y > 3) rigid->setVelocity({v.x, jumpDistance});
}

void PlayerController::cancelCanIncreaseJump() {
  canIncreaseJump = false;
}

void PlayerController::JumpEnemy() {
  if (growingUp || !rigid) return;
  if (auto* m = music()) m->PlayEnemyStompSound();
  // A bounce has a fixed strength: holding the jump button does not lengthen it.
  canIncreaseJump = false;
  CancelWalkAnimation();
  setRendererSprite(jumpFrames, 0);
  jumpStart = gameObject().position().y;
  rigid->setVelocity({rigid->velocity().x, jumpDistance});
}

// ------------------------------------------------------------------ squatting

void PlayerController::Squat() {
  if (isEnteringBonus || isDead || growingUp || !rigid) return;
  const eng::Vec2 v = rigid->velocity();
  // Both speeds must be exactly zero, so a walking, sliding or airborne player neither squats nor
  // enters a pipe.
  if (v.x != 0 || v.y != 0) return;
  setRendererSprite(squatFrames, 0);
  if (!collidesWithBonusEnter && !collidesWithBonusExit) return;
  // Copied now for the callback 1.5 seconds later, since the contact flags may change while the
  // player sinks. If both flags are set, the entrance wins.
  const bool entrance = collidesWithBonusEnter;
  const eng::Vec3 p = gameObject().position();
  gameObject().setPosition({bonusEnterXPos, p.y, 0});
  // Must be set before the move: it blocks walking, jumping and a second squat, suspends the fall
  // limit and makes the feet ignore lost contacts.
  isEnteringBonus = true;
  // With its collider on, the body could not sink through the solid pipe.
  if (coll) coll->setEnabled(false);
  if (render) render->sortingOrder = -1000;
  isProtected = true;
  tweens().moveY(gameObject(), p.y - 4, 1.5f).setEase(eng::Ease::Linear).setOnComplete([this, entrance] {
    if (entrance) MoveToBonus();
    else ExitBonus();
  });
  if (auto* m = music()) m->PlayEnterPipeSound();
}

// ------------------------------------------------------------------ shooting

void PlayerController::Shot() {
  GameManager& gm = GameManager::Instance();
  // Stored bullets are used up before coins. This path saves the new count at once and returns
  // without the shot sound or the shooting pose.
  if (StaticStrings::countBullet >= 1) {
    SpawnBullet();
    StaticStrings::countBullet -= 1;
    Prefs::SetInt(StaticStrings::COUNT_BULLET, StaticStrings::countBullet);
    Prefs::Save();
    return;
  }
  // A shot costs 10 coins: 25 becomes 15, exactly 10 leaves 0, and 9 fires nothing.
  if (gm.coins < 10) return;
  gm.coins -= 10;
  Prefs::SetInt(StaticStrings::PrefsCoins, gm.coins);
  if (auto* m = music()) m->PlayShotSound();
  canShotNow = false;
  SpawnBullet();
  // A swimmer keeps its stroke frames; on land or in a jump the shooting pose is held for 0.16
  // seconds.
  if (!isSwimming) {
    CancelWalkAnimation();
    setRendererSprite(shotFrames, 0);
    invoke("resumeAfterShot", 0.16f, [this] { resumeAfterShot(); });
  }
}

void PlayerController::SpawnBullet() {
  if (!BulletPrefab) return;
  // Ahead of the player on the side it faces: facing left mirrors facing right.
  const eng::Vec3 p = gameObject().position();
  // From x = 10 the bullet starts at 10.71 when facing right and at 9.29 when facing left.
  const float ahead = isFlipped() ? -kShotAhead : kShotAhead;
  engine().instantiate(BulletPrefab, {p.x + ahead, p.y + kShotRise, 0});
}

void PlayerController::resumeAfterShot() {
  // Chooses by the state at this moment, not at the time of the shot, because the player may have
  // jumped, landed or stopped meanwhile.
  if (feetContact == 0) SetJumpFrame();
  else if (walkActivated) ResumeWalkAnimation();
  else if (!isDead) setRendererSprite(idleFrames, 0);
}

// -------------------------------------------------------------------- facing

void PlayerController::Flip(bool GoLeft) {
  // The first value is a half turn about the vertical axis, which mirrors the object together with
  // its children.
  gameObject().setRotation(GoLeft ? eng::Quat{0, 1, 0, 0} : eng::Quat::identity());
}

// The exact comparison works because Flip stores precisely 1 or the identity. Turning the object
// by some other angle would make it read as facing right.
bool PlayerController::isFlipped() const { return gameObject().rotation().y == 1; }

// -------------------------------------------------------------------- frames

void PlayerController::setRendererSprite(const FrameSet& set, int index) {
  // Recorded even if nothing can be drawn, so a later colour change can redraw the pose. The
  // address is kept, so pass a frame set that outlives the call, not a temporary.
  currentFrameArray = &set;
  currentFrameIndex = index;
  if (!render || set.empty()) return;
  // A set without an entry for the current colour falls back to the normal one; an index beyond
  // the frames leaves the old sprite showing.
  const ArraySprite2D& colour = set[static_cast<std::size_t>(playerColor) < set.size() ? playerColor : 0];
  if (index >= 0 && static_cast<std::size_t>(index) < colour.array.size())
    render->sprite = colour.array[static_cast<std::size_t>(index)];
}

bool PlayerController::ShowsFirstFrameOf(const FrameSet& set) const {
  return currentFrameArray == &set && currentFrameIndex == 0;
}

void PlayerController::ReShowCurrentFrame() {
  if (currentFrameArray) setRendererSprite(*currentFrameArray, currentFrameIndex);
}

void PlayerController::ChangeFrames(bool normalState) {
  playerColor = normalState ? 0 : 1;
  ReShowCurrentFrame();
}

void PlayerController::SetIdleFrame() {
  if (!isDead) setRendererSprite(idleFrames, 0);
}

void PlayerController::SetSquatFrame() {
  if (!isDead) setRendererSprite(squatFrames, 0);
}

void PlayerController::SetJumpFrame() {
  if (isDead) return;
  if (isSwimming) {
    // The flag is false while a stroke sequence runs, so repeated calls do not start a second one
    // alongside it.
    if (swimAnimationinished) startSequence(SwimStroke());
    return;
  }
  setRendererSprite(jumpFrames, 0);
}

// Plays strokes back to back while the player is alive and off the ground. Landing in mid-stroke
// stops the drawing, but the sequence still waits out the remaining frames before it ends.
eng::Sequence PlayerController::SwimStroke() {
  for (;;) {
    if (isDead) co_return;
    swimAnimationinished = false;
    const int n = swimFrames.empty() ? 0 : static_cast<int>(swimFrames[0].array.size());
    for (int i = 0; i < n; ++i) {
      if (feetContact == 0 && !isDead) setRendererSprite(swimFrames, i);
      co_await eng::WaitForSeconds{animationSpeedSlow};
    }
    swimAnimationinished = true;
    // The n == 0 test matters: without frames the loop has no wait in it and would spin forever.
    if (!(feetContact == 0 && !isDead) || n == 0) co_return;
  }
}

// Returns half the height of the drawn bounds, or 0 without a renderer.
float PlayerController::rendererHeight() const { return render ? render->bounds().h / 2 : 0; }

float PlayerController::GetXVelocity() const { return rigid ? rigid->velocity().x : 0; }
float PlayerController::GetYVelocity() const { return rigid ? rigid->velocity().y : 0; }

// ------------------------------------------------------------ ground counter

void PlayerController::TriggerEnter2DPlayerFeet(eng::GameObject& other) {
  if (levelFinished || isDead || !other.compareTag("Physics")) return;
  // feetContact counts touched "Physics" objects. Walking from one tile to the next goes 1, 2, 1,
  // so neither a landing nor a take-off is seen between them.
  const bool landing = feetContact == 0;
  // Must come before WalkAnimation, which refuses to run while the count is 0.
  feetContact += 1;
  if (landing) {
    if (walkActivated) {
      WalkAnimation();
    } else {
      if (rigid) rigid->setVelocity({0, rigid->velocity().y});
      if (!isDead) setRendererSprite(idleFrames, 0);
    }
  }
  if (isSwimming) {
    moveVelocity = moveVelocitySwimSlow;
    ChangeVelocity();
  }
}

void PlayerController::TriggerStay2DPlayerFeet(eng::GameObject& other) {
  if (isDead || isEnteringBonus || !other.compareTag("Physics")) return;
  // Repairs a count that reached 0 while the feet still touch something. It sets 1 instead of
  // adding, so repeated calls do not inflate the count.
  if (feetContact == 0) feetContact = 1;
}

void PlayerController::TriggerExit2DPlayerFeet(eng::GameObject& other) {
  if (isDead || isEnteringBonus || !other.compareTag("Physics")) return;
  DecreaseFeetContact();
  if (isSwimming) {
    // Swimming is faster off the bottom (8) than on it (5); ChangeVelocity applies the new speed
    // to a player already moving.
    moveVelocity = moveVelocitySwimFast;
    ChangeVelocity();
  }
}

void PlayerController::IncreaseFeetContact() { feetContact += 1; }

void PlayerController::DecreaseFeetContact() {
  // Stops at 0, so a surplus exit cannot push the count negative and hide the next landing.
  if (feetContact > 0) feetContact -= 1;
  if (feetContact != 0) return;
  CancelWalkAnimation();
  SetJumpFrame();
  // Running off an edge gives a small hop. The vertical speed test leaves a real jump alone, whose
  // 20 would otherwise be cut to 3.8. Comparing floats for equality holds because RunFast copies
  // moveVelocityFast unchanged.
  if (rigid && moveVelocity == moveVelocityFast && rigid->velocity().y <= 0)
    rigid->setVelocity({rigid->velocity().x, kEdgeHop});
}
