// The state record, the settings tables and the singleton bases.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "game/core/DontDestroyOnload.h"
#include "game/core/GameManager.h"
#include "game/core/Singleton.h"
#include "game/core/StaticStrings.h"
#include "game/core/Wait.h"
#include "game/services/PersistentSingleton.h"

namespace {

// Checks the parts that hold state for the whole game and what survives a reset, a failed load of
// settings or a change of scene. The game record and the deployment settings are shared by the
// whole process, so values set by one step are still there for the next. The singleton, Wait and
// DontDestroyOnload tests each build an engine of their own and step frames before they look at
// the outcome.
TEST(GameManager, FirstUseCreatesOneRecordAndResetKeepsProgress) {
  GameManager::ResetForTests();
  GameManager& gm = GameManager::Instance();
  EXPECT_EQ(&gm, &GameManager::Instance());
  EXPECT_EQ(gm.CurrentLevel, 1);
  EXPECT_TRUE(gm.canSlideWorlds);
  EXPECT_TRUE(gm.firstStart);
  gm.CurrentLevel = 12;
  gm.coins = 77;
  gm.maxScore = 4000;
  gm.score = 900;
  gm.mapBoundsMin = 33;
  gm.checkpointReached = true;
  gm.checkpointPosition = {40, 2};
  gm.scoreCheckpoint = 300;
  // The checkpoint's position and score outlive the flag, so a position other than zero does not
  // mean that a checkpoint was reached in this run.
  gm.Reset();
  EXPECT_EQ(gm.score, 0);
  EXPECT_EQ(gm.mapBoundsMin, 0);
  EXPECT_FALSE(gm.checkpointReached);
  EXPECT_EQ(gm.coins, 77);
  EXPECT_EQ(gm.CurrentLevel, 12);
  EXPECT_EQ(gm.maxScore, 4000);
  EXPECT_EQ(gm.checkpointPosition, (eng::Vec2{40, 2}));
  EXPECT_EQ(gm.scoreCheckpoint, 300);
  // Later tests in the same process would otherwise find level 12 and 77 coins.
  GameManager::ResetForTests();
}

TEST(StaticStrings, PerLevelKeysHaveNoSeparatorOrPadding) {
  EXPECT_EQ(StaticStrings::LevelKey(StaticStrings::PrefsPoints, 7), "POINTS7");
  EXPECT_EQ(StaticStrings::LevelKey(StaticStrings::PrefsUnlockedLevels, 81), "UNLOCKED_LEVELS81");
}

TEST(StaticStrings, DeploymentSettingsAreCheckedWhenRead) {
  // The load succeeds although one token is refused: a bad entry is dropped by itself and the
  // others are still taken.
  ASSERT_TRUE(StaticStrings::LoadDeploymentSettings(
      R"({"aj_level_03_start": "ab12cd", "aj_inters_show": "TOO-LONG-token",
          "cookiesPolicyUrl": "https://example.invalid/p"})",
      "test.json"));
  // The level number is padded to two digits here, so 3 finds aj_level_03_start, unlike the
  // per-level keys above.
  EXPECT_EQ(StaticStrings::LevelEventToken(3, "start"), "ab12cd");
  EXPECT_EQ(StaticStrings::aj_level_03_start, "ab12cd");
  EXPECT_EQ(StaticStrings::aj_inters_show, "");  // refused
  EXPECT_EQ(StaticStrings::LevelEventToken(11, "start"), "");
  EXPECT_EQ(StaticStrings::cookiesPolicyUrl, "https://example.invalid/p");
  EXPECT_FALSE(StaticStrings::LoadDeploymentSettings("{not json", "bad.json"));
  // Text that cannot be parsed makes the load return false and leaves the earlier values as they
  // were.
  EXPECT_EQ(StaticStrings::aj_level_03_start, "ab12cd");
  StaticStrings::LoadDeploymentSettings(R"json({"cookiesPolicyUrl": "javascript:alert(1)"})json", "x.json");
  EXPECT_EQ(StaticStrings::cookiesPolicyUrl, "https://example.invalid/p");  // only https links are opened
}

struct Menus : Singleton<Menus> {
  static constexpr std::string_view kTypeName = "Menus";
  int awakes = 0;
  void OnAwake() override { ++awakes; }
};

struct Facade : MSDK::PersistentSingleton<Facade> {
  static constexpr std::string_view kTypeName = "AdsManager";
};

TEST(Singleton, SecondInstanceRemovesItselfAndTheNextSceneRegistersAgain) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  engine.registerScene("GameScene", [](eng::Engine& e) { e.createObject("Canvas").addComponent<Menus>(); });
  engine.loadScene("GameScene");
  runner.run(1);
  Menus* first = Menus::Ins();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Canvas");
  // The newcomer takes its whole object with it, so a singleton should not share an object with
  // anything that must stay.
  engine.createObject("Duplicate").addComponent<Menus>();
  runner.run(1);
  EXPECT_EQ(engine.find("Duplicate"), nullptr);
  EXPECT_EQ(Menus::Ins(), first);
  engine.loadScene("GameScene");
  runner.run(1);
  Menus* second = Menus::Ins();
  ASSERT_NE(second, nullptr);
  // The load destroyed the first Menus. A count of 1 shows a fresh instance that woke once, not
  // the old one woken again.
  EXPECT_EQ(second->awakes, 1);
  EXPECT_EQ(engine.findObjectsOfType<Menus>().size(), 1u);
}

TEST(Singleton, AccessorCreatesANamedObjectWhenNoneExists) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  Facade* ads = Facade::Instance();
  ASSERT_NE(ads, nullptr);
  // The name is built from kTypeName, not from the C++ type, which is why Facade shows up as
  // AdsManager.
  EXPECT_EQ(ads->gameObject().name(), "[PersistentSingleton-AdsManager]");
  EXPECT_TRUE(ads->gameObject().dontDestroyOnLoad());
  engine.registerScene("MenuScene", [](eng::Engine& e) { e.createObject("SceneAds").addComponent<Facade>(); });
  engine.loadScene("MenuScene");
  runner.run(2);
  // The object made by the accessor outlives the load, so the scene's own Facade is the duplicate
  // and goes.
  EXPECT_EQ(Facade::Instance(), ads);
  EXPECT_EQ(engine.find("SceneAds"), nullptr);
  Menus* made = Menus::Ins();
  EXPECT_EQ(made->gameObject().name(), "Menus");
}

TEST(Wait, RunsTheCallbackOnceAfterGameTime) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  int ran = 0;
  Wait::Ins()->WaitTime([&] { ++ran; }, 0.5f);
  // An empty callback must be accepted. Its 0.1 s runs out within the next step, where calling it
  // would throw.
  Wait::Ins()->WaitTime({}, 0.1f);
  runner.runSeconds(0.45f);
  EXPECT_EQ(ran, 0);
  // 0.45 s is short of the 0.5 s wait and 0.55 s is past it; the further second shows that the
  // callback does not repeat.
  runner.runSeconds(0.1f);
  EXPECT_EQ(ran, 1);
  runner.runSeconds(1);
  EXPECT_EQ(ran, 1);
}

TEST(DontDestroyOnload, KeepsItsObjectAcrossALoad) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  engine.registerScene("MenuScene", [](eng::Engine&) {});
  engine.createObject("Music").addComponent<DontDestroyOnload>();
  // A plain object for comparison: its loss proves that the load really cleared the scene.
  engine.createObject("Level");
  engine.loadScene("MenuScene");
  runner.run(1);
  EXPECT_NE(engine.find("Music"), nullptr);
  EXPECT_EQ(engine.find("Level"), nullptr);
}

}  // namespace
