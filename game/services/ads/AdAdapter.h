#pragma once
// AdAdapter: a network described by four calls — is an interstitial or a
// video loaded, show one and say how it ended. Scripted networks in tests
// are written this way; AdapterNetwork turns one into an IAdvertisement
// that reports through the AdsServices hooks like any other network.
#include <functional>
#include <memory>

#include "game/services/ads/IAdvertisement.h"

namespace MSDK::Ads {

class AdAdapter {
 public:
  virtual ~AdAdapter() = default;
  virtual bool isInterstitialLoaded() const = 0;
  virtual bool isRewardedLoaded() const = 0;
  /// Shows an interstitial; `closed` runs when it is dismissed, `failed` when it could not be shown.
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

class AdapterNetwork : public IAdvertisement {
 public:
  explicit AdapterNetwork(std::unique_ptr<AdAdapter> adapter) : adapter_(std::move(adapter)) {}
  bool UseBanner() const override { return false; }
  void Init() override {}
  void InitBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void InitInterstitial() override {}
  bool IsInterstitialReady() const override { return adapter_ && adapter_->isInterstitialLoaded(); }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {
    if (!adapter_) return;
    AdsServices::Call(AdsServices::OnInterstitialAdOpenEvent);
    adapter_->showInterstitial([] { AdsServices::Call(AdsServices::OnInterstitialAdCloseEvent); }, [] {});
  }
  void InitRewardedVideo() override {}
  bool IsRewardedVideoReady() const override { return adapter_ && adapter_->isRewardedLoaded(); }
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo() override {
    if (!adapter_) return;
    AdsServices::Call(AdsServices::OnRewardedAdOpenEvent);
    adapter_->showRewarded([](bool watched) {
      if (watched) AdsServices::Call(AdsServices::OnRewardedAdRewardedEvent);
      AdsServices::Call(AdsServices::OnRewardedAdCloseEvent);
    });
  }
  void InitMeasureAdRevenue() override {}
  void OnPause(bool) override {}
  void Release() override {}

 private:
  std::unique_ptr<AdAdapter> adapter_;
};

}  // namespace MSDK::Ads
