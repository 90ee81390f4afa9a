// PlayerController: bonus rooms in and out, the flag and castle, and the
// final scoring with its count-up.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/player/GameBackground.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"

namespace {
GameMusicManager* music() { return GameManager::Instance().MusicManager.get(); }
GameMenusController* menus() { return GameManager::Instance().gameMenusController.get(); }
}  // namespace

// ---------------------------------------------------------------- bonus room

void PlayerController::MoveToBonus() {
  GameManager& gm = GameManager::Instance();
  // Only a water room turns swimming on; ExitBonusBase() turns it off and sets the slow speed on
  // the way out of a room of any type.
  if (gm.BonusLevelType == Enums::BonusLevelType::Water) {
    isSwimming = true;
    moveVelocity = moveVelocitySwimFast;
    SetJumpFrame();
  }
  exitedBonus = false;
  if (backgroundObject)
    if (auto* back = backgroundObject->getComponent<GameBackground>()) back->setBonusBackground(gm.BonusLevelType);
  isProtected = false;
  if (render) render->sortingOrder = frontSortingOrder;
  // The room lies past bonusMapPosition on the same map, so the bounds move there with the player.
  // ExitBonusBase() sets them back to the stretch from 0 to bonusMapPosition.
  gm.mapBoundsMin = gm.bonusMapPosition + 2;
  gm.mapBoundsMax = gm.mapWidth;
  gameObject().setPosition({gm.bonusFallPosition.x, gm.bonusFallPosition.y, 0});
  // The player is placed by hand above the room, so contacts counted at the entrance must not
  // carry over.
  feetContact = 0;
  if (rigid) rigid->setVelocity({0, 0});
  isEnteringBonus = false;
  // Switched on after the position is set, so the collider becomes active in the room and not at
  // the entrance.
  if (coll) coll->setEnabled(true);
  if (auto* m = music()) {
    switch (gm.BonusLevelType) {
      case Enums::BonusLevelType::Clouds: m->PlayCloudsMusic(); break;
      case Enums::BonusLevelType::Underground: m->PlayUndergroundMusic(); break;
      case Enums::BonusLevelType::Water: m->PlayWaterMusic(); break;
    }
  }
}

void PlayerController::MoveToClouds() {
  isEnteringBonus = false;
  // OnBalloon() made the body kinematic for the ride. Without this, gravity would not pull the
  // player down into the room.
  if (rigid) rigid->setBodyType(eng::BodyType::Dynamic);
  MoveToBonus();
}

void PlayerController::ExitBonusBase(eng::Vec2 spawn) {
  // Shared by both ways out: ExitBonus() follows it with a rise out of the ground, while
  // OnCloudsExit() calls it alone and leaves the player at the spawn point.
  GameManager& gm = GameManager::Instance();
  isSwimming = false;
  exitedBonus = true;
  moveVelocity = moveVelocitySlow;
  if (rigid) rigid->setVelocity({0, 0});
  walkActivated = false;
  gameObject().setPosition({spawn.x, spawn.y, 0});
  gm.mapBoundsMin = 0;
  gm.mapBoundsMax = gm.bonusMapPosition;
  if (backgroundObject)
    if (auto* back = backgroundObject->getComponent<GameBackground>()) back->resetBackground();
  if (auto* m = music()) m->PlayMainClip();
}

void PlayerController::ExitBonus() {
  const eng::Vec2 spawn = GameManager::Instance().bonusSpawnPosition;
  // Starts 4 units under the spawn point and rises to just above it: a spawn y of 3 gives a move
  // from -1 to 3.04 in 1.5 seconds. ExitBonusFinish() turns the collider on at the end.
  ExitBonusBase({spawn.x, spawn.y - 4});
  tweens().moveY(gameObject(), spawn.y + 0.04f, 1.5f).setEase(eng::Ease::Linear).setOnComplete([this] {
    ExitBonusFinish();
  });
  SetIdleFrame();
}

void PlayerController::ExitBonusFinish() {
  isProtected = false;
  if (render) render->sortingOrder = frontSortingOrder;
  // Set to 1, where MoveToBonus() sets 0: the rise ends with the player standing, not falling.
  feetContact = 1;
  if (rigid) rigid->setVelocity({0, 0});
  isEnteringBonus = false;
  if (coll) coll->setEnabled(true);
}

// ----------------------------------------------------------- flag and castle

void PlayerController::LevelFinish(float x) {
  cancelInvoke("CountDown");
  if (auto* m = menus()) m->HideMainGUI();
  walkActivated = false;
  isEnteringBonus = true;
  levelFinished = true;
  isProtected = true;
  SetJumpFrame();
  if (rigid) {
    // Tweens move the player from here on, so the body is taken out of gravity's reach and its
    // speed cleared.
    rigid->setBodyType(eng::BodyType::Kinematic);
    rigid->setVelocity({0, 0});
  }
  animationSpeed = animationSpeedSlow;
  // Caps where the slide starts: a touch at y 5 starts from 3.25, one at y 2 from 2. The time is
  // fixed, so a lower start slides more slowly.
  const float y = std::min(gameObject().position().y, 3.25f);
  gameObject().setPosition({lifes == 1 ? x - 0.75f : x - 1.f, y, 0});
  if (coll) coll->setEnabled(false);
  // The finish is a chain in which each tween starts the next step on completion: the slide, the
  // walk to the castle, the fade, then LevelFinished(false).
  tweens().moveY(gameObject(), -6, 1.017f).setEase(eng::Ease::Linear).setOnComplete([this, x] {
    MoveToCastle(x);
  });
  // Nothing waits for the flag. It takes 2 seconds to come down, so it is still moving when the
  // walk begins.
  if (flagObject) tweens().moveBy(*flagObject, {0, -8.75f, 0}, 2).setEase(eng::Ease::Linear);
}

void PlayerController::MoveToCastle(float x) {
  WalkAnimation();
  if (render) render->sortingOrder = kInsideCastleOrder;  // walks in behind the castle's front
  const eng::Vec3 p = gameObject().position();
  // Placed from the player's own x, while the walk's end is measured from the flag. A player set
  // at x - 1 puts the effect at x + 14.5, next to the walk's end at x + 14.6.
  if (liEffect.size() > CastleDoor && liEffect[CastleDoor].particle)
    engine().instantiate(liEffect[CastleDoor].particle, {p.x + 15.5f, p.y + 1, 0});
  tweens().moveX(gameObject(), x + 14.6f, 2).setEase(eng::Ease::Linear).setOnComplete([this] {
    FinishCastle();
  });
}

void PlayerController::FinishCastle() {
  CancelWalkAnimation();
  SetIdleFrame();
  tweens().alpha(gameObject(), 0, 1).setEase(eng::Ease::Linear).setOnComplete([this] {
    LevelFinished(false);
  });
}

// ------------------------------------------------------------ final scoring

int PlayerController::StarsFor(int score, int maxScore) {
  // Whole numbers, so a score right on a threshold earns it.
  const auto reaches = [&](int percent) {
    // Both sides are multiplied out instead of divided, and in long long so that the products do
    // not overflow an int. With a maxScore of 3000 and 50 percent, a score of 1500 compares 150000
    // with 150000 and passes; 1499 fails.
    return static_cast<long long>(score) * 100 >= static_cast<long long>(maxScore) * percent;
  };
  if (!reaches(kTwoStarPercent)) return 1;
  if (!reaches(kThreeStarPercent)) return 2;
  return 3;
}

// Gives about 40 steps for a large score: 2000 counts by 50. Below 40 the division yields 0, and
// the minimum of 1 keeps the count moving.
int PlayerController::CountUpStep(int score) { return std::max(1, score / 40); }

void PlayerController::LevelFinished(bool gameComplete) {
  GameManager& gm = GameManager::Instance();
  const int level = gm.CurrentLevel;
  gm.checkpointReached = false;
  if (auto* m = menus()) m->LevelFinishShow(gameComplete);
  // A level with no stored score reads 0, so its first finish is a new high score as soon as it
  // has any points.
  const int highScore = Prefs::GetInt(StaticStrings::LevelKey(StaticStrings::PrefsPoints, level), 0);
  const int stars = StarsFor(gm.score, gm.maxScore);
  const bool newHighScore = gm.score > highScore;
  {
    // One save for the whole result: a kill leaves all of it or none.
    Prefs::Batch result;
    if (newHighScore) {
      // Score and stars are written together, so the stored stars belong to the run that made the
      // stored score.
      Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsPoints, level), gm.score);
      Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsStars, level), stars);
    }
    // The highest unlocked level only grows here: finishing level 3 again when 8 is unlocked
    // leaves 8, and the last level does not push it past LevelsCount.
    if (level + 1 > Prefs::GetInt(StaticStrings::PrefsMaxUnlockedLvl) && level + 1 <= StaticStrings::LevelsCount)
      Prefs::SetInt(StaticStrings::PrefsMaxUnlockedLvl, level + 1);
    Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, level + 1), 1);
    Prefs::SetInt(StaticStrings::PrefsCoins, gm.coins);
    Prefs::SetString(StaticStrings::PrefsPlayerState, std::to_string(lifes) + ";" + std::to_string(level));
  }
  eng::log("level ", level, " finished: score ", gm.score, ", ", stars, " stars, coins ", gm.coins,
           Prefs::Store().saving() ? "; saved" : "; NOT saved");
  startSequence(CountDownCoins(newHighScore, highScore));
}

eng::Sequence PlayerController::CountDownCoins(bool newHighScore, int highScore) {
  // Real-time waits: the level-finish screen has stopped game time.
  const GameManager& gm = GameManager::Instance();
  const int score = gm.score;
  // For a score of 1010 the step is 25: forty steps reach 1000, and the next is cut from 1025 to
  // 1010.
  const int step = CountUpStep(score);
  int shown = 0;
  co_await eng::WaitForSecondsRealtime{0.05f};
  for (;;) {
    // The count stops at the score, so the stars it lights end as the
    // rating the level stored: never one more than was earned.
    shown = std::min(shown + step, score);
    const int stars = StarsFor(shown, gm.maxScore);
    // The menus are looked up again at each use because the sequence sleeps between steps and they
    // may be gone when it resumes.
    if (stars >= 2)
      if (auto* ui = menus()) ui->UpdateLevelFinishStars(1);
    if (stars >= 3)
      if (auto* ui = menus()) ui->UpdateLevelFinishStars(2);
    // Leaves before the text is updated, since the final score is written after the loop. A score
    // of 0 leaves on the first pass.
    if (shown >= score) break;
    if (auto* ui = menus()) ui->UpdateLevelFinishScoreText(shown);
    co_await eng::WaitForSecondsRealtime{0.05f};
  }
  GameMenusController* ui = menus();
  if (!ui) co_return;
  ui->ShowLevelFinishHighScoreText();
  if (newHighScore) {
    ui->UpdateLevelFinishHighScoreText(std::string(StaticStrings::newHighscoreText));
    if (auto* mm = music()) mm->PlayHighscoreSound();
  } else {
    ui->UpdateLevelFinishHighScoreText(std::to_string(highScore));
  }
  ui->UpdateLevelFinishScoreText(score);
  ui->EnableLevelFinishButtons();
}
