#pragma once
// MSDK::Ads::AdsManager: the one door to advertising — interstitials,
// rewarded videos and the banner. Requests carry a reward (or success)
// action and a failure action, the level, a difficulty and a placement.
//
// The facade talks to an ad network through an AdAdapter. The adapter in
// use until a network is connected never has an ad loaded, so every
// request takes the no-ad path: interstitials are dropped and rewarded
// videos call their failure action.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/PersistentSingleton.h"

namespace MSDK::Ads {

enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2 };

/// What the facade needs from an ad network.
class AdAdapter {
 public:
  virtual ~AdAdapter() = default;
  virtual bool isInterstitialLoaded() const = 0;
  virtual bool isRewardedLoaded() const = 0;
  /// Shows an interstitial; `closed` runs when it is dismissed, `failed`
  /// when it could not be shown.
  virtual void showInterstitial(std::function<void()> closed, std::function<void()> failed) = 0;
  /// Shows a rewarded video; `finished(true)` when it was watched to the end.
  virtual void showRewarded(std::function<void(bool)> finished) = 0;
};

/// An adapter that never has an ad.
class NoAdsAdapter : public AdAdapter {
 public:
  bool isInterstitialLoaded() const override { return false; }
  bool isRewardedLoaded() const override { return false; }
  void showInterstitial(std::function<void()>, std::function<void()>) override {}
  void showRewarded(std::function<void(bool)>) override {}
};

class AdsManager : public MSDK::PersistentSingleton<AdsManager> {
 public:
  static constexpr std::string_view kTypeName = "AdsManager";
  using Action = std::function<void()>;

  void ShowInterstitialAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty,
                          std::string where);
  void ShowRewardedAd(Action onReward, Action onFail, int level, LevelDifficulty difficulty, std::string where,
                      bool isRetry = false);
  bool IsInterstitialAdReady() const;
  void ShowBanner() { bannerShown_ = true; }
  void HideBanner() { bannerShown_ = false; }
  bool bannerShown() const { return bannerShown_; }

  /// Connects an ad network (tests script one).
  void SetAdapter(std::unique_ptr<AdAdapter> adapter) { adapter_ = std::move(adapter); }

 protected:
  void OnAwake() override;

 private:
  std::unique_ptr<AdAdapter> adapter_;
  bool bannerShown_ = false;
};

/// The interstitial request every in-level and menu screen makes: level 1,
/// Normal, no placement, a success that logs "ShowInter", no failure action.
void RequestScreenInterstitial();

}  // namespace MSDK::Ads
