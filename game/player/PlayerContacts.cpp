// PlayerController: what the player's body touches, by the other's tag.
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextRenderer.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/player/FlagBonus.h"
#include "game/player/GameBackground.h"
#include "game/player/PlayerController.h"
#include "game/ui/GameMenusController.h"

namespace {

GameMusicManager* music() { return GameManager::Instance().MusicManager.get(); }
GameMenusController* menus() { return GameManager::Instance().gameMenusController.get(); }

bool isTutorialTag(const std::string& tag) {
  return tag == "JumpTuto" || tag == "SitTuto" || tag == "FireTuto" || tag == "JumpMonsterTuto" ||
         tag == "JumpBlockTuto" || tag == "JumpKillMonsterUpTuto";
}

// The squat button stays in the scene; only its image is switched.
void showSquatButton(eng::Handle<eng::GameObject>& dButton, eng::Engine& engine, bool on) {
  if (!dButton) dButton = engine.findWithTag("DButton");
  if (!dButton) return;
  if (auto* image = dButton->getComponent<eng::Image>()) image->setEnabled(on);
}

}  // namespace

bool PlayerController::isOverOtherObject(eng::GameObject& other) const {
  const auto* mine = gameObject().getComponent<eng::BoxCollider2D>();
  const auto* theirs = other.getComponent<eng::BoxCollider2D>();
  if (!mine || !theirs) return false;
  const float d = eng::distance(gameObject().position(), other.position());
  return d < mine->size.x / 2 + theirs->size.x / 2;
}

void PlayerController::TriggerEnter2D(eng::GameObject& other) {
  if (isDead) return;
  GameManager& gm = GameManager::Instance();
  eng::Engine& e = engine();
  const std::string& tag = other.tag();
  auto spawnEffect = [&](std::size_t i, eng::Vec3 at) {
    if (i < liEffect.size() && liEffect[i].particle) e.instantiate(liEffect[i].particle, at);
  };

  if (tag == "Diamond") {
    if (auto* m = menus()) m->UpdateScoreText(350, false);
    if (auto* m = music()) m->PlayClip(DiamondClip);
    e.destroy(other);
  } else if (isTutorialTag(tag)) {
    CancelWalk();
    monsterTutorial = nullptr;
    if (auto* m = menus()) monsterTutorial = GameObjectTutorial::FirstWithTag(m->liTutorial, tag);
    if (monsterTutorial) monsterTutorial->setActive(true);
    if (auto* c = other.getComponent<eng::Collider2D>()) e.destroy(*c);
    e.setTimeScale(0);
    isTutorialTrigger = true;
    tutorialFreeze = true;
  } else if (tag == "Mushroom") {
    if (auto* m = menus()) m->UpdateScoreText(100, false);
    e.destroy(other);
    IncreaseLife();
  } else if (tag == "Shield") {
    if (auto* m = menus()) m->UpdateScoreText(250, false);
    e.destroy(other);
    StartProtectedByStar(0);
  } else if (tag == "Coin") {
    spawnEffect(2, other.position());
    if (auto* m = music()) m->PlayCoinSound();
    if (auto* m = menus()) {
      m->UpdateCoinsText(1, false);
      m->UpdateScoreText(50, false);
    }
    e.destroy(other);
  } else if (tag == "Trap") {
    collidesWithTrap = true;
  } else if (tag == "Checkpoint") {
    gm.checkpointPosition = other.position().xy();
    gm.checkpointReached = true;
    gm.checkpointMaxMapBounds = gm.mapBoundsMax;
    gm.checkpointMinMapBounds = gm.mapBoundsMin;
    gm.checkpointExitedBonus = exitedBonus;
    gm.checkpointIsSwimming = isSwimming;
    gm.checkpointMovementVelocity = moveVelocity;
    if (backgroundObject)
      if (auto* back = backgroundObject->getComponent<GameBackground>()) gm.checkpointBackgroundSprites = back->GetSprites();
    gm.scoreCheckpoint = gm.score;
    if (auto* m = music(); m && m->GetAudioClip()) gm.audioClipCheckpoint = m->GetAudioClip();
    e.destroy(other);
    Prefs::SetInt(StaticStrings::PrefsCoins, gm.coins);
  } else if (tag == "BonusEnter" || tag == "BonusExit") {
    (tag == "BonusEnter" ? collidesWithBonusEnter : collidesWithBonusExit) = true;
    bonusEnterXPos = other.position().x;
    showSquatButton(dButtonActive, e, true);
  } else if (tag == "BonusCloudsExit") {
    ExitBonusBase(gm.bonusCloudsSpawn);
  } else if (tag == "BonusBaloon") {
    Flip(false);
    SetJumpFrame();
    if (rigid) rigid->setVelocity({0, 0});
    CancelWalk();
    isEnteringBonus = true;
    if (rigid) rigid->setBodyType(eng::BodyType::Kinematic);
    const eng::Vec3 b = other.position();
    gameObject().setPosition(lifes == 1 ? eng::Vec3{b.x - 0.9f, b.y - 2.48f, 0} : eng::Vec3{b.x - 1.16f, b.y - 2.8f, 0});
    if (auto* m = music()) m->PlayBaloonSound();
    const float playerY = gameObject().position().y;
    tweens().moveY(gameObject(), 14, 2).setEase(eng::Ease::Linear).setOnComplete([this] { MoveToClouds(); });
    tweens().moveY(other, b.y - playerY + 14, 2).setEase(eng::Ease::Linear);
  } else if (tag == "FinishFlag") {
    if (levelFinished) return;
    spawnEffect(4, other.position());
    if (auto* m = music()) {
      m->MuteMusic(true);
      m->PlayFlagDownSound();
    }
    const float y = gameObject().position().y;
    const int bonus = FlagBonus(y - other.position().y + 7);
    gm.score += bonus;
    ScoreText = e.find("FinishScoreText");
    if (ScoreText) {
      if (auto* t = ScoreText->getComponent<eng::TextRenderer>()) t->text = std::to_string(bonus);
      ScoreText->setPosition({ScoreText->position().x, y + 3, 0});
      tweens().moveBy(*ScoreText, {0, 4, 0}, 1).setEase(eng::Ease::Linear);
      tweens()
          .value(*ScoreText, 1, 0, 0.3f, [this](float v) { UpdateScoreTextAlpha(v); })
          .setEase(eng::Ease::Linear)
          .setDelay(1);
    }
    flagObject = e.find("WavingFlag");
    LevelFinish(other.position().x);
  }
}

void PlayerController::UpdateScoreTextAlpha(float value) {
  if (!ScoreText) return;
  if (auto* t = ScoreText->getComponent<eng::TextRenderer>()) t->setColor({1, 1, 1, value});
}

void PlayerController::TriggerExit2D(eng::GameObject& other) {
  const std::string& tag = other.tag();
  if (tag == "Trap") {
    collidesWithTrap = false;
  } else if (tag == "BonusEnter" || tag == "BonusExit") {
    (tag == "BonusEnter" ? collidesWithBonusEnter : collidesWithBonusExit) = false;
    showSquatButton(dButtonActive, engine(), false);
  }
}
