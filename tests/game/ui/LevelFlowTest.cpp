// The start and the end of a level: the get-ready screen that starts play,
// and the ways out of a level (next level, restart, the menu) with the
// interstitial after a death or the last game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/services/EventSink.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/AnimateStartGame.h"
#include "tests/game/GameSceneParts.h"

namespace {

using test::GameSceneParts;

// One row of the table below: the level to enter, whether its checkpoint was already reached, and
// the clip that has to be playing once the intro is over.
struct StartCase {
  int level;
  bool checkpoint;
  const char* music;  ///< the clip playing once the intro is over
};

class GetReady : public ::testing::TestWithParam<StartCase> {};

// Walks the screen through its phases by counting frames of 1/60 s: a wait of 0.4 s with play
// running, an intro of one second with play frozen, then play with the timer and the music. The
// checks sit just before and just after each change, so a change of either length moves the frame
// counts below too.
TEST_P(GetReady, WaitsFreezesPlaysTheIntroThenStartsTimerAndMusic) {
  const StartCase c = GetParam();
  TestWorld w;
  GameSceneParts scene(w, c.level);
  GameManager& gm = GameManager::Instance();
  const auto checkpointClip = test::clipOf(2.5f, "checkpoint");
  if (c.checkpoint) {
    gm.checkpointReached = true;
    gm.audioClipCheckpoint = checkpointClip;
  }
  // The player is fetched before the screen is built. Its 30 frames are 0.5 s, longer than the 0.4
  // s wait, so fetching it later would run past the first phase before anything is checked.
  PlayerController& p = w.player();  // 30 frames: the screen comes after the player settled
  eng::GameObject& loading = w.engine.createObject("LoadingGUI");
  eng::GameObject& label = w.engine.createObject("GetReadyText");
  label.addComponent<eng::Text>();
  eng::GameObject& screen = w.engine.createObject("GetReadyGUI");
  AnimateStartGame* start = nullptr;
  // The fields are set inside the scope, and the label is read right after it with no frame in
  // between, so the text has to be written by the time the scope closes.
  w.engine.buildScope([&] {
    start = &screen.addComponent<AnimateStartGame>();
    start->loadingCanvas = loading;
    start->text = label;
    start->introSeconds = 1;
  });
  EXPECT_EQ(label.getComponent<eng::Text>()->text, std::string(StaticStrings::getReadyText) + " " +
                                                       std::to_string(c.level));
  const int time = p.time;

  w.frames(23);  // 0.38 s: still waiting, play runs
  EXPECT_EQ(w.engine.time().timeScale, 1);
  EXPECT_TRUE(loading.activeSelf());
  w.frames(2);  // past 0.4 s: the intro freezes play and the loading screen goes
  EXPECT_EQ(w.engine.time().timeScale, 0);
  EXPECT_FALSE(loading.activeSelf());
  EXPECT_TRUE(screen.activeSelf());
  EXPECT_FALSE(gm.gameStarted);

  // The freeze was seen at frame 25, and 58 frames more are 0.97 s, still inside introSeconds = 1.
  // Game time stands still here, so an intro counted in scaled time would never end.
  w.frames(58);  // the intro runs on real time, under 1 s
  EXPECT_EQ(w.engine.time().timeScale, 0);
  EXPECT_EQ(p.time, time) << "no timer under the intro";
  // 58 + 4 = 62 frames are 1.03 s, just past the intro.
  w.frames(4);  // its end: play, the timer and the music start
  EXPECT_FALSE(screen.activeSelf());
  EXPECT_EQ(w.engine.time().timeScale, 1);
  EXPECT_TRUE(gm.gameStarted);
  ASSERT_NE(scene.music->GetAudioClip(), nullptr);
  EXPECT_EQ(scene.music->GetAudioClip()->name(), c.music);
  w.frames(32);  // the first count-down tick is half a second in
  EXPECT_EQ(p.time, time - 1);
}

// Levels 9, 10, 20 and 21 stand on both sides of the changes between main and castle music. Level
// 10 appears twice to show that a reached checkpoint takes the place of the castle clip.
INSTANTIATE_TEST_SUITE_P(Table, GetReady,
                         ::testing::Values(StartCase{1, false, "main"}, StartCase{9, false, "main"},
                                           StartCase{10, false, "castle"}, StartCase{20, false, "castle"},
                                           StartCase{21, false, "main"}, StartCase{10, true, "checkpoint"}));

}  // namespace

namespace {

// Counts the interstitials the screens ask for, as if one were always loaded.
struct CountingAds : MSDK::Ads::AdAdapter {
  // Points at the counter inside LeavingWorld, so the adapter must be replaced before that object
  // goes away.
  int* shown;
  explicit CountingAds(int& counter) : shown(&counter) {}
  bool isInterstitialLoaded() const override { return true; }
  bool isRewardedLoaded() const override { return false; }
  // Reports the ad as closed within the same call, so whatever waits for the closing carries on at
  // once and needs no extra frame. The second callback is not used.
  void showInterstitial(std::function<void()> closed, std::function<void()>) override {
    ++*shown;
    closed();
  }
  void showRewarded(std::function<void(bool)> finished) override { finished(false); }
};

// A level scene with its interface, the scenes it can leave for, and the ads counted.
struct LeavingWorld {
  explicit LeavingWorld(int level, int interDieOrLastGame = 1) : scene(w, level) {
    for (const char* name : {"GameScene", "MenuScene"})
      w.engine.registerScene(name, [this, name](eng::Engine&) { loaded.push_back(name); });
    w.engine.createObject("RemoteConfig").addComponent<RemoteConfig>().InterDieOrLastGame = interDieOrLastGame;
    MSDK::Ads::AdsManager::Instance()->SetAdapter(std::make_unique<CountingAds>(ads));
    w.player();
    EventSink::ClearReported();
    ads = 0;
  }
  // The ads manager is shared between tests and the adapter holds a pointer to this object's
  // counter, so it is swapped out before the members are destroyed.
  ~LeavingWorld() { MSDK::Ads::AdsManager::Instance()->SetAdapter(std::make_unique<MSDK::Ads::NoAdsAdapter>()); }
  // Looks for the token anywhere in an entry, as an entry may hold more text than the token.
  bool reported(const std::string& token) const {
    const auto& r = EventSink::Reported();
    return std::any_of(r.begin(), r.end(), [&](const std::string& e) { return e.find(token) != std::string::npos; });
  }

  // Declared before the scene, which is built from it, and so destroyed after it.
  TestWorld w;
  GameSceneParts scene;
  int ads = 0;
  std::vector<std::string> loaded;
};

TEST(LeavingTheLevel, NextLevelStoresTwentyFiveCoinsMovesOnAndReportsItsStart) {
  LeavingWorld l(3);
  GameManager& gm = GameManager::Instance();
  gm.coins = 40;
  gm.score = 900;
  gm.checkpointReached = true;
  ASSERT_TRUE(StaticStrings::LoadDeploymentSettings(R"json({"aj_level_04_start": "strt04"})json", "test.json"));
  // The coins, the level number, the report and the cleared record are checked straight after this
  // call; the scene load is given one frame. The stored balance is 40 + 25 = 65.
  l.scene.menus->LoadNextLevel();
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 65);
  EXPECT_EQ(gm.CurrentLevel, 4);
  EXPECT_TRUE(l.reported("strt04")) << "the new level's start event";
  EXPECT_FALSE(gm.checkpointReached) << "the record starts afresh";
  EXPECT_EQ(gm.score, 0);
  l.w.frames(1);
  EXPECT_EQ(l.loaded, (std::vector<std::string>{"GameScene"}));
  EXPECT_EQ(l.ads, 0);
  // The token is static, so it is emptied again for the tests that follow.
  StaticStrings::aj_level_04_start.clear();
}

TEST(LeavingTheLevel, RestartKeepsTheCheckpointAndAsksForNoAd) {
  LeavingWorld l(3);
  GameManager& gm = GameManager::Instance();
  gm.checkpointReached = true;
  gm.checkpointPosition = {42, -5};
  // Unlike the next level and the menu, a restart must leave the checkpoint record alone, position
  // included.
  l.scene.menus->RestartLevel();
  l.w.frames(1);
  EXPECT_EQ(l.loaded, (std::vector<std::string>{"GameScene"}));
  EXPECT_TRUE(gm.checkpointReached);
  EXPECT_EQ(gm.checkpointPosition, (eng::Vec2{42, -5}));
  EXPECT_EQ(gm.CurrentLevel, 3);
  EXPECT_EQ(l.ads, 0);
}

TEST(LeavingTheLevel, TheMenuForgetsTheLevelAndAsksForAnAd) {
  LeavingWorld l(3);
  GameManager& gm = GameManager::Instance();
  gm.checkpointReached = true;
  gm.score = 700;
  l.scene.menus->GoToMenu();
  EXPECT_FALSE(gm.checkpointReached);
  EXPECT_EQ(gm.score, 0);
  // Counted before a frame has run: the ad is asked for within GoToMenu itself.
  EXPECT_EQ(l.ads, 1);
  l.w.frames(1);
  EXPECT_EQ(l.loaded, (std::vector<std::string>{"MenuScene"}));
}

struct GateCase {
  const char* screen;
  int interDieOrLastGame;
  int ads;
};

class InterstitialGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(InterstitialGate, AfterADeathOrTheLastGameOnlyWhenTheOperatorsWantIt) {
  const GateCase c = GetParam();
  LeavingWorld l(3, c.interDieOrLastGame);
  GameMenusController& m = *l.scene.menus;
  const std::string screen = c.screen;
  // The row's text picks the call. The last branch takes every other text, so a misspelt name
  // would quietly test the finished game.
  if (screen == "timeout") m.TimeoutShow();
  else if (screen == "game over") m.GameOverShow();
  else if (screen == "level finish") m.LevelFinishShow(false);
  else m.LevelFinishShow(true);
  EXPECT_EQ(l.ads, c.ads) << screen;
}

// Each of the four screens runs with the setting at 1, which gives one ad, and at 0, which gives
// none.
INSTANTIATE_TEST_SUITE_P(Table, InterstitialGate,
                         ::testing::Values(GateCase{"timeout", 1, 1}, GateCase{"timeout", 0, 0},
                                           GateCase{"game over", 1, 1}, GateCase{"game over", 0, 0},
                                           GateCase{"level finish", 1, 1}, GateCase{"level finish", 0, 0},
                                           GateCase{"game finished", 1, 1}, GateCase{"game finished", 0, 0}));

}  // namespace

