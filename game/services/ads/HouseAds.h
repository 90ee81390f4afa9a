#pragma once
// HouseAds: the facade's adapter to the house ad network. It starts the
// network with the stored consent, keeps an interstitial and a rewarded
// promo loaded (a new one after each show), keeps the banner at the
// bottom, and turns the network's events into the AdsServices hooks, with
// one log line each.
#include "engine/core/Handle.h"
#include "game/services/ads/HouseAdNetwork.h"
#include "game/services/ads/IAdvertisement.h"

namespace MSDK::Ads {

class AdsManager;

class HouseAds : public IAdvertisement {
 public:
  explicit HouseAds(AdsManager& owner);

  bool UseBanner() const override { return _useBanner; }
  void Init() override;
  void InitBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void InitInterstitial() override;
  bool IsInterstitialReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void InitRewardedVideo() override;
  bool IsRewardedVideoReady() const override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo() override;
  void InitMeasureAdRevenue() override {}
  void OnPause(bool pause) override;
  void Release() override;

  /// The network behind the adapter (tests script it).
  HouseAdNetwork* network() const { return network_.get(); }
  /// The consent given to the network at its start.
  bool consent() const { return consent_; }

 private:
  void onReady(HouseAdNetwork::Kind kind);
  void onLoadFailed(HouseAdNetwork::Kind kind);
  void onOpened(HouseAdNetwork::Kind kind);
  void onClosed(HouseAdNetwork::Kind kind);

  eng::Handle<HouseAdNetwork> network_;
  bool _useBanner = false;
  BannerPosition _position = BannerPosition::Bottom;
  bool consent_ = true;
  bool interstitialEvents_ = false, rewardedEvents_ = false;
};

}  // namespace MSDK::Ads
