// The autoplayer as a demo (a window's --autoplay) goes on from a finished
// level to the next one and plays that one too.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "game/app/AutoplayRun.h"
#include "game/app/GameScenes.h"
#include "tests/game/TestWorld.h"

namespace {

// Level 4 is short: the demo finishes it, waits on the finish screen and
// loads level 5. The new level's player must then walk on: a fresh
// autoplayer that still saw level 4's finish screen for the frame before
// the load counted level 5 as finished and skipped it three seconds later.
TEST(AutoplayDemo, PlaysTheLevelAfterAFinishedOne) {
  eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  GameAssets::Get().Load(eng::Assets::dataRoot());
  {
    TestWorld w;
    GameManager::Instance().CurrentLevel = 4;
    RegisterGameScenes(w.engine, {});
    w.engine.loadScene("GameScene");
    AutoplayRun demo(w.engine, 0, /*stopWhenDone=*/false);
    w.runner.setBeforeFrame([&](std::int64_t) { demo.apply(w.engine.input()); });
    GameManager& gm = GameManager::Instance();
    ASSERT_TRUE(w.runner.runUntil([&] { return gm.CurrentLevel == 5 && gm.player.get(); }, 60 * 40))
        << "level 4 was not finished and left";
    const float startX = gm.player.get()->position().x;
    w.runner.run(60 * 6);
    EXPECT_EQ(gm.CurrentLevel, 5) << "level 5 was left without being played";
    ASSERT_TRUE(gm.player.get());
    EXPECT_GT(gm.player.get()->position().x, startX + 10) << "the player of level 5 stood still";
    w.runner.setBeforeFrame({});
  }
  GameAssets::Get().Clear();
  eng::Assets::setDataRoot("");
}

}  // namespace
