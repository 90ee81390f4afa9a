#pragma once
// LevelManager: lives for the whole run; shows the banner and, while an
// interstitial is loaded and the remote switches allow it, announces one
// with a count-down every 30 s of game time. The count-down object asks
// for the interstitial itself; when that ad closes the facade calls
// ResetInter and the wait starts again.
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "game/services/PersistentSingleton.h"

class LevelManager : public MSDK::PersistentSingleton<LevelManager> {
 public:
  static constexpr std::string_view kTypeName = "LevelManager";
  static constexpr float kInterval = 30;       ///< seconds of game time between interstitials
  static constexpr float kCountDownStart = 5;  ///< the count-down shows with this much left

  /// The count-down object, inactive until the count-down starts. Without
  /// one the manager asks for the interstitial itself after the count-down.
  eng::Handle<eng::GameObject> prefCountDown;
  float timeShowInter = kInterval;
  bool isInter = false;
  /// The banner has been asked for since the facade started.
  bool bannerShown = false;

  void start() override;
  void update() override;
  void ResetInter();

 protected:
  void OnAwake() override {}

 private:
  void showBannerOnce();
};
