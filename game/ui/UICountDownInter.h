#pragma once
// UICountDownInter: announces an interstitial a few seconds ahead — "Ads in
// 5 Seconds" with a filling bar — then hides itself and asks for the ad.
// It runs on game time, so it stands still while play is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class UICountDownInter : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> countdownText;
  eng::Handle<eng::GameObject> fillImage;
  float countdownDuration = 5.0f;
  float currentTime = 0;

  void onEnable() override;
  void update() override;
};
