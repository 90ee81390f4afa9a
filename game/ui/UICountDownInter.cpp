/*
 * Restarts the countdown whenever the object is enabled, then takes each frame's time off it and
 * redraws the bar and the text. At zero it hides the object first and then requests the
 * interstitial.
 */
#include "game/ui/UICountDownInter.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine//core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdsManager.h"

void UICountDownInter::onEnable() { currentTime = countdownDuration; }

void UICountDownInter::update() {
  currentTime -= time().deltaTime;
  const float shown = currentTime > 0 ? currentTime : 0;
  // With a duration of 5 and 2 seconds left the bar stands at 1 - 2/5 = 0.6. A duration of zero
  // gives a full bar instead of a division by zero.
  if (auto* img = fillImage ? fillImage->getComponent<eng::Image>() : nullptr)
    img->fillAmount = countdownDuration > 0 ? 1 - shown / countdownDuration : 1;
  // Rounding up shows 5 while 4.2 seconds are left, and 0 only once the time is gone.
  if (auto* t = countdownText ? countdownText->getComponent<eng::Text>() : nullptr)
    t->text = "Ads in " + std::to_string(static_cast<int>(std::ceil(shown))) + " Seconds";
  if (currentTime > 0) return;
  currentTime = 0;
  gameObject().setActive(false);
  if (auto* ads = MSDK::Ads::AdsManager::Instance())
    ads->ShowInterstitialAd([] {}, [] {}, -1, MSDK::Ads::LevelDifficulty::Normal, "");
  eng::log("Sutdown Show Inter");
}
