// Every pause request, from every source, under every screen of a level:
// real screens, a real player, the requests made as the game makes them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "game/ui/GameMenusController.h"
#include "game/ui/GameScreens.h"
#include "tests/game/ui/LevelWithScreens.h"

namespace {

using Level = test::LevelWithScreens;

// Crosses level screens with pause sources and checks that the controller ends up where
// PauseGate::Answer says. Each table row pairs a screen with a function that drives a new level
// into it. One test makes the requests on live levels and takes its expectation from Answer;
// another checks Answer against a rule written out by hand, so an error in the rule cannot pass as
// its own expectation. The remaining tests follow chains of requests whose harm would show only
// later, such as a hint losing its freeze.
struct ScreenCase {
  PlayScreen screen;
  std::function<void(Level&)> reach;
};

// Intro needs no steps because a new level begins there. The Store row pauses first, which is why
// leaving that store leads to the pause screen and not to play.
const ScreenCase kScreens[] = {
    {PlayScreen::Intro, [](Level&) {}},
    {PlayScreen::Playing, [](Level& l) { l.playing(); }},
    {PlayScreen::HintFreeze, [](Level& l) { l.hint(); }},
    {PlayScreen::Dying, [](Level& l) { l.dying(); }},
    {PlayScreen::Finishing, [](Level& l) { l.playing(); l.p->levelFinished = true; }},
    {PlayScreen::Paused, [](Level& l) { l.playing(); l.m->PauseGame(); l.w.frames(1); }},
    {PlayScreen::Store, [](Level& l) { l.playing(); l.m->PauseGame(); l.m->ShowStoreGUI(); l.w.frames(1); }},
    {PlayScreen::EndScreen, [](Level& l) { l.dying(); l.m->GameOverShow(); }},
};

TEST(PauseGate, EverySourceUnderEveryScreen) {
  for (const ScreenCase& c : kScreens) {
    for (PauseSource source : {PauseSource::Button, PauseSource::Key, PauseSource::FocusLoss}) {
      const std::string row = std::string(PauseGate::Name(source)) + " under " + std::string(PauseGate::Name(c.screen));
      // A new level for each pair, so a pause left by one request cannot change the start of the
      // next.
      Level l;
      c.reach(l);
      // Stops here if the row missed its screen; the request would otherwise be judged against the
      // wrong answer.
      ASSERT_EQ(l.m->CurrentScreen(), c.screen) << row;
      // Both values are read before the request, because an ignored request is proved by their
      // staying the same.
      const float scaleBefore = l.w.engine.time().timeScale;
      const bool hudBefore = l.shown(l.m->MainGUI);
      const PauseAnswer want = PauseGate::Answer(source, c.screen);
      l.request(source);
      switch (want) {
        case PauseAnswer::Pause:
          EXPECT_TRUE(l.shown(l.m->PauseGUI)) << row;
          EXPECT_EQ(l.w.engine.time().timeScale, 0) << row;
          EXPECT_FALSE(l.shown(l.m->MainGUI)) << row;
          break;
        case PauseAnswer::Resume:
          if (c.screen == PlayScreen::Store) {
            // This store was opened from the pause screen: leaving it goes back there.
            EXPECT_EQ(l.m->CurrentScreen(), PlayScreen::Paused) << row;
            EXPECT_EQ(l.w.engine.time().timeScale, 0) << row;
            // Leaves the switch early: the checks below expect play at scale 1, while this level
            // is still paused at 0.
            break;
          }
          EXPECT_FALSE(l.shown(l.m->PauseGUI) || l.shown(l.m->StoreGUI)) << row;
          EXPECT_EQ(l.w.engine.time().timeScale, 1) << row;
          EXPECT_TRUE(l.shown(l.m->MainGUI)) << row;
          break;
        case PauseAnswer::Ignore:
          EXPECT_EQ(l.m->CurrentScreen(), c.screen) << row;
          EXPECT_EQ(l.w.engine.time().timeScale, scaleBefore) << row;
          EXPECT_EQ(l.shown(l.m->MainGUI), hudBefore) << row;
          // An ignored request under Paused rightly leaves the pause screen up, so the check for a
          // hidden one covers neither it nor the store opened over it.
          if (c.screen != PlayScreen::Paused && c.screen != PlayScreen::Store) {
            EXPECT_FALSE(l.shown(l.m->PauseGUI)) << row;
          }
          break;
      }
    }
  }
}

TEST(PauseGate, TheRuleItself) {
  // Plain play pauses from every source; Escape alone leaves a pause; nothing else moves.
  for (const ScreenCase& c : kScreens)
    for (PauseSource source : {PauseSource::Button, PauseSource::Key, PauseSource::FocusLoss}) {
      // Starts from Ignore and lets the two conditions override it: Key under Store ends as
      // Resume, while Button under Store stays Ignore.
      PauseAnswer want = PauseAnswer::Ignore;
      if (c.screen == PlayScreen::Playing) want = PauseAnswer::Pause;
      if ((c.screen == PlayScreen::Paused || c.screen == PlayScreen::Store) && source == PauseSource::Key)
        want = PauseAnswer::Resume;
      EXPECT_EQ(PauseGate::Answer(source, c.screen), want)
          << PauseGate::Name(source) << " under " << PauseGate::Name(c.screen);
    }
}

TEST(PauseGate, FocusLostDuringTheIntroLeavesNoPauseAndTheTimerStartsWithPlay) {
  Level l;
  // Asked for before play begins: the request must be dropped, not kept and carried out once the
  // intro ends.
  l.m->RequestPause(PauseSource::FocusLoss);
  l.playing();
  EXPECT_FALSE(l.shown(l.m->PauseGUI));
  EXPECT_EQ(l.w.engine.time().timeScale, 1);
  // The level time counts down, so a smaller value after 120 frames shows that the clock runs.
  const int before = l.p->time;
  l.w.frames(120);
  EXPECT_LT(l.p->time, before) << "the level runs, and nothing covers it";
}

TEST(PauseGate, FocusLostUnderAHintThenResumeKeepsTheHintAndSpaceStillAnswersIt) {
  Level l;
  l.hint();
  ASSERT_TRUE(l.p->tutorialFreeze);
  l.m->RequestPause(PauseSource::FocusLoss);
  l.m->ResumeGame();  // as the pause screen's button would, had it opened
  // The zero here belongs to the hint's freeze, so ResumeGame must not lift it; the Space below is
  // what sets the scale back to 1.
  EXPECT_EQ(l.w.engine.time().timeScale, 0);
  EXPECT_TRUE(l.p->tutorialFreeze);
  l.w.tap(eng::Key::Space);
  EXPECT_EQ(l.w.engine.time().timeScale, 1);
  EXPECT_FALSE(l.p->tutorialFreeze);
}

TEST(PauseGate, EscapeTwiceDuringTheDeathBringsNeitherTheHudNorPlayBack) {
  Level l;
  l.dying();
  // Two presses, since a toggle would pause on the first and bring the HUD back on the second;
  // both are checked after each.
  for (int i = 0; i < 2; ++i) {
    l.request(PauseSource::Key);
    EXPECT_FALSE(l.shown(l.m->MainGUI));
    EXPECT_FALSE(l.shown(l.m->PauseGUI));
  }
  l.w.runner.runUntil([&] { return l.shown(l.m->GameoverGUI); }, 400);
  EXPECT_TRUE(l.shown(l.m->GameoverGUI)) << "the death ends as it always does";
}

TEST(PauseGate, FocusLostOnGameOverThenEscapeKeepsTheGameStoppedBehindIt) {
  Level l;
  l.dying();
  l.m->GameOverShow();
  l.m->RequestPause(PauseSource::FocusLoss);
  // Escape and a direct ResumeGame both try to restart time after the ignored focus loss, and the
  // end screen has to withstand the whole chain.
  l.request(PauseSource::Key);
  l.m->ResumeGame();
  EXPECT_EQ(l.w.engine.time().timeScale, 0);
  EXPECT_TRUE(l.shown(l.m->GameoverGUI));
  EXPECT_FALSE(l.shown(l.m->PauseGUI));
}

}  // namespace
