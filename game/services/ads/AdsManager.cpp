#include "game/services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "game/services/EventSink.h"

namespace MSDK::Ads {

void AdsManager::OnAwake() {
  if (!adapter_) adapter_ = std::make_unique<NoAdsAdapter>();
}

bool AdsManager::IsInterstitialAdReady() const { return adapter_ && adapter_->isInterstitialLoaded(); }

void AdsManager::ShowInterstitialAd(Action onReward, Action onFail, int level, LevelDifficulty, std::string where) {
  // No ad loaded: neither action runs and the caller carries on.
  if (!IsInterstitialAdReady()) return;
  EventSink::LogEvent("inters_show", {{"level", std::to_string(level)}, {"where", where}});
  adapter_->showInterstitial(
      [onReward = std::move(onReward)] {
        if (onReward) onReward();
      },
      [onFail = std::move(onFail)] {
        if (onFail) onFail();
      });
}

void AdsManager::ShowRewardedAd(Action onReward, Action onFail, int level, LevelDifficulty, std::string where,
                                bool) {
  if (!adapter_ || !adapter_->isRewardedLoaded()) {
    if (onFail) onFail();
    return;
  }
  EventSink::LogEvent("rewarded_show", {{"level", std::to_string(level)}, {"where", where}});
  adapter_->showRewarded([onReward = std::move(onReward), onFail = std::move(onFail)](bool watched) {
    if (watched && onReward) onReward();
    else if (!watched && onFail) onFail();
  });
}

void RequestScreenInterstitial() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowInterstitialAd([] { eng::log("ShowInter"); }, [] {}, 1, LevelDifficulty::Normal, "");
}

}  // namespace MSDK::Ads
