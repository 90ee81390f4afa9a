// PlayerController: power levels, grow and shrink blinks, damage and star
// protection, the death sequence and the level timer.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/player/CameraFollowPlayer.h"
#include "game/player/PlayerController.h"
#include "game/services/EventSink.h"
#include "game/ui/GameMenusController.h"

namespace {
// Either manager may be absent, so callers test the pointer before each use.
GameMusicManager* music() { return GameManager::Instance().MusicManager.get(); }
GameMenusController* menus() { return GameManager::Instance().gameMenusController.get(); }
}  // namespace

// ------------------------------------------------------------- power levels

void PlayerController::IncreaseLife() {
  // At 3 the level stays put, but the shot blink below still plays again: 1 becomes 2, 2 becomes
  // 3, 3 stays 3.
  if (lifes <= 2) lifes += 1;
  if (lifes == 2) {
    startSequence(GrowAnimation(true, false));
  } else if (lifes == 3) {
    canShot = true;
    startSequence(GrowAnimation(true, true));
  }
}

// Jumps straight to a level with one blink, where repeated IncreaseLife calls would start one for
// each step. A level other than 2 or 3 is stored without a blink.
void PlayerController::IncreaseLifeTo(int life) {
  lifes = life;
  if (life == 2) {
    startSequence(GrowAnimation(true, false));
  } else if (life == 3) {
    canShot = true;
    startSequence(GrowAnimation(true, true));
  }
}

// A hit at level 2 or 3 drops straight to 1 and takes the shot away; a hit at level 1 or below is
// fatal.
void PlayerController::DecreaseLife() {
  if (lifes >= 2) {
    if (auto* m = music()) m->PlayPlayerDecreaseSound();
    lifes = 1;
    startSequence(GrowAnimation(false, false));
    canShot = false;
    playerColor = 0;
    ReShowCurrentFrame();
    return;
  }
  Die(true);
}

// Blinks between the old and the new look with the body held still. Protection starts here for
// both directions, but ends differently: growing clears it after the blink, shrinking leaves that
// to StartProtectedAnimation.
eng::Sequence PlayerController::GrowAnimation(bool growUp, bool shotState) {
  CancelWalkAnimation();
  growingUp = true;
  isProtected = true;
  if (growUp) {
    if (auto* m = music()) m->PlayPlayerGrowupSound();
  } else {
    playerColor = 0;
    ReShowCurrentFrame();
    StartProtectedAnimation(0);
  }
  // The speed is saved before it is zeroed, so that a player caught in mid-jump carries on with it
  // after the blink.
  eng::Vec2 remembered;
  if (rigid) {
    remembered = rigid->velocity();
    rigid->setBodyType(eng::BodyType::Kinematic);
    rigid->setVelocity({0, 0});
  }
  if (shotState) ApplyBigScales();
  // The new look falls on passes 0, 2 and 4, so an odd number of passes is needed to end on it.
  // The blink lasts five times growAnimationDelay.
  for (int i = 0; i < 5; ++i) {
    const bool newLook = i % 2 == 0;
    if (growUp && !shotState) newLook ? ApplyBigScales() : ApplySmallScales();
    else if (growUp) ChangeFrames(!newLook);
    else newLook ? ApplySmallScales() : ApplyBigScales();
    co_await eng::WaitForSeconds{growAnimationDelay};
  }
  growingUp = false;
  // A death during the blink owns the body and the frame from then on.
  if (isDead) co_return;
  if (rigid) {
    rigid->setBodyType(eng::BodyType::Dynamic);
    rigid->setVelocity(remembered);
  }
  if (growUp) isProtected = false;
  // The pose is recognised by which frame array is current, not by its contents. A posed player,
  // or one standing on something without walking, gets the idle frame; otherwise the current frame
  // is kept.
  const bool posed = currentFrameArray == &squatFrames || currentFrameArray == &shotFrames ||
                     currentFrameArray == &dieFrames;
  if (posed || (feetContact > 0 && !walkActivated)) setRendererSprite(idleFrames, 0);
  ResumeWalkAnimation();
}

// --------------------------------------------------------------- protection

void PlayerController::StartProtectedAnimation(int i) {
  // Each step starts the next from its tween's completion, and protection ends when the count is
  // reached. Even steps fade to 0.4 and odd ones back to 1, so ProtectLoops must be even to finish
  // opaque: with 4, steps 0 to 3 run and the last fades to 1.
  if (i == StaticStrings::ProtectLoops) {
    isProtected = false;
    return;
  }
  tweens().alpha(gameObject(), i % 2 == 1 ? 1.0f : 0.4f, 0.1f).setOnComplete([this, i] {
    StartProtectedAnimation(i + 1);
  });
}

// Step 0 switches the star on; later steps only alternate magenta (even) and white (odd). There is
// no step limit: the chain runs until isProtectedByStar is cleared or the tween is cancelled.
void PlayerController::StartProtectedByStar(int i) {
  if (i == 0) {
    isProtected = true;
    isProtectedByStar = true;
    if (auto* m = music()) m->PlayStarMusic();
  } else if (!isProtectedByStar) {
    DisableProtectedByStar();
    return;
  }
  const eng::Color c = i % 2 == 1 ? eng::Color{1, 1, 1, 1} : eng::Color{1, 0, 1, 1};
  // The id is renewed at every step, so DisableProtectedByStar cancels the tween now running.
  starBlinkTween =
      tweens().color(gameObject(), c, 0.15f).setOnComplete([this, i] { StartProtectedByStar(i + 1); }).id();
}

void PlayerController::DisableProtectedByStar() {
  // Cancelled first, so the running blink does not go on tinting the sprite after it is reset to
  // white.
  tweens().cancel(starBlinkTween);
  isProtected = false;
  isProtectedByStar = false;
  tweens().color(gameObject(), eng::Color::white(), 0);
  if (render) render->setColor(eng::Color::white());
}

// -------------------------------------------------------------------- death

void PlayerController::Die(bool addForce) {
  if (isDead) return;
  startSequence(DieSequence(addForce));
}

eng::Sequence PlayerController::DieSequence(bool addForce) {
  GameManager& gm = GameManager::Instance();
  if (auto* m = music()) {
    m->PlayGameOverSound();
    m->MuteMusic(true);
  }
  Prefs::SetString(StaticStrings::PrefsPlayerState, "");
  // Stopping the countdown also freezes `time`, which picks the menu at the end of this sequence.
  cancelInvoke("CountDown");
  lifes = 0;
  if (auto* follow = engine().findObjectOfType<CameraFollowPlayer>()) follow->followedObject.reset();
  if (gm.GameGUICanvas) gm.GameGUICanvas->setActive(false);
  isDead = true;
  walkActivated = false;
  setRendererSprite(dieFrames, 0);
  if (rigid) {
    rigid->setBodyType(eng::BodyType::Kinematic);
    rigid->setVelocity({0, 0});
  }
  if (addForce) {
    co_await eng::WaitForSeconds{0.8f};
    // As a trigger the body no longer collides solidly, so the toss can carry it through the
    // level. The menu follows 2.8 seconds after the death here, 1.5 without the toss.
    if (coll) coll->setTrigger(true);
    if (rigid) {
      rigid->setBodyType(eng::BodyType::Dynamic);
      rigid->addImpulse({isFlipped() ? 30.f : -30.f, 40.f});
    }
    co_await eng::WaitForSeconds{2.0f};
  } else {
    co_await eng::WaitForSeconds{1.5f};
  }
  if (auto* m = menus()) {
    // Time left means another cause of death; at zero the timeout menu is shown.
    if (time > 0) m->GameOverShow();
    else m->TimeoutShow();
  }
  if (const std::string& token = StaticStrings::LevelEventToken(gm.CurrentLevel, "fail"); !token.empty())
    EventSink::LogEventAdjust(token);
}

// -------------------------------------------------------------------- timer

void PlayerController::startTimer() { invokeRepeating("CountDown", 0.5f, 0.5f, [this] { CountDown(); }); }

void PlayerController::StopTimer() { cancelInvoke("CountDown"); }

// Runs every half second, so one unit of `time` lasts half a second. Death comes one tick after
// zero is shown: from 2, the ticks give 1, then 0, then Die.
void PlayerController::CountDown() {
  if (time >= 1) {
    if (time == StaticStrings::PlayHurryUpSoundWhenTime) {
      if (auto* m = menus()) m->ShowHurryUpText();
      if (auto* mm = music()) mm->PlayRunningTimeSound();
    }
    time -= 1;
    if (auto* m = menus()) m->UpdateTimeText(time);
  } else if (time == 0) {
    cancelInvoke("CountDown");
    Die(true);
  }
}
