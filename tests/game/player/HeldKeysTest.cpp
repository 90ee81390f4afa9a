// Held keys act like held pad buttons: the player walks whenever play
// allows it, and a held Down takes a pipe as soon as the player stands on
// its mouth, anywhere on its top.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Input.h"
#include "game/level/MapLoader.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/GameScreens.h"
#include "tests/game/GameSceneParts.h"

namespace {

using eng::Key;

TEST(HeldKeys, PressedDuringTheLoadingScreenOrTheIntroTheyWalkOncePlayBegins) {
  TestWorld w;
  GameManager::Instance().CurrentLevel = 5;  // past the level-start hints
  w.engine.buildScope([&] { BuildGameScreens(w.engine, GameAssets::Get()); });
  auto* m = w.engine.findObjectOfType<GameMenusController>();
  w.press(Key::Right);  // on the loading screen, before the intro freezes play
  PlayerController& p = w.player();
  const float start = p.gameObject().position().x;
  EXPECT_EQ(m->CurrentScreen(), PlayScreen::Intro);
  EXPECT_FALSE(p.walkActivated);
  ASSERT_TRUE(w.runner.runUntil([&] { return m->CurrentScreen() == PlayScreen::Playing; }, 240));
  EXPECT_NEAR(p.gameObject().position().x, start, 0.01f) << "nothing moved under the intro";
  w.frames(30);
  EXPECT_TRUE(p.walkActivated);
  EXPECT_GT(p.gameObject().position().x, start + 1);
}

TEST(HeldKeys, ADirectionHeldThroughThePipeMoveWalksOnAfterIt) {
  TestWorld w;
  test::GameSceneParts scene(w);
  PlayerController& p = w.player();
  GameManager& gm = GameManager::Instance();
  gm.bonusMapPosition = 200;
  gm.mapWidth = 260;
  gm.bonusFallPosition = {210, -2};
  gm.bonusSpawnPosition = {60, TestWorld::kGroundTop + 0.5f};
  test::trigger(w.engine, "BonusExit", p.gameObject().position() + eng::Vec3{0.3f, 0, 0});
  w.frames(4);
  w.press(Key::Down);
  w.frames(1);
  ASSERT_TRUE(p.isEnteringBonus);
  w.press(Key::Right);  // held through the whole move
  w.release(Key::Down);
  ASSERT_TRUE(w.runner.runUntil([&] { return !p.isEnteringBonus; }, 240));
  w.frames(40);
  EXPECT_TRUE(p.walkActivated);
  EXPECT_GT(p.gameObject().position().x, 61);
}

// The first level's pipe, with the real templates: the player drops onto its
// top at points across it with Down held and goes down at each.
TEST(HeldKeys, AHeldDownTakesThePipeAnywhereOnItsTop) {
  const std::string dataRoot = std::string(WOB_SOURCE_DIR) + "/data";
  for (float dx : {-0.8f, -0.45f, 0.f, 0.45f, 0.8f}) {
    SCOPED_TRACE(dx);
    TestWorld w;
    auto& loader = w.engine.createObject("MapLoader").addComponent<MapLoader>();
    LevelTemplates::Configure(loader, GameAssets::Get());
    eng::Assets::setDataRoot(dataRoot);
    loader.overrideMap = dataRoot + "/levels/level1.tmx";
    w.engine.buildScope([&] { loader.LoadMap(); });
    eng::Assets::setDataRoot("");
    eng::GameObject* mouth = w.engine.findWithTag("BonusEnter");
    ASSERT_NE(mouth, nullptr);
    eng::GameObject* player = GameManager::Instance().player.get();
    ASSERT_NE(player, nullptr);
    PlayerController& p = *player->getComponent<PlayerController>();
    GameManager::Instance().mapBoundsMin = 0;
    const eng::Vec3 at = mouth->position();
    player->setPosition({at.x + dx, at.y + 1.5f, 0});
    w.press(Key::Down);
    bool entered = false;
    for (int i = 0; i < 120 && !entered; ++i) {
      // The duck hint over the pipe, answered as its bubble would (no
      // interface is built here); Down stays held.
      if (p.tutorialFreeze) p.AnswerHint();
      w.frames(1);
      entered = p.isEnteringBonus;
    }
    EXPECT_TRUE(entered) << "mouth at " << at.x << ", player at " << player->position().x;
  }
}

}  // namespace
