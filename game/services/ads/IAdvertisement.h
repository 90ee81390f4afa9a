#pragma once
// IAdvertisement: what the advertising facade needs from an ad network.
// The network reports what happens (opened, closed, ready, load failed,
// rewarded) through the AdsServices hooks, on the main thread.
#include <functional>

namespace MSDK::Ads {

enum class BannerPosition { Top = 0, Bottom = 1 };

class IAdvertisement {
 public:
  virtual ~IAdvertisement() = default;
  virtual bool UseBanner() const = 0;
  virtual void Init() = 0;
  virtual void InitBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void InitInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void InitRewardedVideo() = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void InitMeasureAdRevenue() = 0;
  virtual void OnPause(bool pause) = 0;
  /// Unregisters everything the network registered; called when the facade goes.
  virtual void Release() = 0;
};

/// The hooks from the network to the facade; each is called only when set.
struct AdsServices {
  static inline std::function<void()> OnInterstitialAdOpenEvent;
  static inline std::function<void()> OnInterstitialAdCloseEvent;
  static inline std::function<void()> OnInterstitialAdReadyEvent;
  static inline std::function<void()> OnRewardedAdOpenEvent;
  static inline std::function<void()> OnRewardedAdCloseEvent;
  static inline std::function<void()> OnRewardedAdReadyEvent;
  static inline std::function<void()> OnRewardedAdLoadFailedEvent;
  static inline std::function<void()> OnRewardedAdRewardedEvent;
  static inline std::function<void(bool)> OnRewardedAdAvailabilityChangedEvent;

  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
  /// Empties every hook (the facade going away, tests).
  static void Clear() {
    OnInterstitialAdOpenEvent = OnInterstitialAdCloseEvent = OnInterstitialAdReadyEvent = nullptr;
    OnRewardedAdOpenEvent = OnRewardedAdCloseEvent = OnRewardedAdReadyEvent = nullptr;
    OnRewardedAdLoadFailedEvent = OnRewardedAdRewardedEvent = nullptr;
    OnRewardedAdAvailabilityChangedEvent = nullptr;
  }
};

}  // namespace MSDK::Ads
