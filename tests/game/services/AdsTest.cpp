// The advertising facade over the house ad network, with scripted fill:
// what each kind of request shows, which action runs, the cadence, the
// rewarded wait and its fall-back, consent, and the load back-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/UiSystem.h"
#include "game/level/GameAssets.h"
#include "game/ui/UiKit.h"
#include "game/core/GameDefine.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneFaded.h"
#include "game/services/EventSink.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/HouseAds.h"
#include "tests/game/services/AdsWorld.h"
#include "tests/game/services/ServiceTestSupport.h"

namespace {

using MSDK::Ads::AdsManager;
using MSDK::Ads::HouseAdNetwork;
using Kind = HouseAdNetwork::Kind;
using Fill = HouseAdNetwork::Fill;
using MSDK::LevelDifficulty;

TEST(Ads, WithoutAnAdAnInterstitialRequestRunsNeitherAction) {
  AdsWorld w;
  // One scripted miss is enough: the load fails at about 0.5 s and its retry waits another second,
  // so the test, which ends about 1.1 s after the start, never sees a second load.
  w.network->Script(Kind::Interstitial, {Fill::NoFill});
  w.started();
  w.seconds(0.6f);
  EXPECT_FALSE(w.ads->IsInterstitialAdReady());
  w.interstitial();
  w.seconds(0.5f);
  EXPECT_FALSE(w.network->Showing());
  EXPECT_EQ(w.rewards + w.fails, 0);
}

TEST(Ads, AnInterstitialIsShownAtEveryCallWhileOneIsLoaded) {
  AdsWorld w;
  w.started();
  w.seconds(0.6f);  // the default latency is half a second
  ASSERT_TRUE(w.ads->IsInterstitialAdReady());
  // Drops what the start reported, so the search at the end finds only events of these two rounds.
  EventSink::ClearReported();
  for (int round = 0; round < 2; ++round) {
    w.interstitial();
    ASSERT_EQ(w.network->Showing(), Kind::Interstitial) << "round " << round;
    // 2.9 s is just short of the 3 s delay, so the Close that follows must do nothing. Another 0.2
    // s makes 3.1 s and the next Close works.
    w.seconds(2.9f);
    EXPECT_FALSE(w.network->CloseButtonVisible()) << "the close button waits 3 s";
    w.network->Close();
    EXPECT_TRUE(w.network->Showing());
    w.seconds(0.2f);
    ASSERT_TRUE(w.network->CloseButtonVisible());
    w.network->Close();
    // Still the count of the earlier rounds: Close itself must not run the action, which comes
    // with a later frame.
    EXPECT_EQ(w.rewards, round) << "the reward action runs after one frame";
    w.seconds(0.05f);
    EXPECT_EQ(w.rewards, round + 1);
    w.seconds(0.6f);  // the next one loads at once after a close
  }
  EXPECT_EQ(w.fails, 0);
  EXPECT_EQ(w.ads->interstitialsShown, 2);
  const auto& events = EventSink::Reported();
  EXPECT_NE(std::find(events.begin(), events.end(), "services show_inter_succeeded"), events.end());
}

TEST(Ads, TheCadenceLetsTheThirdRequestThroughOnlyWithALevelCounterAboveZero) {
  // The level counter is stored by the world's constructor, so each value needs a fresh world.
  for (const int lv : {0, 1}) {
    AdsWorld w(true, lv);
    w.started();
    w.seconds(0.6f);
    ASSERT_TRUE(w.ads->IsInterstitialAdReady());
    w.ads->SetNextAdsTime(1);  // 30 s ahead
    // No frame runs between the requests, so the clock stands still and only the number of
    // requests can let the third one through.
    for (int request = 1; request <= 3; ++request) {
      w.ads->RequestInterstitialAd(w.reward(), w.fail(), 1, LevelDifficulty::Normal, "");
      const bool shown = w.network->Showing().has_value();
      // With lv 0 all three are refused. With lv 1 the first two are refused and the third shows.
      EXPECT_EQ(shown, lv > 0 && request == 3) << "lv " << lv << ", request " << request;
    }
  }
}

TEST(Ads, ARewardedVideoClosedEarlyCallsOnlyTheFailureActionAndAWatchedOneTheRewardOnce) {
  AdsWorld w;
  w.started();
  w.seconds(0.6f);
  ASSERT_TRUE(w.ads->IsRewardedAdReady());
  w.rewarded();
  ASSERT_EQ(w.network->Showing(), Kind::Rewarded);
  w.seconds(5);
  w.network->Close();  // the skip button is there from the start
  w.seconds(0.1f);
  EXPECT_EQ(w.rewards, 0);
  EXPECT_EQ(w.fails, 1);

  // The video was used up by the first showing, so the next request has to wait for another load.
  w.seconds(0.6f);
  ASSERT_TRUE(w.ads->IsRewardedAdReady());
  w.rewarded();
  w.seconds(HouseAdNetwork::kRewardedLength + 0.1f);
  EXPECT_TRUE(w.network->RewardEarned());
  w.network->Close();
  w.seconds(0.1f);
  EXPECT_EQ(w.rewards, 1);
  // The counters add up over the whole test, so 1 here is the early close from before and the
  // watched video added no failure.
  EXPECT_EQ(w.fails, 1);
}

TEST(Ads, WithoutAVideoTheOverlayWaitsAtMostTheWaitTimeEvenPausedThenAnInterstitialGrantsTheReward) {
  AdsWorld w;
  // Only the first video load is scripted to fail. The interstitial is left to fill, because it is
  // the fall-back this test needs.
  w.network->Script(Kind::Rewarded, {Fill::LoadError});
  w.started();
  w.seconds(0.6f);
  ASSERT_TRUE(w.ads->IsInterstitialAdReady());
  ASSERT_FALSE(w.ads->IsRewardedAdReady());
  w.rc->HouseAdLatency = 60;  // the retry of the video is still loading when the wait ends
  // With the scale at 0 scaled time stands still, so the overlay can only end if its wait counts
  // real time.
  w.engine.setTimeScale(0);   // the in-level store pauses the game
  w.rewarded();
  EXPECT_TRUE(w.overlayShown());
  // 9.7 s and then 0.5 s more bracket the 10 s limit: the overlay is still up before it and gone
  // at 10.2 s.
  w.seconds(9.7f);
  EXPECT_TRUE(w.overlayShown());
  EXPECT_FALSE(w.network->Showing());
  w.seconds(0.5f);
  EXPECT_FALSE(w.overlayShown()) << "at most Ad_WaitMaxTime (10 s) of real time";
  ASSERT_EQ(w.network->Showing(), Kind::Interstitial);
  w.seconds(3.1f);
  w.network->Close();
  w.seconds(0.1f);
  // The interstitial stands in for the video, so closing it runs the reward action and not the
  // failure one.
  EXPECT_EQ(w.rewards, 1);
  EXPECT_EQ(w.fails, 0);
}

TEST(Ads, AFailedVideoLoadEndsTheWaitEarlyAndNothingIsCalledWithoutAnInterstitialEither) {
  AdsWorld w;
  // Two misses of each kind cover the test. Loads fail at about 0.5 s and 2 s, and the third try
  // starts at about 4 s and needs another 0.5 s, while the test ends at about 4.1 s.
  w.network->Script(Kind::Rewarded, {Fill::LoadError, Fill::LoadError});
  w.network->Script(Kind::Interstitial, {Fill::NoFill, Fill::NoFill});
  w.started();
  w.seconds(0.6f);
  w.rewarded();
  EXPECT_TRUE(w.overlayShown());
  w.seconds(2.5f);  // the retry 1 s after the first failure fails after 0.5 s
  EXPECT_FALSE(w.overlayShown());
  EXPECT_FALSE(w.network->Showing());
  w.seconds(1);
  EXPECT_EQ(w.rewards + w.fails, 0);
}

TEST(Ads, ASlowVideoIsShownAsSoonAsItArrivesDuringTheWait) {
  AdsWorld w;
  w.rc->HouseAdLatency = 4;  // slow fill
  w.started();
  // Asked for right after the start, with the first video still loading, so the request opens the
  // overlay instead of the ad.
  w.rewarded();
  EXPECT_TRUE(w.overlayShown());
  // 3.8 s and then 4.3 s bracket the 4 s latency, so the video is shown on arrival and not at the
  // end of the 10 s wait.
  w.seconds(3.8f);
  EXPECT_FALSE(w.network->Showing());
  w.seconds(0.5f);
  EXPECT_FALSE(w.overlayShown());
  EXPECT_EQ(w.network->Showing(), Kind::Rewarded);
}

TEST(Ads, NoAdIsShownBeforeTheConsentQuestionIsAnswered) {
  // Without a stored answer the services do not initialise, so started() must not be used here: it
  // would wait for that and then fail.
  AdsWorld w(false);
  w.seconds(2);
  EXPECT_FALSE(w.ads->IsInitialized());
  w.interstitial();
  w.rewarded();
  // Longer than the 10 s rewarded wait, so a late fall-back to an interstitial would be caught as
  // well.
  w.seconds(11);
  EXPECT_FALSE(w.network->Showing());
  EXPECT_EQ(w.network->Stats(Kind::Interstitial).loads, 0);
  EXPECT_EQ(w.network->Stats(Kind::Rewarded).loads, 0);
  EXPECT_EQ(w.rewards + w.fails, 0);
}

TEST(Ads, TheBannerShowsAtTheBottomOnceLoadedAndHides) {
  AdsWorld w;
  w.ads->ShowBanner();  // before the start: nothing
  w.started();
  w.ads->ShowBanner();
  // Asking for the banner only starts its load, so it cannot be visible in the same call. Hiding
  // needs no frame.
  EXPECT_FALSE(w.network->BannerVisible());
  w.seconds(0.6f);
  EXPECT_TRUE(w.network->BannerVisible());
  w.ads->HideBanner();
  EXPECT_FALSE(w.network->BannerVisible());
}

// A full-screen ad is the top screen for keys and pads as well as for
// touches: nothing reaches the screen it covers, the focus goes to its
// close button once that shows, and Enter or back closes it.
TEST(Ads, KeysAndPadsActOnTheFullScreenAdNotOnTheScreenItCovers) {
  for (const eng::Key closer : {eng::Key::Enter, eng::Key::Back}) {
    SCOPED_TRACE(closer == eng::Key::Enter ? "Enter" : "Back");
    AdsWorld w;
    // Counts both the click on Ok and the back action of the covered screen, so a single zero
    // shows that neither key got through.
    int underneath = 0;
    UiKit kit(w.engine, GameAssets::Get());
    eng::GameObject& screen = w.engine.createObject("Screen");
    screen.addComponent<eng::Canvas>().referenceResolution = {1216, 704};
    eng::GameObject& ok = kit.button("Ok", screen, {0, 0}, {300, 100}, UiKit::ButtonColour::Green, "Ok",
                                     [&underneath] { ++underneath; });
    auto& scope = screen.addComponent<eng::FocusScope>();
    scope.firstSelected = *ok.getComponent<eng::Button>();
    scope.onBack = [&underneath] { ++underneath; };
    const auto tap = [&w](eng::Key k) {
      // The press is made from the hook so that it belongs to the frame being run, and the release
      // follows in a frame of its own. The empty hook at the end keeps later frames from repeating
      // the release.
      w.runner.setBeforeFrame([&w, k](std::int64_t) { w.engine.input().press(k, eng::InputDevice::Gamepad); });
      w.runner.run(1);
      w.runner.setBeforeFrame([&w, k](std::int64_t) { w.engine.input().release(k, eng::InputDevice::Gamepad); });
      w.runner.run(1);
      w.runner.setBeforeFrame([](std::int64_t) {});
    };
    const auto focused = [&w]() -> std::string {
      eng::Button* b = w.engine.system<eng::UiSystem>().focus().focused();
      return b ? b->gameObject().name() : "<none>";
    };
    w.started();
    w.seconds(0.6f);
    w.runner.run(1);
    ASSERT_EQ(focused(), "Ok");
    w.interstitial();
    ASSERT_EQ(w.network->Showing(), Kind::Interstitial);
    w.runner.run(1);
    // Both keys are tried before the close button shows: they must neither close the ad nor fall
    // through to the screen below.
    tap(eng::Key::Enter);
    tap(eng::Key::Back);
    EXPECT_EQ(underneath, 0) << "the covered screen took a press";
    EXPECT_EQ(focused(), "<none>") << "the close button waits 3 s";
    EXPECT_TRUE(w.network->Showing());
    w.seconds(3.1f);
    EXPECT_EQ(focused(), "Close");
    tap(closer);
    EXPECT_FALSE(w.network->Showing());
    EXPECT_EQ(underneath, 0);
    // The focus returns to the covered screen in the frames after the close, not within it.
    w.runner.run(2);
    EXPECT_EQ(focused(), "Ok") << "the covered screen has the keys again";
  }
}

// A full-screen ad holds play while it shows and gives the clock back
// when it closes, unless a scene that loaded under it set its own: leaving
// a paused level for the menu asks for an ad, and the menu must not be
// left standing still once it closes.
TEST(Ads, AFullScreenAdHoldsTheClockAndGivesBackTheOneInForceWhenItCloses) {
  struct Case {
    const char* what;
    float before;      // time scale when the ad opens
    float setUnderAd;  // set while the ad shows; negative: nothing sets it
    float after;
  };
  // The pause screen expects 0 again, which rules out simply setting the clock to 1 on close. In
  // the last case the scene's 1 must win over the 0 saved when the ad opened.
  for (const Case& c : {Case{"plain play", 1, -1, 1}, Case{"the pause screen", 0, -1, 0},
                        Case{"a scene loaded under the ad", 0, 1, 1}}) {
    SCOPED_TRACE(c.what);
    AdsWorld w;
    w.started();
    w.seconds(0.6f);
    w.engine.setTimeScale(c.before);
    w.interstitial();
    ASSERT_EQ(w.network->Showing(), Kind::Interstitial);
    EXPECT_EQ(w.engine.time().timeScale, 0);
    // Zero is a valid time scale, so a negative number marks the cases where nothing is set.
    if (c.setUnderAd >= 0) w.engine.setTimeScale(c.setUnderAd);
    w.seconds(3.1f);
    w.network->Close();
    ASSERT_FALSE(w.network->Showing());
    // Read with no frame run after Close, so the clock must be given back within that call.
    EXPECT_EQ(w.engine.time().timeScale, c.after);
  }
}

struct BackOffCase {
  const char* name;
  Fill failure;
};

class LoadBackOff : public ::testing::TestWithParam<BackOffCase> {};

TEST_P(LoadBackOff, RetriesAfterOneSecondDoublingToAMinute) {
  AdsWorld w;
  // With no latency a failure follows its load at once, and the time between two loads is the
  // back-off alone.
  w.rc->HouseAdLatency = 0;
  const Fill f = GetParam().failure;
  // Nine failures give nine waits between ten loads, and the tenth load is left to fill.
  w.network->Script(Kind::Interstitial, {f, f, f, f, f, f, f, f, f});
  w.started();
  std::vector<double> loadTimes;
  int seen = 0;
  // Steps of 0.01 s keep the error of the measured times well inside the 0.05 s tolerance.
  eng::HeadlessRunner fine(w.engine, 0.01f);
  // The expected waits add up to 243 s, and 26000 steps of 0.01 s allow 260 s. The limit keeps a
  // stalled back-off from looping for ever.
  for (int i = 0; i < 26000 && loadTimes.size() < 10; ++i) {
    fine.run(1);
    if (w.network->Stats(Kind::Interstitial).loads != seen) {
      seen = w.network->Stats(Kind::Interstitial).loads;
      loadTimes.push_back(w.engine.time().realtimeSinceStartup);
    }
  }
  ASSERT_EQ(loadTimes.size(), 10u);
  fine.run(2);
  // Each wait doubles the one before, but 32 s is followed by 60 s and not 64 s, and it stays
  // there.
  const double expected[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
  for (std::size_t i = 0; i + 1 < loadTimes.size(); ++i)
    EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], expected[i], 0.05) << "retry " << i + 1;
  EXPECT_TRUE(w.ads->IsInterstitialAdReady()) << "the tenth load fills";
}

INSTANTIATE_TEST_SUITE_P(Table, LoadBackOff,
                         ::testing::Values(BackOffCase{"NoFill", Fill::NoFill}, BackOffCase{"LoadError", Fill::LoadError}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(Ads, AFillRateOfZeroFromTheConfigurationMeansNoAds) {
  AdsWorld w;
  w.rc->HouseAdFillRate = 0;
  w.started();
  w.seconds(20);
  EXPECT_FALSE(w.ads->IsInterstitialAdReady());
  EXPECT_FALSE(w.ads->IsRewardedAdReady());
  // More than one failure shows that loads are still retried at a fill rate of zero, rather than
  // given up after the first.
  EXPECT_GT(w.network->Stats(Kind::Interstitial).failures, 1);
}

TEST(LevelManager, CountsDownOnlyWhileAnInterstitialIsLoadedAndTheSwitchIsOn) {
  AdsWorld w;
  w.started();
  LevelManager* lm = LevelManager::Instance();
  w.seconds(0.1f);
  EXPECT_FLOAT_EQ(lm->timeShowInter, 30) << "no interstitial loaded yet";
  // The interstitial finishes loading during the next second, so from then on only this switch
  // holds the countdown at 30.
  w.rc->ShowInterStartLevel = 0;
  w.seconds(1);
  EXPECT_FLOAT_EQ(lm->timeShowInter, 30);
  w.rc->ShowInterStartLevel = 1;
  // 24.9 s leaves 5.1 s on the countdown, just before the announcement. The next 0.2 s leaves 4.9
  // s, and 5.1 s more runs it out and shows the ad.
  w.seconds(24.9f);
  EXPECT_FALSE(lm->isInter);
  w.seconds(0.2f);
  EXPECT_TRUE(lm->isInter) << "announced at 5 s left";
  w.seconds(5.1f);
  ASSERT_EQ(w.network->Showing(), Kind::Interstitial);
  w.seconds(3.1f);
  w.network->Close();
  w.seconds(0.1f);
  EXPECT_FALSE(lm->isInter);
  // Exact although 0.1 s has passed since the close: the next interstitial is still loading, so
  // the refilled countdown has not begun to move.
  EXPECT_FLOAT_EQ(lm->timeShowInter, 30);
}

}  // namespace
