// The advertising facade: what screens' requests do with and without an ad.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "game/services/EventSink.h"
#include "game/services/ads/AdsManager.h"

namespace {

using MSDK::Ads::AdsManager;

struct ScriptedAds : MSDK::Ads::AdAdapter {
  bool loaded = true;
  bool failShow = false;
  int shown = 0;
  bool isInterstitialLoaded() const override { return loaded; }
  bool isRewardedLoaded() const override { return loaded; }
  void showInterstitial(std::function<void()> closed, std::function<void()> failed) override {
    ++shown;
    failShow ? failed() : closed();
  }
  void showRewarded(std::function<void(bool)> finished) override {
    ++shown;
    finished(!failShow);
  }
};

TEST(Ads, WithoutAnAdAnInterstitialRequestRunsNeitherAction) {
  eng::Engine engine;
  int rewards = 0, fails = 0;
  AdsManager::Instance()->ShowInterstitialAd([&] { ++rewards; }, [&] { ++fails; }, 1,
                                             MSDK::Ads::LevelDifficulty::Normal, "");
  EXPECT_EQ(rewards + fails, 0);
  // A rewarded video that cannot come tells its caller.
  AdsManager::Instance()->ShowRewardedAd([&] { ++rewards; }, [&] { ++fails; }, -1,
                                         MSDK::Ads::LevelDifficulty::Normal, "");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(fails, 1);
}

TEST(Ads, AShownAdRunsTheActionOfHowItEnded) {
  eng::Engine engine;
  auto adapter = std::make_unique<ScriptedAds>();
  ScriptedAds& ads = *adapter;
  AdsManager::Instance()->SetAdapter(std::move(adapter));
  EventSink::ClearReported();
  int rewards = 0, fails = 0;
  MSDK::Ads::RequestScreenInterstitial();
  EXPECT_EQ(ads.shown, 1);
  AdsManager::Instance()->ShowInterstitialAd([&] { ++rewards; }, [&] { ++fails; }, 1,
                                             MSDK::Ads::LevelDifficulty::Normal, "");
  ads.failShow = true;
  AdsManager::Instance()->ShowRewardedAd([&] { ++rewards; }, [&] { ++fails; }, -1,
                                         MSDK::Ads::LevelDifficulty::Normal, "");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(EventSink::Reported().empty());
}

}  // namespace
