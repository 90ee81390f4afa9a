// PlayerController: what the player's body touches, by the other's tag.
// Enemies are handled apart, in PlayerEnemyContact.cpp.
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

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

// The squat button stays in the scene; only its image is switched.
void showSquatButton(eng::Handle<eng::GameObject>& dButton, eng::Engine& engine, bool on) {
  // The caller's handle keeps the button once found, so the search by tag runs only while the
  // handle is empty. A scene without the button is left alone.
  if (!dButton) dButton = engine.findWithTag("DButton");
  if (!dButton) return;
  if (auto* image = dButton->getComponent<eng::Image>()) image->setEnabled(on);
}

}  // namespace

bool PlayerController::isOverOtherObject(eng::GameObject& other) const {
  const auto* mine = gameObject().getComponent<eng::BoxCollider2D>();
  const auto* theirs = other.getComponent<eng::BoxCollider2D>();
  if (!mine || !theirs) return false;
  // Across only, between the boxes' centres: heights do not count.
  const eng::Rect a = mine->bounds(), b = theirs->bounds();
  // The comparison below is strict, so boxes whose edges just meet do not count: widths of 1 and 2
  // give a limit of 1.5, and centres exactly 1.5 apart return false.
  const float d = std::fabs((a.x + a.w / 2) - (b.x + b.w / 2));
  return d < a.w / 2 + b.w / 2;
}

void PlayerController::TriggerEnter2D(eng::GameObject& other) {
  // A dead player collects and starts nothing. TriggerExit2D() has no such check, so the contact
  // flags still clear after death.
  if (isDead) return;
  // What the body touches is told apart by the other's tag; each tag has its handler.
  using Handler = void (PlayerController::*)(eng::GameObject&);
  // Built once, on the first contact. The keys view string literals, which last as long as the
  // program. A tag with no entry is ignored, and a new handler must keep the shared signature even
  // if it does not use the object.
  static const std::unordered_map<std::string_view, Handler> handlers = {
      {"Enemy", &PlayerController::OnEnemyContact},
      {"Diamond", &PlayerController::OnDiamond},
      {"JumpTuto", &PlayerController::OnTutorialHint},
      {"SitTuto", &PlayerController::OnTutorialHint},
      {"FireTuto", &PlayerController::OnTutorialHint},
      {"JumpMonsterTuto", &PlayerController::OnTutorialHint},
      {"JumpBlockTuto", &PlayerController::OnTutorialHint},
      {"JumpKillMonsterUpTuto", &PlayerController::OnTutorialHint},
      {"Mushroom", &PlayerController::OnMushroom},
      {"Shield", &PlayerController::OnShield},
      {"Coin", &PlayerController::OnCoin},
      {"Trap", &PlayerController::OnTrap},
      {"Checkpoint", &PlayerController::OnCheckpoint},
      {"BonusEnter", &PlayerController::OnBonusDoor},
      {"BonusExit", &PlayerController::OnBonusDoor},
      {"BonusCloudsExit", &PlayerController::OnCloudsExit},
      {"BonusBaloon", &PlayerController::OnBalloon},
      {"FinishFlag", &PlayerController::OnFinishFlag},
  };
  if (const auto it = handlers.find(other.tag()); it != handlers.end()) (this->*(it->second))(other);
}

void PlayerController::SpawnEffect(std::size_t index, eng::Vec3 at) {
  // A list too short for the index, or an entry without a particle, simply shows no effect.
  if (index < liEffect.size() && liEffect[index].particle) engine().instantiate(liEffect[index].particle, at);
}

void PlayerController::OnDiamond(eng::GameObject& other) {
  if (auto* m = menus()) m->UpdateScoreText(350, false);
  if (auto* m = music()) m->PlayClip(DiamondClip);
  engine().destroy(other);
}

void PlayerController::OnTutorialHint(eng::GameObject& other) {
  eng::Engine& e = engine();
  // Ends the walk before time stops, so the player does not walk on by itself when time runs
  // again.
  CancelWalk();
  monsterTutorial = nullptr;
  if (auto* m = menus()) monsterTutorial = GameObjectTutorial::FirstWithTag(m->liTutorial, other.tag());
  if (monsterTutorial) monsterTutorial->setActive(true);
  // Only the collider goes, not the object, so the same hint cannot be triggered a second time.
  if (auto* c = other.getComponent<eng::Collider2D>()) e.destroy(*c);
  // This handler leaves time stopped; the two flags below record that state for the code that ends
  // it.
  e.setTimeScale(0);
  isTutorialTrigger = true;
  tutorialFreeze = true;
}

void PlayerController::OnMushroom(eng::GameObject& other) {
  if (auto* m = menus()) m->UpdateScoreText(100, false);
  engine().destroy(other);
  IncreaseLife();
}

void PlayerController::OnShield(eng::GameObject& other) {
  if (auto* m = menus()) m->UpdateScoreText(250, false);
  engine().destroy(other);
  StartProtectedByStar(0);
}

void PlayerController::OnCoin(eng::GameObject& other) {
  // The coin is destroyed last because its position is still needed here.
  SpawnEffect(CoinSparkle, other.position());
  if (auto* m = music()) m->PlayCoinSound();
  if (auto* m = menus()) {
    m->UpdateCoinsText(1, false);
    m->UpdateScoreText(50, false);
  }
  engine().destroy(other);
}

// Only notes the contact; TriggerExit2D() clears the flag when the player leaves the trap.
void PlayerController::OnTrap(eng::GameObject& /*other*/) { collidesWithTrap = true; }

void PlayerController::OnCheckpoint(eng::GameObject& other) {
  GameManager& gm = GameManager::Instance();
  // Copies the state to resume from into GameManager as it stands now. A checkpoint inside a bonus
  // room therefore records that room's bounds, background, speed and music, not the main map's.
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
  // With no clip to read, the one stored earlier is kept.
  if (auto* m = music(); m && m->GetAudioClip()) gm.audioClipCheckpoint = m->GetAudioClip();
  engine().destroy(other);
  // Coins go to the preferences at once, while the checkpoint's score is held in GameManager.
  Prefs::SetInt(StaticStrings::PrefsCoins, gm.coins);
}

void PlayerController::OnBonusDoor(eng::GameObject& other) {
  (other.tag() == "BonusEnter" ? collidesWithBonusEnter : collidesWithBonusExit) = true;
  // Touching a door does not start the move: it records which kind of door it is and its x, and
  // offers the squat button.
  bonusEnterXPos = other.position().x;
  showSquatButton(dButtonActive, engine(), true);
}

void PlayerController::OnCloudsExit(eng::GameObject& /*other*/) { ExitBonusBase(GameManager::Instance().bonusCloudsSpawn); }

void PlayerController::OnBalloon(eng::GameObject& other) {
  Flip(false);
  SetJumpFrame();
  if (rigid) rigid->setVelocity({0, 0});
  CancelWalk();
  isEnteringBonus = true;
  // Keeps gravity out of the ride, which the tweens below drive; MoveToClouds() makes the body
  // dynamic again.
  if (rigid) rigid->setBodyType(eng::BodyType::Kinematic);
  const eng::Vec3 b = other.position();
  // The offset under the balloon depends on lifes. It must be applied before playerY is read,
  // since the balloon's target is worked out from the result.
  gameObject().setPosition(lifes == 1 ? eng::Vec3{b.x - 0.9f, b.y - 2.48f, 0} : eng::Vec3{b.x - 1.16f, b.y - 2.8f, 0});
  if (auto* m = music()) m->PlayBaloonSound();
  const float playerY = gameObject().position().y;
  tweens().moveY(gameObject(), 14, 2).setEase(eng::Ease::Linear).setOnComplete([this] { MoveToClouds(); });
  // Both climb the same distance in the same 2 seconds, so the gap holds. With b.y at 5 and lifes
  // at 1, the player goes from 2.52 to 14 and the balloon from 5 to 16.48, still 2.48 above.
  tweens().moveY(other, b.y - playerY + 14, 2).setEase(eng::Ease::Linear);
}

void PlayerController::OnFinishFlag(eng::GameObject& other) {
  // Without this, a second contact with the flag would add the bonus again. LevelFinish(), called
  // last, sets the flag tested here.
  if (levelFinished) return;
  eng::Engine& e = engine();
  GameManager& gm = GameManager::Instance();
  SpawnEffect(FinishFlag, other.position());
  if (auto* m = music()) {
    m->MuteMusic(true);
    m->PlayFlagDownSound();
  }
  const float y = gameObject().position().y;
  // Must come before LevelFinish(), which caps the player's y. A player at y 1 and a flag at y 0
  // give 8, which is above 7 but not 8.5, so the bonus is 2000.
  const int bonus = FlagBonus(y - other.position().y + 7);
  gm.score += bonus;
  ScoreText = e.find("FinishScoreText");
  if (ScoreText) {
    if (auto* t = ScoreText->getComponent<eng::TextRenderer>()) t->text = std::to_string(bonus);
    ScoreText->setPosition({ScoreText->position().x, y + 3, 0});
    // The label climbs for 1 second; the fade below waits out that second and then takes 0.3 more.
    tweens().moveBy(*ScoreText, {0, 4, 0}, 1).setEase(eng::Ease::Linear);
    tweens()
        .value(*ScoreText, 1, 0, 0.3f, [this](float v) { UpdateScoreTextAlpha(v); })
        .setEase(eng::Ease::Linear)
        .setDelay(1);
  }
  // Has to be found before LevelFinish(), which lowers the flag only if this handle is set.
  flagObject = e.find("WavingFlag");
  LevelFinish(other.position().x);
}

void PlayerController::UpdateScoreTextAlpha(float value) {
  if (!ScoreText) return;
  if (auto* t = ScoreText->getComponent<eng::TextRenderer>()) t->setColor({1, 1, 1, value});
}

void PlayerController::TriggerExit2D(eng::GameObject& other) {
  // The tags handled here are those whose entry sets a flag that must hold just as long as the
  // contact lasts.
  const std::string& tag = other.tag();
  if (tag == "Trap") {
    collidesWithTrap = false;
  } else if (tag == "BonusEnter" || tag == "BonusExit") {
    (tag == "BonusEnter" ? collidesWithBonusEnter : collidesWithBonusExit) = false;
    showSquatButton(dButtonActive, engine(), false);
  }
}
