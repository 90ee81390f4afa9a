/*
 * Adapts the advertising facade's calls to the house ad network and passes the network's events
 * back through the global AdsServices hooks. The constructor creates the network component; Init
 * wires its callbacks and should run before the first load, or early events are lost. The Init
 * calls for interstitial and rewarded ads open a gate for their ready events and request the first
 * load. Release closes the gates and detaches the callbacks.
 */
#include "game/services/ads/HouseAds.h"

#include "engine/core/Log.h"
#include "game/core/GameDefine.h"
#include "game/core/Prefs.h"
#include "game/services/ads/AdsManager.h"

namespace MSDK::Ads {

using Kind = HouseAdNetwork::Kind;

// The network lives as a component on the manager's game object, and the adapter keeps only a
// handle to it. That is why the methods below test the handle before each use and quietly do
// nothing once it is empty.
HouseAds::HouseAds(AdsManager& owner) {
  network_ = &owner.gameObject().addComponent<HouseAdNetwork>();
}

// The callbacks capture this adapter, so Release has to run before the adapter is destroyed while
// the network lives on.
void HouseAds::Init() {
  _useBanner = true;
  _position = BannerPosition::Bottom;
  // A player with no stored answer counts as having consented, because the default is 1. The value
  // is read once here; a later change of the preference is not noticed until Init runs again.
  consent_ = Prefs::GetInt(GameDefine::irc_consent, 1) == 1;
  HouseAdNetwork* n = network_.get();
  if (!n) return;
  n->onReady = [this](Kind k) { onReady(k); };
  n->onLoadFailed = [this](Kind k) { onLoadFailed(k); };
  n->onOpened = [this](Kind k) { onOpened(k); };
  n->onClosed = [this](Kind k) { onClosed(k); };
  n->onRewarded = [] {
    eng::log("[HouseAds] OnRewardedAdRewardedEvent");
    AdsServices::Call(AdsServices::OnRewardedAdRewardedEvent);
  };
  n->onRewardedAvailability = [](bool available) {
    eng::log("[HouseAds] OnRewardedAdAvailabilityChangedEvent");
    // Tested by hand because AdsServices::Call takes only hooks without arguments.
    if (AdsServices::OnRewardedAdAvailabilityChangedEvent) AdsServices::OnRewardedAdAvailabilityChangedEvent(available);
  };
  eng::log("[HouseAds] started, consent ", consent_ ? "given" : "refused");
}

void HouseAds::InitBanner() {
  if (HouseAdNetwork* n = network_.get()) n->Load(Kind::Banner);
}

void HouseAds::ShowBanner() {
  if (HouseAdNetwork* n = network_.get()) n->SetBannerWanted(true);
}

void HouseAds::HideBanner() {
  if (HouseAdNetwork* n = network_.get()) n->SetBannerWanted(false);
}

void HouseAds::InitInterstitial() {
  // The flag is set before the load is requested, so the ready event of this first load already
  // passes the check in onReady.
  interstitialEvents_ = true;
  LoadInterstitial();
}

bool HouseAds::IsInterstitialReady() const {
  const HouseAdNetwork* n = network_.get();
  return n && n->IsReady(Kind::Interstitial);
}

void HouseAds::LoadInterstitial() {
  if (HouseAdNetwork* n = network_.get()) n->Load(Kind::Interstitial);
}

// When nothing could be shown, a load is requested for a later attempt. The failure is only
// logged: no hook fires, so a caller waiting for the close event would wait in vain and should ask
// IsInterstitialReady first.
void HouseAds::ShowInterstitial() {
  HouseAdNetwork* n = network_.get();
  if (n && n->Show(Kind::Interstitial)) return;
  eng::log("[HouseAds] OnInterstitialAdShowFailedEvent");
  LoadInterstitial();
}

void HouseAds::InitRewardedVideo() {
  rewardedEvents_ = true;
  // Rewarded promos load by themselves and again after each show.
  if (HouseAdNetwork* n = network_.get()) n->Load(Kind::Rewarded);
}

bool HouseAds::IsRewardedVideoReady() const {
  const HouseAdNetwork* n = network_.get();
  return n && n->IsReady(Kind::Rewarded);
}

void HouseAds::LoadRewardedVideo() {
  eng::log("[HouseAds] RewardedAd automatically load");
  if (HouseAdNetwork* n = network_.get()) n->Load(Kind::Rewarded);
}

void HouseAds::ShowRewardedVideo() {
  // The result of Show is dropped, so a call with no promo loaded gives neither a log line nor an
  // event from here.
  if (HouseAdNetwork* n = network_.get()) n->Show(Kind::Rewarded);
}

void HouseAds::OnPause(bool pause) {
  if (HouseAdNetwork* n = network_.get()) n->SetPaused(pause);
}

void HouseAds::Release() {
  interstitialEvents_ = rewardedEvents_ = false;
  if (HouseAdNetwork* n = network_.get()) {
    // Empties the callbacks but does not stop the network or unload its ads; it only stops hearing
    // about them.
    n->onReady = n->onLoadFailed = n->onOpened = n->onClosed = nullptr;
    n->onRewarded = nullptr;
    n->onRewardedAvailability = nullptr;
  }
}

// Ready events are passed on only after the matching Init call for that kind. A ready banner is
// ignored here, as the network shows it by itself when it is wanted.
void HouseAds::onReady(Kind k) {
  if (k == Kind::Interstitial && interstitialEvents_) {
    eng::log("[HouseAds] OnInterstitialAdReadyEvent");
    AdsServices::Call(AdsServices::OnInterstitialAdReadyEvent);
  } else if (k == Kind::Rewarded && rewardedEvents_) {
    eng::log("[HouseAds] OnRewardedAdReadyEvent");
    AdsServices::Call(AdsServices::OnRewardedAdReadyEvent);
  }
}

void HouseAds::onLoadFailed(Kind k) {
  // The network retries by itself with back-off; nothing is reloaded here.
  if (k == Kind::Interstitial) {
    // AdsServices has no load-failed hook for interstitials or banners, so those two end in the
    // log; only rewarded failures reach the facade.
    eng::log("[HouseAds] OnInterstitialAdLoadFailedEvent");
  } else if (k == Kind::Rewarded && rewardedEvents_) {
    eng::log("[HouseAds] OnRewardedAdLoadFailedEvent");
    AdsServices::Call(AdsServices::OnRewardedAdLoadFailedEvent);
  } else if (k == Kind::Banner) {
    eng::log("[HouseAds] BannerOnAdLoadFailedEvent");
  }
}

void HouseAds::onOpened(Kind k) {
  if (k == Kind::Interstitial) {
    eng::log("[HouseAds] OnInterstitialAdOpenEvent");
    AdsServices::Call(AdsServices::OnInterstitialAdOpenEvent);
  } else if (k == Kind::Rewarded) {
    eng::log("[HouseAds] OnRewardedAdOpenEvent");
    AdsServices::Call(AdsServices::OnRewardedAdOpenEvent);
  }
}

void HouseAds::onClosed(Kind k) {
  HouseAdNetwork* n = network_.get();
  if (k == Kind::Interstitial) {
    eng::log("[HouseAds] OnInterstitialAdCloseEvent");
    // The next interstitial is requested before the close hook runs, so whatever the hook does,
    // the reload has already been asked for. The rewarded branch requests none, since those promos
    // reload by themselves.
    if (n) n->Load(Kind::Interstitial);
    AdsServices::Call(AdsServices::OnInterstitialAdCloseEvent);
  } else if (k == Kind::Rewarded) {
    eng::log("[HouseAds] OnRewardedAdCloseEvent");
    AdsServices::Call(AdsServices::OnRewardedAdCloseEvent);
  }
}

}  // namespace MSDK::Ads
