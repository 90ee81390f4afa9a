/*
 * Drives the ad facade by hand and shows the progress in a label, writing the "Begin" text before
 * the request so that an outcome reported during the call is not overwritten.
 */
#include "game/services/ads/AdTesting.h"

#include "engine/ui/Text.h"
#include "game/services/ads/AdsManager.h"

namespace MSDK::Example {

using Ads::AdsManager;

void AdTesting::Say(const char* what) {
  if (eng::Text* t = text.get()) t->text = what;
}

void AdTesting::ShowBanner() {
  Say("Show Banner");
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void AdTesting::HideBanner() {
  Say("Hide Banner");
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void AdTesting::ShowInter() {
  Say("Begin Inter");
  // The outcome can arrive after this panel is gone, so the callbacks hold a handle instead of
  // this and look the panel up again when they run.
  const eng::Handle<AdTesting> self(this);
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowInterstitialAd([self] { if (AdTesting* p = self.get()) p->Say("Success Inter"); },
                            [self] { if (AdTesting* p = self.get()) p->Say("Failed Inter"); }, 1,
                            LevelDifficulty::Normal, "home");
}

void AdTesting::ShowReward() {
  Say("Begin Reward");
  const eng::Handle<AdTesting> self(this);
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardedAd([self] { if (AdTesting* p = self.get()) p->Say("Success Reward"); },
                        [self] { if (AdTesting* p = self.get()) p->Say("Failed Reward"); }, 10,
                        LevelDifficulty::Hard, "home", false);
}

}  // namespace MSDK::Example
