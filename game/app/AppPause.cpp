/*
 * Wires the platform's focus events to the level's menus and the ads manager, skipping either one
 * when it does not exist.
 */
#include "game/app/AppPause.h"

#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/GameMenusController.h"

namespace {
void TellAds(bool pause) {
  if (auto* ads = MSDK::Ads::AdsManager::Instance()) ads->OnApplicationPause(pause);
}
}  // namespace

void ConnectAppPause(eng::Platform& platform) {
  platform.onFocusLost([] {
    if (auto* m = GameManager::Instance().gameMenusController.get()) m->RequestPause(PauseSource::FocusLoss);
    TellAds(true);
  });
  // Nothing here unpauses the level: regaining focus reaches only the ads.
  platform.onFocusGained([] { TellAds(false); });
}
