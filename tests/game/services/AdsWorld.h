/*
 * Builds a small running game with its ad services, so that a test can script fills, let time pass
 * and count outcomes. The constructor stores the consent and level first, then creates the
 * configuration and overlay, and last starts the services that use them. A test scripts the
 * network before started(), then moves time with seconds(); the actions it passes on add to the
 * shared counters.
 */
#pragma once
// A start of the ad services for tests: the configuration record, the
// loading overlay and the advertising facade over the house network, with
// scripted fill.
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "game/core/GameDefine.h"
#include "game/core/SceneFaded.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/HouseAds.h"
#include "tests/game/services/ServiceTestSupport.h"

// The record is loaded without sync and the consent answer stored.
struct AdsWorld {
  using AdsManager = MSDK::Ads::AdsManager;
  using HouseAdNetwork = MSDK::Ads::HouseAdNetwork;
  using LevelDifficulty = MSDK::LevelDifficulty;

  // Members are destroyed in reverse order, so the store outlives the engine.
  TestStore store;
  eng::Engine engine;
  eng::HeadlessRunner runner{engine};
  RemoteConfig* rc = nullptr;
  SceneFaded* overlay = nullptr;
  AdsManager* ads = nullptr;
  HouseAdNetwork* network = nullptr;
  int rewards = 0, fails = 0;

  explicit AdsWorld(bool consent = true, int lv = 1) {
    AdsManager::makeNetwork = nullptr;
    if (consent) Prefs::SetInt(GameDefine::is_cache_irc_consent, 1);
    Prefs::SetInt(GameDefine::lv, lv);
    rc = &engine.createObject("RemoteConfig").addComponent<RemoteConfig>();
    rc->enableRemoteSync = false;
    eng::GameObject& o = engine.createObject("SceneFaded");
    overlay = &o.addComponent<SceneFaded>();
    overlay->loadingUI = engine.createObject("LoadingUI", &o);
    MSDK::Ads::Runner::Run();
    ads = AdsManager::Instance();
    // The cast is unchecked and holds only while the facade runs on the house network.
    network = static_cast<MSDK::Ads::HouseAds*>(ads->network())->network();
  }
  // Runs before the members are destroyed, so the services are cleared while the engine still
  // exists.
  ~AdsWorld() { MSDK::Ads::AdsServices::Clear(); }

  void seconds(float s) { runner.runSeconds(s); }
  void started() {
    runner.runUntil([this] { return ads->IsInitialized(); }, 60);
    ASSERT_TRUE(ads->IsInitialized());
  }
  AdsManager::Action reward() {
    return [this] { ++rewards; };
  }
  AdsManager::Action fail() {
    return [this] { ++fails; };
  }
  void interstitial() { ads->ShowInterstitialAd(reward(), fail(), 1, LevelDifficulty::Normal, ""); }
  void rewarded() { ads->ShowRewardedAd(reward(), fail(), -1, LevelDifficulty::Hard, "", false); }
  bool overlayShown() const { return overlay->loadingUI.get()->activeSelf(); }
};
