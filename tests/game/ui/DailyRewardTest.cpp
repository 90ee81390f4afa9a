// The daily gift: its calendar on a clock the test sets, and the menu's buttons.
#include "engine/ui/Text.h"
#include "game/ui/DailyReward.h"
#include "game/ui/DailyRewardView.h"
#include "tests/game/ui/MenuWorld.h"

namespace {

using Daily = MenuWorld;
constexpr std::int64_t kDay = DailyReward::kSecondsPerDay;

// A calendar on its own object with a clock at `now`.
struct Calendar {
  // The clock captures this and reads now through it, so a Calendar must stay where it was built;
  // a copy would still follow the first one's time.
  explicit Calendar(eng::Engine& e) : reward(e.createObject("Daily").addComponent<DailyReward>()) {
    reward.clock = [this] { return now; };
  }
  // A whole number of days plus ten hours, so midnights fall on multiples of kDay and the next is
  // 14 hours away.
  std::int64_t now = 20000 * kDay + 10 * 3600;  // 10:00 on some day
  DailyReward& reward;
};

// Nine claims against seven prizes: the eighth day pays 50 again and the ninth 75.
TEST_F(Daily, ConsecutiveDaysWalkTheWeekAndStartOver) {
  Calendar c(*engine);
  const int expected[] = {50, 75, 100, 150, 200, 300, 500, 50, 75};
  for (int day = 0; day < 9; ++day) {
    SCOPED_TRACE(day);
    EXPECT_TRUE(c.reward.CanClaim());
    EXPECT_EQ(c.reward.Claim(), expected[day]);
    EXPECT_FALSE(c.reward.CanClaim());
    EXPECT_EQ(c.reward.Claim(), 0);  // once per calendar day
    c.now += kDay;
  }
  // Nothing was collected on the way, so the prizes add up: 1375 for the week and 125 for the two
  // days after it, 1500 in all.
  EXPECT_EQ(c.reward.PendingCoins(), 50 + 75 + 100 + 150 + 200 + 300 + 500 + 50 + 75);
}

TEST_F(Daily, AMissedDayStartsTheCalendarAgain) {
  Calendar c(*engine);
  c.reward.Claim();
  c.now += kDay;
  c.reward.Claim();
  EXPECT_EQ(c.reward.ClaimedDays(), 2);
  c.now += 2 * kDay;  // the third day passed without a claim
  // The streak is already gone when it is read, before any new claim is made.
  EXPECT_EQ(c.reward.ClaimedDays(), 0);
  EXPECT_EQ(c.reward.DayIndex(), 0);
  EXPECT_EQ(c.reward.Claim(), 50);
}

TEST_F(Daily, AClockSetBackNeverPaysTwice) {
  Calendar c(*engine);
  c.reward.Claim();
  c.now += kDay;
  EXPECT_EQ(c.reward.Claim(), 75);
  const std::int64_t claimedAt = c.now;
  // The claims were on days 0 and 1, so the clock now stands on day -2, earlier than both. A check
  // for a merely different day would pay here.
  c.now -= 3 * kDay;  // set back before both claims
  EXPECT_FALSE(c.reward.CanClaim());
  EXPECT_EQ(c.reward.Claim(), 0);
  c.now = claimedAt + 3600;
  EXPECT_EQ(c.reward.Claim(), 0);
  c.now = claimedAt + kDay;  // the next calendar day: the streak goes on
  // Third prize of the week: the time spent in the past neither broke the streak nor advanced it.
  EXPECT_EQ(c.reward.Claim(), 100);
}

TEST_F(Daily, TheTimerCountsToTheNextMidnight) {
  Calendar c(*engine);
  EXPECT_EQ(c.reward.SecondsToNextClaim(), 0);
  c.reward.Claim();  // at 10:00
  EXPECT_EQ(c.reward.SecondsToNextClaim(), 14 * 3600);
  EXPECT_EQ(DailyReward::FormatTimer(c.reward.SecondsToNextClaim()), "14:00:00");
  // Leaves 61 s of the 14 hours, one minute and one second, so all three parts of the format are
  // checked with leading zeros.
  c.now += 14 * 3600 - 61;
  EXPECT_EQ(DailyReward::FormatTimer(c.reward.SecondsToNextClaim()), "00:01:01");
  c.now += 61;
  EXPECT_TRUE(c.reward.CanClaim());
}

TEST_F(Daily, AClaimedPrizeWaitsInTheStoreUntilCollected) {
  {
    Calendar c(*engine);
    c.reward.Claim();
  }
  // Closes the store and opens it again, so the second calendar can know of the prize only from
  // what was saved.
  store.reset();
  openStore();
  Calendar later(*engine);
  EXPECT_EQ(later.reward.PendingCoins(), 50);
  EXPECT_TRUE(later.reward.IsReadyToShow());
  // Taking returns the amount and clears it in one step, so the same prize cannot be collected
  // twice.
  EXPECT_EQ(later.reward.TakePending(), 50);
  EXPECT_EQ(later.reward.PendingCoins(), 0);
  EXPECT_FALSE(later.reward.IsReadyToShow());
}

TEST_F(Daily, ClaimAndCollectAddThePrizeAndCloseTheScreen) {
  Prefs::SetInt(StaticStrings::PrefsCoins, 5);
  StartGame& m = openMenu();
  // Opening the menu brings the gift up without a call, since a prize can be claimed.
  ASSERT_TRUE(shown(m.DailyRewardGUI));
  auto* view = m.DailyRewardGUI->getComponent<DailyRewardView>();
  EXPECT_TRUE(view->claimButton->activeSelf());
  const int before = ads->interstitials;
  m.DailyClaim();
  EXPECT_EQ(ads->interstitials, before + 1);
  EXPECT_FALSE(view->claimButton->activeSelf());
  EXPECT_TRUE(view->timerText->activeSelf());
  EXPECT_TRUE(shown(view->rewardPanel));
  EXPECT_EQ(view->rewardText->getComponent<eng::Text>()->text, "You got\n50 coins!");
  m.DailyCollect();
  frames(1);
  // The prize reaches the balance with the collecting, 5 + 50 = 55; claiming alone leaves it
  // pending.
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 55);
  EXPECT_FALSE(shown(m.DailyRewardGUI));
  // Opened again the same day it shows the time left.
  m.ShowDailyReward();
  frames(1);
  EXPECT_FALSE(view->claimButton->activeSelf());
  EXPECT_TRUE(view->dayTiles[0]->find("Claimed")->activeSelf());
}

TEST_F(Daily, DoublingPaysTwiceAtOnceOrAfterTheVideo) {
  for (const int isAds : {0, 1}) {
    SCOPED_TRACE(isAds);
    Prefs::SetInt(StaticStrings::PrefsCoins, 0);
    Prefs::SetInt(DailyReward::kPendingKey, 0);
    // With the last claim so far back the streak is broken, so both rounds start at the first
    // prize of 50 and end at 100.
    Prefs::SetInt(DailyReward::kLastDayKey, 0);  // last claimed long ago
    setIsAds(isAds);
    StartGame& m = openMenu();
    m.ShowDailyReward();
    frames(1);
    auto* view = m.DailyRewardGUI->getComponent<DailyRewardView>();
    m.DailyClaim();
    m.DailyDouble();
    // With ads on, doubling waits for the video: until it has finished nothing is credited and the
    // panel stays open. With ads off the double is paid without one.
    if (isAds == 1) {
      frames(1);
      EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 0);
      EXPECT_TRUE(shown(view->rewardPanel));
      ads->finishVideo(true);
    }
    frames(1);
    EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins), 100);
    EXPECT_FALSE(view->rewardPanel->activeSelf());
  }
}

}  // namespace
