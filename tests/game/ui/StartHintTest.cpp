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

// A player who presses a key (or taps) during the get-ready screen already
// knows how to walk: the bubble never comes up, the arrow at the pad does
// once the screen has gone, and the held key walks.
TEST(StartHint, APressDuringTheGetReadyScreenAnswersTheWalkHintBeforeItShows) {
  test::LevelWithScreens l(1);
  eng::GameObject& bubble = *l.m->MoveTuto;
  eng::GameObject& arrow = *GameObjectTutorial::FirstWithTag(l.m->liUITutoActive, "MoveTuto");
  l.w.runner.runUntil([&] { return l.m->GetReadyGUI->activeSelf() && !l.m->LoadingGUI->activeSelf(); }, 120);
  ASSERT_TRUE(l.m->GetReadyGUI->activeSelf());
  l.w.press(eng::Key::Right);
  l.w.frames(2);
  EXPECT_FALSE(arrow.activeSelf()) << "nothing comes up behind the get-ready screen";
  bool bubbleShown = false;
  l.w.runner.runUntil(
      [&] {
        bubbleShown |= bubble.activeSelf();
        return !l.m->GetReadyGUI->activeSelf();
      },
      240);
  l.w.frames(30);
  bubbleShown |= bubble.activeSelf();
  EXPECT_FALSE(bubbleShown);
  EXPECT_TRUE(arrow.activeSelf());
  EXPECT_TRUE(l.p->walkActivated) << "the key is still held";
}

}  // namespace
