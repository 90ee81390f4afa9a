/*
 * Paces the interstitials and asks once for the banner. update() runs the timer down only on
 * frames where every condition holds, then sets isInter, which stops the timer until ResetInter()
 * clears it.
 */
#include "game/core/LevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"

void LevelManager::start() {
  showBannerOnce();
  ResetInter();
}

void LevelManager::showBannerOnce() {
  // The facade drops a banner asked for before its network started, so the
  // request waits until it has.
  if (bannerShown) return;
  auto* ads = MSDK::Ads::AdsManager::Existing();
  if (!ads || !ads->IsInitialized()) return;
  ads->ShowBanner();
  bannerShown = true;
}

void LevelManager::ResetInter() {
  timeShowInter = kInterval;
  isInter = false;
}

void LevelManager::update() {
  showBannerOnce();
  const RemoteConfig& rc = RemoteConfig::Get();
  auto* ads = MSDK::Ads::AdsManager::Existing();
  if (isInter || rc.ShowInterStartLevel != 1 || GameManager::Instance().CurrentLevel < rc.LevelShowInterCountDown ||
      !ads || !ads->IsInterstitialAdReady())
    return;
  timeShowInter -= time().deltaTime;
  // Counting from 30, this is passed after 25 s, which leaves the last 5 s for the count-down
  // itself.
  if (timeShowInter > kCountDownStart) return;
  eng::log("Show Ads");
  isInter = true;
  if (eng::GameObject* countDown = prefCountDown.get()) {
    countDown->setActive(true);
    return;
  }
  // With no count-down object, the same 5 s still pass before the request.
  invoke("ShowInter", kCountDownStart, [] { MSDK::Ads::RequestScreenInterstitial(); });
}
