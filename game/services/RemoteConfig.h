#pragma once
// RemoteConfig: the values the game's operators can change without a
// release (ad cadence, where interstitials appear, whether rewards need a
// video). One record per run; readers read its fields directly. Until a
// record object exists (a level started straight from the command line),
// Get() answers with the defaults.
#include <string_view>

#include "engine/core/Behaviour.h"

class RemoteConfig : public eng::Behaviour {
 public:
  static inline RemoteConfig* instance = nullptr;
  static constexpr std::string_view kTypeName = "RemoteConfig";

  int StartCoin = 500;
  float Ad_WaitMaxTime = 10.0f;
  float Ad_DelayBeforeFirstFS = 30.0f;
  float Ad_DelayBetweenFS = 30.0f;
  float Ad_DelayBetweenRVAndFS = 15.0f;
  int Ad_MaxGamesBetweenFS = 3;
  int ClampCoin = 0;
  int ShowInterStartLevel = 1;
  int LevelShowInterCountDown = 1;
  int InterButtonLevel = 1;
  int InterDieOrLastGame = 1;
  int LevelShowMainGUI = 4;
  int isAds = 1;

  /// The live record, or one holding the defaults.
  static const RemoteConfig& Get();

  void awake() override;
  void onDestroy() override;
};
