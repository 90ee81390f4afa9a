// The global configuration across starts: the first-open credit, the
// consent dialog until it is answered, the reminders once per
// installation and their delivery when due, and the services' coin balance.
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "game/core/GameDefine.h"
#include "game/services/GlobalConfig.h"
#include "tests/game/services/ServiceTestSupport.h"

namespace {

// Plays successive launches of the game against one settings store and a clock moved by hand. A
// Start builds a fresh engine, wires a dialog object and a notifier that records instead of
// displaying, and runs one frame. The Shown record and the clock belong to the test and are held
// by reference, so they must outlive the Start that uses them. Between launches the store is
// reopened, so consent, coins and pending reminders carry over through what was written to it.
struct Shown {
  std::vector<std::string> titles;
};

class FakeNotifier : public MSDK::DesktopNotifier {
 public:
  explicit FakeNotifier(Shown& shown) : shown_(shown) {}
  bool Show(const std::string& title, const std::string& text, const std::string&) override {
    shown_.titles.push_back(title + ": " + text);
    return true;
  }

 private:
  Shown& shown_;
};

// One start of the game: the configuration with its consent dialog.
struct Start {
  eng::Engine engine;
  eng::HeadlessRunner runner{engine};
  GlobalConfig* config = nullptr;
  eng::GameObject* dialog = nullptr;

  // All wiring is finished before the single frame at the end, so the configuration's first frame
  // already works with this dialog and this notifier. The clock is captured by reference: changing
  // the test's variable moves time even for a start that is already running.
  Start(Shown& shown, double& clock) {
    eng::GameObject& o = engine.createObject("GlobalConfig");
    config = &o.addComponent<GlobalConfig>();
    dialog = &engine.createObject("RequestDataUI");
    dialog->setActive(false);
    config->requestDataUI = *dialog;
    config->notifications = std::make_unique<MSDK::DesktopNotifications>(std::make_unique<FakeNotifier>(shown),
                                                                          [&clock] { return clock; });
    runner.run(1);
  }
};

constexpr double kDay = 86400;

TEST(GlobalConfig, TheFirstStartCreditsCoinsSchedulesFourRemindersAndAsksForConsent) {
  TestStore store;
  Shown shown;
  double clock = 1000;
  Start s(shown, clock);
  EXPECT_EQ(Prefs::GetInt(GameDefine::is_first_opened), 1);
  EXPECT_FLOAT_EQ(GlobalConfig::GetCoin(), 500);
  EXPECT_EQ(s.config->notifications->Pending(), 4u);
  EXPECT_EQ(Prefs::GetInt(GameDefine::is_set_up_notification), 1);
  EXPECT_TRUE(s.dialog->activeSelf());
  EXPECT_FALSE(s.config->isCacheIrcConsent);
  EXPECT_TRUE(shown.titles.empty());
}

TEST(GlobalConfig, ALaterStartAfterAnAnswerReadsTheSwitchesOnly) {
  TestStore store;
  Shown shown;
  double clock = 1000;
  {
    Start first(shown, clock);
    // The dialog here is a bare object with no consent component on it, so the test makes the
    // calls for showing and answering itself.
    GlobalConfig::ConsentDialogShown();
    GlobalConfig::AnswerConsent(false);
    EXPECT_TRUE(first.config->isCacheIrcConsent);
  }
  store.reopen();
  // One hour is less than the one day of the earliest reminder, so all four must still be pending.
  clock += 3600;
  Start second(shown, clock);
  EXPECT_FLOAT_EQ(GlobalConfig::GetCoin(), 500) << "no second credit";
  EXPECT_EQ(second.config->notifications->Pending(), 4u) << "neither cancelled nor renewed";
  EXPECT_FALSE(second.dialog->activeSelf());
  EXPECT_TRUE(second.config->isCacheIrcConsent);
  EXPECT_STREQ(GlobalConfig::ConsentState(), "No");
  EXPECT_FALSE(GlobalConfig::ConsentGiven());
}

TEST(GlobalConfig, AnUnansweredDialogIsShownAgainAtTheNextStart) {
  TestStore store;
  Shown shown;
  double clock = 1000;
  {
    Start first(shown, clock);
    ASSERT_TRUE(first.dialog->activeSelf());
    GlobalConfig::ConsentDialogShown();  // opened, then the app ended
  }
  store.reopen();
  Start second(shown, clock);
  EXPECT_TRUE(second.dialog->activeSelf());
  EXPECT_FALSE(GlobalConfig::ConsentAnswered());
  GlobalConfig::AnswerConsent(true);
  EXPECT_TRUE(GlobalConfig::ConsentAnswered());
  EXPECT_STREQ(GlobalConfig::ConsentState(), "Yes");
}

TEST(GlobalConfig, DueRemindersAreShownOnceAtTheNextStartOrWhileRunning) {
  TestStore store;
  Shown shown;
  // The scope ends the first engine before the store is closed and opened again.
  double clock = 1000;
  { Start first(shown, clock); }
  store.reopen();
  clock += 3 * kDay + 1;  // the 1-day and 3-day reminders are due
  {
    Start second(shown, clock);
    EXPECT_EQ(shown.titles.size(), 2u);
    EXPECT_EQ(shown.titles[0], "Wobbleton Adventure!: Come get your free coins");
    // Now six days and one second after the first start. The runner does not move this clock; it
    // runs frames past one check interval, so the periodic check, not a new start, has to deliver
    // the reminder.
    clock += 3 * kDay;
    second.runner.runSeconds(GlobalConfig::kReminderCheckInterval + 1);
    EXPECT_EQ(shown.titles.size(), 3u) << "the 6-day one while the game runs";
    EXPECT_EQ(second.config->notifications->Pending(), 1u);
  }
  store.reopen();
  // The clock has not moved since the last delivery, so a reminder still stored as pending after
  // being shown would raise the count above three.
  Start third(shown, clock);
  EXPECT_EQ(shown.titles.size(), 3u) << "nothing shown twice";
}

TEST(GlobalConfig, TheCoinBalanceNeverGoesBelowZeroAndIsWhole) {
  TestStore store;
  // 300 - 1000 would be -700 and is held at 0. Adding 2.7 then gives 2, which tells cutting off
  // the fraction from rounding, as rounding would give 3.
  Prefs::SetFloat(GameDefine::coin, 300);
  GlobalConfig::UpdateCoin(-1000);
  EXPECT_FLOAT_EQ(GlobalConfig::GetCoin(), 0);
  GlobalConfig::UpdateCoin(2.7f);
  EXPECT_FLOAT_EQ(GlobalConfig::GetCoin(), 2);
}

}  // namespace
