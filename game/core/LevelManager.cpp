#include "game/core/LevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"

void LevelManager::start() {
  if (auto* ads = MSDK::Ads::AdsManager::Instance()) ads->ShowBanner();
  ResetInter();
}

void LevelManager::ResetInter() {
  timeShowInter = kInterval;
  isInter = false;
}

void LevelManager::update() {
  const RemoteConfig& rc = RemoteConfig::Get();
  auto* ads = MSDK::Ads::AdsManager::Existing();
  if (isInter || rc.ShowInterStartLevel != 1 || GameManager::Instance().CurrentLevel < rc.LevelShowInterCountDown ||
      !ads || !ads->IsInterstitialAdReady())
    return;
  timeShowInter -= time().deltaTime;
  if (timeShowInter > kCountDownStart) return;
  eng::log("Show Ads");
  isInter = true;
  if (eng::GameObject* countDown = prefCountDown.get()) {
    countDown->setActive(true);
    return;
  }
  invoke("ShowInter", kCountDownStart, [] { MSDK::Ads::RequestScreenInterstitial(); });
}
