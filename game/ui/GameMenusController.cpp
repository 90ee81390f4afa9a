/*
 * Runs the screens of a level: it switches the GUI roots on and off and changes time scale and
 * music along with them. No separate state is kept for what is showing; CurrentScreen works it out
 * from the active roots and the player's flags, and pause requests are decided by PauseGate from
 * that answer. OnAwake registers the controller with GameManager, through which StartGame reaches
 * it. Score and coins live in the manager, and this class only displays and updates them.
 */
#include "game/ui/GameMenusController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/GameMusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/player/PlayerController.h"
#include "game/services/EventSink.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"

namespace {

// Gives null for an empty handle or an object without a Text, which the helpers below accept, so a
// scene may leave out labels.
eng::Text* textOf(const eng::Handle<eng::GameObject>& obj) {
  return obj ? obj->getComponent<eng::Text>() : nullptr;
}

void show(eng::Text* label, std::string_view caption, int value) {
  if (label) label->text = std::string(caption) + "\n" + std::to_string(value);
}

void setActive(const eng::Handle<eng::GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}

void setText(const eng::Handle<eng::GameObject>& obj, std::string_view text) {
  if (eng::Text* t = textOf(obj)) t->text = std::string(text);
}

void mute(bool on) {
  if (GameMusicManager* m = GameManager::Instance().MusicManager.get()) m->MuteMusic(on);
}

// The remote setting decides whether the end screens ask for an ad; only the value 1 does.
void interstitialWhenOperatorsWant() {
  if (RemoteConfig::Get().InterDieOrLastGame == 1) MSDK::Ads::RequestScreenInterstitial();
}

}  // namespace

void GameMenusController::OnAwake() {
  GameManager& gm = GameManager::Instance();
  // Levels below the configured one hide these objects; the same threshold holds back the shop
  // hint in update.
  if (gm.CurrentLevel < RemoteConfig::Get().LevelShowMainGUI)
    for (auto& t : liHideMainGUI)
      if (t.objTutorial) t.objTutorial->setActive(false);
  gm.gameMenusController = this;
  engine().setTimeScale(1);
  // Get-ready and loading are both switched on here. CurrentScreen tests loading first, so the
  // level reports Loading and then, once that is hidden, Intro.
  setActive(GetReadyGUI, true);
  gm.GameGUICanvas = MainGUI;
  setActive(LoadingGUI, true);
  setActive(StoreGUI, false);
  setActive(HurryUpGUI, false);
  setActive(RateGUI, false);
  // The labels are looked up once and kept, because update writes the coins every frame.
  CoinsTextText = textOf(CoinsText);
  ScoreTextText = textOf(ScoreText);
  TimeTextText = textOf(TimeText);
  gm.gameCoinsObject = CoinsText;
  show(TimeTextText, StaticStrings::timeText, StaticStrings::TimeForLevel);
  setText(PauseText, StaticStrings::pauseText);
  setText(TimeoutText, StaticStrings::timeoutText);
  setText(GameoverText, StaticStrings::gameOverText);
  setText(LevelCompleteText, StaticStrings::levelCompleteText);
  setText(ScoreLevelFinishText, StaticStrings::scoreLevelCompleteText);
  // The high-score line stays hidden until ShowLevelFinishHighScoreText is called.
  setActive(HighscoreText, false);
  setText(HighscoreText, StaticStrings::highscoreText);
  setText(HurryUpText, StaticStrings::hurryUpText);
}

void GameMenusController::update() {
  GameManager& gm = GameManager::Instance();
  // While a screen with keyboard focus is up, Escape is that screen's "back".
  const eng::UiSystem* ui = engine().findSystem<eng::UiSystem>();
  if (engine().input().keyDown(eng::Key::Escape) && !(ui && ui->focus().scope())) TogglePauseByKey();
  // The shop hint appears once: after the start screens, from the configured level on, and with at
  // least 200 saved coins.
  if (LevelStartScreensGone() && Prefs::GetInt(StaticStrings::FirstShowOnShopTurorial, 0) == 0 &&
      gm.CurrentLevel >= RemoteConfig::Get().LevelShowMainGUI && Prefs::GetInt(StaticStrings::PrefsCoins) >= 200) {
    if (eng::GameObject* shop = GameObjectTutorial::FirstWithTag(liTutorial, "Shop")) {
      shop->setActive(true);
      // Marked as shown only when the hint object was found, so a scene without it leaves the hint
      // for a later level.
      Prefs::SetInt(StaticStrings::FirstShowOnShopTurorial, 1);
      Prefs::Save();
    }
  }
  // Read from the settings each frame, so a purchase or a shot stored there shows at once. Without
  // a stored value the count is 1.
  StaticStrings::countBullet = Prefs::GetInt(StaticStrings::COUNT_BULLET, 1);
  setText(TextBullet, std::to_string(StaticStrings::countBullet));
  show(CoinsTextText, StaticStrings::coinsText, gm.coins);
  // One of the two is shown at a time: the bullet count while any are left, otherwise the coin
  // display.
  const bool haveBullets = StaticStrings::countBullet >= 1;
  setActive(BulletCount, haveBullets);
  setActive(BulletCoin, !haveBullets);
}

void GameMenusController::UpdateScoreText(int score, bool reset) {
  GameManager& gm = GameManager::Instance();
  // With 100 points, a call with 50 gives 150; with `reset` it gives 50.
  gm.score = reset ? score : gm.score + score;
  show(ScoreTextText, StaticStrings::scoreText, gm.score);
}

void GameMenusController::UpdateCoinsText(int coins, bool reset) {
  GameManager& gm = GameManager::Instance();
  gm.coins = reset ? coins : gm.coins + coins;
  show(CoinsTextText, StaticStrings::coinsText, gm.coins);
}

void GameMenusController::UpdateTimeText(int time) { show(TimeTextText, StaticStrings::timeText, time); }

void GameMenusController::ShowHurryUpText() {
  setActive(HurryUpGUI, true);
  invoke("HideHurryUp", 5, [this] { HideHurryUp(); });
}

void GameMenusController::HideHurryUp() { setActive(HurryUpGUI, false); }

void GameMenusController::HideMainGUI() { setActive(MainGUI, false); }

// ------------------------------------------------------------------ screens

PlayScreen GameMenusController::CurrentScreen() const {
  auto shown = [](const Obj& o) { return o && o->activeSelf(); };
  // The order of these tests decides which screen wins when several are active. End screens come
  // first, so nothing beneath them can be paused or resumed.
  if (shown(TimeoutGUI) || shown(GameoverGUI) || shown(LevelFinishGUI) || shown(RateGUI)) return PlayScreen::EndScreen;
  if (shown(LoadingGUI)) return PlayScreen::Loading;
  if (shown(GetReadyGUI)) return PlayScreen::Intro;
  // Tested before the pause screen, because a store opened from pause leaves that one active
  // beneath it.
  if (shown(StoreGUI)) return PlayScreen::Store;
  if (shown(PauseGUI)) return PlayScreen::Paused;
  // The player's flags count only when no screen is up; a finished level wins over a death.
  if (const PlayerController* p = GameManager::Instance().playerController.get()) {
    if (p->levelFinished) return PlayScreen::Finishing;
    if (p->isDead) return PlayScreen::Dying;
    if (p->tutorialFreeze) return PlayScreen::HintFreeze;
  }
  return PlayScreen::Playing;
}

bool GameMenusController::LevelStartScreensGone() const {
  const PlayScreen screen = CurrentScreen();
  return screen != PlayScreen::Loading && screen != PlayScreen::Intro;
}

// The button and the key both come through here, so they follow the same rules. A Resume answer
// closes just the store when that is on top, and otherwise resumes play.
PauseAnswer GameMenusController::RequestPause(PauseSource source) {
  const PauseAnswer answer = PauseGate::Answer(source, CurrentScreen());
  if (answer == PauseAnswer::Pause) ShowPause();
  else if (answer == PauseAnswer::Resume && CurrentScreen() == PlayScreen::Store) CloseStoreGUI();
  else if (answer == PauseAnswer::Resume) ResumeGame();
  return answer;
}

void GameMenusController::PauseGame() { RequestPause(PauseSource::Button); }

void GameMenusController::TogglePauseByKey() { RequestPause(PauseSource::Key); }

void GameMenusController::ShowPause() {
  mute(true);
  engine().setTimeScale(0);
  setActive(MainGUI, false);
  setActive(PauseGUI, true);
  MSDK::Ads::RequestScreenInterstitial();
}

void GameMenusController::ResumeGame() {
  // When the gate refuses, nothing changes: time, music and screens stay as they are.
  if (!PauseGate::MayResume(CurrentScreen())) return;
  mute(false);
  engine().setTimeScale(1);
  ShowControlsGUI();
  setActive(PauseGUI, false);
  setActive(StoreGUI, false);
  MSDK::Ads::RequestScreenInterstitial();
}

void GameMenusController::ShowStoreGUI() {
  // Opens only over running play or the pause screen, so it cannot cover an intro or an end
  // screen.
  if (const PlayScreen s = CurrentScreen(); s != PlayScreen::Playing && s != PlayScreen::Paused) return;
  // Noted before the store opens, so that closing it can return to the pause screen instead of to
  // play.
  storeFromPause_ = PauseGUI && PauseGUI->activeSelf();
  mute(true);
  setActive(MainGUI, false);
  engine().setTimeScale(0);
  setActive(StoreGUI, true);
  MSDK::Ads::RequestScreenInterstitial();
}

void GameMenusController::CloseStoreGUI() {
  if (!StoreGUI || !StoreGUI->activeSelf()) return;
  // Checks the pause screen again as well: if it has gone in the meantime, resuming is the only
  // way to start time again.
  if (!storeFromPause_ || !PauseGUI || !PauseGUI->activeSelf()) {
    ResumeGame();
    return;
  }
  // The pause screen is still up beneath: play stays stopped and muted.
  setActive(StoreGUI, false);
}

void GameMenusController::ShowControlsGUI() {
  setActive(MainGUI, true);
  // The controls are only ever hidden here; with on-screen controls enabled they keep their own
  // state.
  if (!StaticStrings::EnableOnScreenControls) setActive(ControlsGUI, false);
}

void GameMenusController::StartGame() {
  engine().setTimeScale(1);
  // Goes through the registered controller, which need not be this one. The timer starts after
  // time is running again.
  if (GameMenusController* registered = GameManager::Instance().gameMenusController.get())
    registered->ShowControlsGUI();
  if (PlayerController* p = GameManager::Instance().playerController.get()) p->startTimer();
}

void GameMenusController::TimeoutShow() {
  mute(true);
  engine().setTimeScale(0);
  setText(TimeoutText, StaticStrings::timeoutText);
  setActive(MainGUI, false);
  setActive(TimeoutGUI, true);
  interstitialWhenOperatorsWant();
}

void GameMenusController::GameOverShow() {
  mute(true);
  engine().setTimeScale(0);
  setText(GameoverText, StaticStrings::gameOverText);
  setActive(MainGUI, false);
  setActive(GameoverGUI, true);
  interstitialWhenOperatorsWant();
}

void GameMenusController::LevelFinishShow(bool gameComplete) {
  interstitialWhenOperatorsWant();
  // The level can end within the five seconds of the hurry-up notice, so it is taken down here.
  setActive(HurryUpGUI, false);
  mute(true);
  engine().setTimeScale(0);
  setActive(LevelFinishGUI, true);
  // After the last level there is no next one: that button goes, and the other two move to 60
  // units either side of their anchor.
  if (gameComplete) {
    setText(LevelCompleteText, StaticStrings::gameFinishedText);
    setActive(levelCompleteNextLevelButton, false);
    auto place = [](const Obj& button, float x) {
      if (!button) return;
      if (auto* rt = button->getComponent<eng::RectTransform>()) rt->anchoredPosition.x = x;
    };
    place(levelCompleteRestartButton, -60);
    place(levelCompleteMenuButton, 60);
  }
  // Levels without an "achieved" token log nothing.
  if (const std::string& token = StaticStrings::LevelEventToken(GameManager::Instance().CurrentLevel, "achieved");
      !token.empty())
    LogEventAdjust(token);
}

void GameMenusController::UpdateLevelFinishStars(int star) {
  // Stars count from 0, so a list of three accepts 0 to 2; other numbers and empty slots are
  // ignored.
  if (star < 0 || static_cast<std::size_t>(star) >= LevelFinishStars.size() || !LevelFinishStars[star]) return;
  if (auto* img = LevelFinishStars[star]->getComponent<eng::Image>()) img->sprite = StarEnabledSprite;
}

void GameMenusController::UpdateLevelFinishScoreText(int score) { setText(ScoreLevelFinishText, std::to_string(score)); }

void GameMenusController::ShowLevelFinishHighScoreText() { setActive(HighscoreText, true); }

void GameMenusController::UpdateLevelFinishHighScoreText(const std::string& text) { setText(HighscoreText, text); }

// Unlocks the buttons of the finish screen, then counts this finish towards the rating dialog.
// Once a rating was given, or with the dialog switched off, the counting stops.
void GameMenusController::EnableLevelFinishButtons() {
  if (LevelFinishGUI)
    for (const char* name : {"RestartButton", "MenuButton", "NextLevelButton"})
      if (eng::GameObject* b = LevelFinishGUI->find(name))
        if (auto* button = b->getComponent<eng::Button>()) button->interactable = true;
  if (Prefs::GetInt(StaticStrings::PrefsRateWasDone) != 0 || !StaticStrings::EnableRateDialog) return;
  const int c = Prefs::GetInt(StaticStrings::PrefsRateDialog);
  constexpr int every = StaticStrings::ShowRateDialogEvery;
  // If `every` were 5, a stored 4 would show the dialog on the fifth finish and go back to 0.
  if (every == c + 1) setActive(RateGUI, true);
  // An interval of 0 needs its own branch, since the remainder below would divide by zero; a count
  // that starts at 0 then never matches.
  if constexpr (every == 0) Prefs::SetInt(StaticStrings::PrefsRateDialog, c + 1);
  else Prefs::SetInt(StaticStrings::PrefsRateDialog, (c + 1) % every);
}

void GameMenusController::LogEventAdjust(std::string_view eventName) { EventSink::LogEventAdjust(eventName); }

// -------------------------------------------------------------- leaving

void GameMenusController::RestartLevel() {
  // Put up before the load is requested, so it covers the old level meanwhile.
  setActive(LoadingGUI, true);
  engine().loadScene("GameScene");
}

void GameMenusController::LoadNextLevel() {
  GameManager& gm = GameManager::Instance();
  gm.coins += 25;
  // The balance, with its 25 bonus coins, goes to the settings before the manager is reset.
  Prefs::SetInt(StaticStrings::PrefsCoins, gm.coins);
  // Raised before the token is looked up: leaving level 3 logs the start of level 4.
  gm.CurrentLevel += 1;
  if (const std::string& token = StaticStrings::LevelEventToken(gm.CurrentLevel, "start"); !token.empty())
    LogEventAdjust(token);
  gm.Reset();
  setActive(LoadingGUI, true);
  engine().loadScene("GameScene");
}

void GameMenusController::GoToMenu() {
  GameManager::Instance().Reset();
  setActive(LoadingGUI, true);
  engine().loadScene("MenuScene");
  MSDK::Ads::RequestScreenInterstitial();
}

void GameMenusController::HideGUIS() { setActive(GUIS, false); }
void GameMenusController::ShowGUIS() { setActive(GUIS, true); }

// Lists the active roots in the table's order, and several can be open at once: a store opened
// from pause gives "PauseGUI" and "StoreGUI". Empty handles count as closed.
std::vector<std::string> GameMenusController::OpenScreens() const {
  const std::pair<const char*, const Obj*> screens[] = {
      {"MainGUI", &MainGUI},         {"HurryUpGUI", &HurryUpGUI},   {"GetReadyGUI", &GetReadyGUI},
      {"PauseGUI", &PauseGUI},       {"StoreGUI", &StoreGUI},       {"TimeoutGUI", &TimeoutGUI},
      {"GameoverGUI", &GameoverGUI}, {"LevelFinishGUI", &LevelFinishGUI}, {"RateGUI", &RateGUI},
      {"LoadingGUI", &LoadingGUI}};
  std::vector<std::string> open;
  for (const auto& [name, obj] : screens)
    if (*obj && (*obj)->activeSelf()) open.emplace_back(name);
  return open;
}
