// A frozen hint bubble takes the keys and the pad like every other screen:
// its own focus scope answers Enter and Space (the pad's A), only while it
// shows; a tap or a click still closes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/GameObjectTutorial.h"
#include "tests/game/ui/LevelWithScreens.h"

namespace {

using test::LevelWithScreens;

eng::GameObject* jumpHint(LevelWithScreens& l) { return GameObjectTutorial::FirstWithTag(l.m->liTutorial, "JumpTuto"); }

struct Answer {
  const char* name;
  eng::Key key;      // pressed to answer, unless by pointer
  bool byPointer;
};
class HintAnswer : public testing::TestWithParam<Answer> {};

TEST_P(HintAnswer, ClosesTheFrozenHintAndAHeldDirectionWalksOn) {
  LevelWithScreens l;
  l.hint();
  ASSERT_TRUE(l.p->tutorialFreeze);
  ASSERT_TRUE(jumpHint(l)->activeSelf());
  l.w.frames(1);  // the bubble's screen takes keys from the frame after it came up
  EXPECT_EQ(l.w.engine.system<eng::UiSystem>().focus().scope(), jumpHint(l)->getComponent<eng::FocusScope>())
      << "the bubble is the screen the keys reach";

  l.w.press(eng::Key::Right);
  l.w.frames(1);
  EXPECT_TRUE(l.p->tutorialFreeze) << "a direction does not answer the hint";
  bool touch = true;  // a finger or a click, at the start of the next frame
  if (GetParam().byPointer) {
    l.w.runner.setBeforeFrame([&](std::int64_t) {
      if (touch) l.w.engine.input().pointer({eng::PointerEvent::Type::Down, 0, {10, 10}});
      touch = false;
    });
    l.w.frames(1);
  } else {
    l.w.tap(GetParam().key);
    l.w.release(GetParam().key);
  }
  EXPECT_FALSE(l.p->tutorialFreeze);
  EXPECT_EQ(l.w.engine.time().timeScale, 1);
  EXPECT_FALSE(jumpHint(l)->activeSelf());
  l.w.frames(2);
  EXPECT_TRUE(l.p->walkActivated) << "Right is still held";
  EXPECT_FALSE(l.p->isFlipped());
  EXPECT_EQ(l.p->GetYVelocity(), 0) << "the answer does not jump too";
}
INSTANTIATE_TEST_SUITE_P(Table, HintAnswer,
                         testing::Values(Answer{"Enter", eng::Key::Enter, false},
                                         Answer{"SpaceOrPadA", eng::Key::Space, false},
                                         Answer{"Pointer", eng::Key::Enter, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// Keys that are not the bubble's do not answer it, and once it is gone the
// keys are the player's again.
TEST(HintFocus, OnlyItsOwnKeysWhileItShows) {
  LevelWithScreens l;
  l.hint();
  l.w.frames(1);
  for (eng::Key k : {eng::Key::Z, eng::Key::X, eng::Key::Up, eng::Key::Down}) {
    l.w.tap(k);
    l.w.release(k);
    EXPECT_TRUE(l.p->tutorialFreeze) << eng::keyName(k);
  }
  l.w.tap(eng::Key::Enter);
  l.w.release(eng::Key::Enter);
  ASSERT_FALSE(l.p->tutorialFreeze);
  l.w.frames(5);
  EXPECT_EQ(l.w.engine.system<eng::UiSystem>().focus().scope(), nullptr) << "no screen holds the keys in play";
  l.w.tap(eng::Key::Space);
  EXPECT_GT(l.p->GetYVelocity(), 0) << "Space jumps again";
}

}  // namespace
