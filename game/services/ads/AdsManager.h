#pragma once
// MSDK::Ads::AdsManager: the one door to advertising — interstitials,
// rewarded videos and the banner — for the whole run.
//
// Every request carries a reward (success) action and a failure action, a
// level, a difficulty and a placement name (the last three only reach
// analytics). The facade keeps the actions of the latest ad it shows: an
// interstitial's reward action runs when it closes; a rewarded video's
// when it was watched to the end, its failure action when it was closed
// early. No ad loaded: an interstitial request is dropped without calling
// either action; a rewarded request shows the loading overlay for at most
// Ad_WaitMaxTime seconds of real time, then shows the video if it came or
// offers an interstitial whose closing grants the same reward.
//
// The facade starts its network once the remote configuration has loaded
// and the data-consent question has been answered; before that nothing is
// ready and no ad is ever shown.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/LevelDifficulty.h"
#include "game/services/PersistentSingleton.h"
#include "game/services/ads/AdAdapter.h"
#include "game/services/ads/IAdvertisement.h"

namespace MSDK::Ads {

using MSDK::LevelDifficulty;

class AdsManager : public MSDK::PersistentSingleton<AdsManager> {
 public:
  static constexpr std::string_view kTypeName = "AdsManager";
  static constexpr std::string_view BannerAdType = "banner";
  static constexpr std::string_view RewardedAdType = "rewarded_video";
  static constexpr std::string_view InterstitialAdType = "interstitial";
  using Action = std::function<void()>;

  /// Makes the network the facade's own ad network (tests script one).
  /// Called before the facade starts; the default is the house network.
  static inline std::function<std::unique_ptr<IAdvertisement>(AdsManager&)> makeNetwork;

  void ShowInterstitialAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty, std::string where);
  /// The cadence rule first: shows only when the delay has passed or enough requests were made.
  void RequestInterstitialAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty, std::string where);
  void ShowInterstitialAdCustom(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                                std::string where);
  void ShowRewardedAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty, std::string where,
                      bool isRetry = false);
  bool IsInterstitialAdReady() const;
  bool IsRewardedAdReady() const;
  void ShowBanner();
  void ShowBannerCustom() { ShowBanner(); }
  void HideBanner();
  void LoadRewardedAds();
  void SetNextAdsTime(int opt);
  void LogEventAdjust(std::string_view eventName);
  /// The app was paused (true) or resumed: the network is told of each change.
  void OnApplicationPause(bool pause);

  /// Puts this network in place of the current one (tests script one); it
  /// is started at once when the facade has already started.
  void UseNetwork(std::unique_ptr<IAdvertisement> network);
  /// Puts this network in place and starts it now, without waiting for the
  /// configuration or the consent answer (tests that script a network).
  void StartWith(std::unique_ptr<IAdvertisement> network);
  /// The same with a network described by an AdAdapter.
  void SetAdapter(std::unique_ptr<AdAdapter> adapter) {
    StartWith(std::make_unique<AdapterNetwork>(std::move(adapter)));
  }

  /// The network started (remote configuration loaded and consent answered).
  bool IsInitialized() const { return initialized_; }
  IAdvertisement* network() const { return _ads.get(); }
  bool isCaching = false;
  float nextAdsTime = 0;
  int nextGameCount = 0;
  /// Counts of ads opened since the start, for the run report.
  int interstitialsShown = 0, rewardedShown = 0;

  void onDestroy() override;

  // Network events (through AdsServices).
  void OnInterstitialAdOpen();
  void OnInterstitialAdClosed();
  void OnInterstitialAdReady();
  void OnRewardedAdOpen();
  void OnRewardedAdClosed();
  void OnRewardedAdReady();
  void OnRewardedAdLoadFailed();
  void OnRewardedAdRewarded();

 protected:
  void OnAwake() override;

 private:
  void Setup();
  void Init();
  eng::Sequence InitIRC();
  void StartNetwork();
  void InitEvents();
  eng::Sequence RetryRewardedVideo(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                                   std::string where);
  void CheckReward();
  eng::Sequence CheckRewardAfterYield();
  void ResolveReward();
  void ResolvePendingCheck();

  std::unique_ptr<IAdvertisement> _ads;
  Action OnReward, OnFail;
  bool _isFinishWatchAds = false;
  bool initialized_ = false;
  bool initStarted_ = false;
  bool appPaused_ = false;
  int loadedSubscription_ = 0;
  eng::SequenceId pendingCheck_ = 0;
};

/// The interstitial request every in-level and menu screen makes: level 1,
/// Normal, no placement, a success that logs "ShowInter", no failure action.
void RequestScreenInterstitial();

/// Creates the facade's object "[AdsManager]" once, when the app loads.
struct Runner {
  static void Run();
};

}  // namespace MSDK::Ads
