// Level 1's walking hint comes up once the get-ready screen has gone, not
// behind it, and the first arrow key still answers it and walks.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/ui/GameObjectTutorial.h"
#include "tests/game/ui/LevelWithScreens.h"

namespace {

TEST(StartHint, TheWalkHintWaitsForTheGetReadyScreenAndAKeyAnswersIt) {
  test::LevelWithScreens l(1);
  eng::GameObject& bubble = *l.m->MoveTuto;
  bool shownUnderAScreen = false;
  int introFrames = 0;
  l.w.runner.runUntil(
      [&] {
        const bool screenUp = l.m->GetReadyGUI->activeSelf() || l.m->LoadingGUI->activeSelf();
        shownUnderAScreen |= screenUp && bubble.activeSelf();
        introFrames += l.m->GetReadyGUI->activeSelf() ? 1 : 0;
        return !screenUp;
      },
      240);
  ASSERT_GT(introFrames, 30) << "the get-ready screen showed for a while";
  EXPECT_FALSE(shownUnderAScreen);
  l.w.frames(1);
  EXPECT_TRUE(bubble.activeSelf()) << "up as soon as play can be seen";
  l.w.frames(30);
  EXPECT_TRUE(bubble.activeSelf()) << "it waits for an answer";

  l.w.press(eng::Key::Right);
  l.w.frames(2);
  EXPECT_FALSE(bubble.activeSelf());
  EXPECT_TRUE(GameObjectTutorial::FirstWithTag(l.m->liUITutoActive, "MoveTuto")->activeSelf())
      << "the arrow at the pad takes over";
  EXPECT_TRUE(l.p->walkActivated);
}

}  // namespace
