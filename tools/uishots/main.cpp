// uishots: draws each interface screen of a level offscreen and writes one
// PNG per screen, so layouts can be checked at any screen size.
//
//   uishots --data build/release/data --map build/release/data/levels/level1.tmx
//           --size 1170x540 --out shots/ [--level N] [--safe l,t,r,b]
//
// The map is the built one: a map outside the data folder reads its
// tileset only from beside it or from the data folder.
//
// Screens: hud, getready, hurryup, pause, store, timeout, gameover, levelfinish
// (mid count-up and finished), gamefinished, rate, hint, shop, menu, over the
// menu: daily, consent, countdown, rateui, cookies, and the house ads over a
// level: ad_interstitial, ad_rewarded (half way), ad_banner; and the level's
// bonus room, if it has one: bonus.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/platform/SafeArea.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/store/SettingsStore.h"
#include "game/app/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/player/PlayerController.h"
#include "game/core/GameDefine.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/DialogGUIController.h"
#include "game/ui/DialogLayouts.h"
#include "game/ui/GameScreens.h"
#include "game/ui/RateUI.h"
#include "game/ui/StartGame.h"

namespace {

struct Shot {
  const char* name;
  std::function<void(GameMenusController&)> show;  // empty: the menu scene
  /// For a menu shot: what to open over the menu.
  std::function<void(eng::Engine&)> menuShow = {};
};

void unlockSome() {
  for (int n = 2; n <= 7; ++n) Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, n), 1);
  for (int n = 1; n <= 6; ++n) Prefs::SetInt(StaticStrings::LevelKey(StaticStrings::PrefsStars, n), 1 + n % 3);
}

// One offscreen game: an engine drawing to its own target, the game's
// scenes registered with the map given, and the window's safe area.
struct Stage {
  eng::Engine engine;
  eng::OffscreenTarget target;
  eng::Renderer& renderer;

  Stage(int width, int height, const std::string& map, const std::string& safe)
      : target(width, height), renderer(engine.system<eng::Renderer>()) {
    renderer.setDevice(&target.device());
    if (!safe.empty()) renderer.setSafeArea(eng::safeAreaFor({float(width), float(height)}, safe));
    SceneSettings settings;
    settings.mapOverride = map;
    RegisterGameScenes(engine, settings);
  }
  ~Stage() { renderer.setDevice(nullptr); }

  /// Draws the current frame to `file`; false if it could not be written.
  bool save(const std::string& file) {
    engine.render();
    if (!target.savePng(file)) return false;
    std::printf("%s\n", file.c_str());
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string map, out = ".", safe;
  int width = 1216, height = 704, level = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--map") map = v;
    else if (a == "--out") out = v;
    else if (a == "--level") level = std::stoi(v);
    else if (a == "--safe") safe = v;
    else if (a == "--data") eng::Assets::setDataRoot(v);
    else if (a == "--size") {
      width = std::stoi(v.substr(0, v.find('x')));
      height = std::stoi(v.substr(v.find('x') + 1));
    }
  }
  auto store = eng::SettingsStore::open(out + "/uishots.db");
  Prefs::Use(store.get());
  GameAssets::Get().Load(eng::Assets::dataRoot());

  const std::vector<Shot> shots = {
      {"hud", [](GameMenusController& m) { m.UpdateScoreText(12450, true); }},
      {"getready", nullptr},
      {"hurryup", [](GameMenusController& m) { m.ShowHurryUpText(); }},
      {"pause", [](GameMenusController& m) { m.PauseGame(); }},
      {"store", [](GameMenusController& m) { m.ShowStoreGUI(); }},
      {"timeout", [](GameMenusController& m) { m.TimeoutShow(); }},
      {"gameover", [](GameMenusController& m) { m.GameOverShow(); }},
      {"levelfinish", [](GameMenusController& m) {
         m.HideMainGUI();
         m.LevelFinishShow(false);
         m.UpdateLevelFinishStars(1);
         m.UpdateLevelFinishScoreText(3200);
       }},
      {"levelfinish_done", [](GameMenusController& m) {
         m.HideMainGUI();
         m.LevelFinishShow(false);
         m.UpdateLevelFinishStars(1);
         m.UpdateLevelFinishStars(2);
         m.UpdateLevelFinishScoreText(5400);
         m.ShowLevelFinishHighScoreText();
         m.UpdateLevelFinishHighScoreText(std::string(StaticStrings::newHighscoreText));
         m.EnableLevelFinishButtons();
       }},
      {"gamefinished", [](GameMenusController& m) {
         m.HideMainGUI();
         m.LevelFinishShow(true);
       }},
      {"rate", [](GameMenusController& m) { m.RateGUI->setActive(true); }},
      {"hint", [](GameMenusController& m) {
         if (auto* h = GameObjectTutorial::FirstWithTag(m.liTutorial, "JumpTuto")) h->setActive(true);
         if (auto* h = GameObjectTutorial::FirstWithTag(m.liUITutoActive, "JumpTuto")) h->setActive(true);
         m.MoveTuto->setActive(false);
       }},
      {"shop", [](GameMenusController& m) {
         if (auto* h = GameObjectTutorial::FirstWithTag(m.liTutorial, "Shop")) h->setActive(true);
         m.MoveTuto->setActive(false);
       }},
      {"menu", nullptr},
      {"menu_daily", nullptr, [](eng::Engine& e) {
         if (auto* m = e.findObjectOfType<StartGame>()) m->ShowDailyReward();
       }},
      {"menu_consent", nullptr, [](eng::Engine& e) {
         BuildDialogHolder(e, GameAssets::Get());
         if (auto* h = DialogGUIController::instance.get()) h->RequestDataDialog->setActive(true);
       }},
      {"menu_countdown", nullptr, [](eng::Engine& e) {
         BuildDialogHolder(e, GameAssets::Get());
         if (auto* h = DialogGUIController::instance.get()) h->CountDownInter->setActive(true);
       }},
      {"menu_rateui", nullptr, [](eng::Engine& e) {
         if (auto* r = OpenRateUI(e, GameAssets::Get()).getComponent<RateUI>()) r->OnClickStar(4);
       }},
      {"menu_cookies", nullptr, [](eng::Engine& e) {
         if (auto* m = e.findObjectOfType<StartGame>()) m->CookiesGUI->setActive(true);
       }},
  };

  int failures = 0;
  for (const Shot& shot : shots) {
    GameManager::ResetForTests();
    GameManager::Instance().CurrentLevel = level;
    Stage stage(width, height, map, safe);
    eng::Engine& engine = stage.engine;
    const bool menu = std::string(shot.name).rfind("menu", 0) == 0;
    if (menu) unlockSome();
    engine.loadScene(menu ? "MenuScene" : "GameScene");
    eng::HeadlessRunner runner(engine);
    // The get-ready intro is caught half way; the others after it ended.
    runner.run(std::string(shot.name) == "getready" ? 50 : 150);
    if (shot.show)
      if (auto* m = GameManager::Instance().gameMenusController.get()) shot.show(*m);
    if (shot.menuShow) {
      if (auto* m = engine.findObjectOfType<StartGame>(); m && m->DailyRewardGUI) m->DailyRewardGUI->setActive(false);
      shot.menuShow(engine);
      runner.run(40);  // the dialogs pop up over 0.3 s
    }
    runner.run(2);
    if (!stage.save(out + "/" + shot.name + ".png")) ++failures;
  }
  // The level's bonus room, as the player lands in it.
  {
    GameManager::ResetForTests();
    GameManager::Instance().CurrentLevel = level;
    Stage stage(width, height, map, safe);
    eng::Engine& engine = stage.engine;
    engine.loadScene("GameScene");
    eng::HeadlessRunner runner(engine);
    runner.run(150);
    GameManager& gm = GameManager::Instance();
    if (PlayerController* p = gm.playerController.get(); p && gm.bonusMapPosition > 0) {
      if (gm.BonusLevelType == Enums::BonusLevelType::Clouds) p->MoveToClouds();
      else p->MoveToBonus();
      runner.run(90);
      if (!stage.save(out + "/bonus.png")) ++failures;
    }
  }
  // The house ads over a level, once the facade's network has loaded them.
  const struct {
    const char* name;
    std::function<void(MSDK::Ads::AdsManager&)> show;
    float seconds;  // on screen this long before the picture
  } adShots[] = {
      {"ad_interstitial",
       [](MSDK::Ads::AdsManager& a) { a.ShowInterstitialAd({}, {}, 1, MSDK::LevelDifficulty::Normal, ""); }, 3.5f},
      {"ad_rewarded",
       [](MSDK::Ads::AdsManager& a) { a.ShowRewardedAd({}, {}, 1, MSDK::LevelDifficulty::Normal, "", false); }, 7.5f},
      {"ad_banner", [](MSDK::Ads::AdsManager& a) { a.ShowBanner(); }, 0.5f},
  };
  for (const auto& shot : adShots) {
    GameManager::ResetForTests();
    GameManager::Instance().CurrentLevel = level;
    Prefs::SetInt(GameDefine::is_cache_irc_consent, 1);
    Stage stage(width, height, map, safe);
    eng::Engine& engine = stage.engine;
    engine.loadScene("GameScene");
    eng::HeadlessRunner runner(engine);
    runner.run(150);
    eng::GameObject& config = engine.createObject("RemoteConfig");
    config.setDontDestroyOnLoad(true);
    config.addComponent<RemoteConfig>().enableRemoteSync = false;
    MSDK::Ads::Runner::Run();
    runner.runSeconds(1);
    if (auto* ads = MSDK::Ads::AdsManager::Existing()) shot.show(*ads);
    runner.runSeconds(shot.seconds);
    if (!stage.save(out + "/" + shot.name + ".png")) ++failures;
  }
  Prefs::Use(nullptr);
  return failures == 0 ? 0 : 1;
}
