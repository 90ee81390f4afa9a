#pragma once
// RemoteConfig: the values the game's operators can change without a
// release — the ad cadence and waits, where interstitials appear, whether
// rewards need a video, the ad network's key — and some values this
// version carries without reading them, which are stored and merged like
// the rest. One record per run, in the start-up scene; readers read its
// fields. Until a record exists (a level started straight from the command
// line), Get() answers with the defaults.
//
// Loading (RemoteConfigSDK): defaults, then the stored "rc_" copies, then
// the service's fetched values; `loaded` and the loaded notification mark
// the end, which always comes.
#include <string>
#include <string_view>

#include "game/services/RemoteConfigSDK.h"

class RemoteConfig : public MSDK::RemoteConfigSDK {
 public:
  static inline RemoteConfig* instance = nullptr;
  static constexpr std::string_view kTypeName = "RemoteConfig";

  std::string LvDesign;
  std::string Max_BannerAdUnitId;
  std::string Max_InterstitialAdUnitId;
  std::string Max_RewardedAdUnitId;
  std::string Max_BannerAdUnitId_IOS;
  std::string Max_InterstitialAdUnitId_IOS;
  std::string Max_RewardedAdUnitId_IOS;
  std::string Max_SDKKey;  ///< deployment configuration; not read by this version
  std::string IRC_ADR;     ///< the ad network's app key
  std::string IRC_IOS;
  float YSelected = 1.0f;
  float ZSelected = 0.0f;
  float TimeDelayNoThank = 5.0f;
  int StartCoin = 500;
  float Ad_WaitMaxTime = 10.0f;
  float Ad_DelayBeforeFirstFS = 30.0f;
  float Ad_DelayBetweenFS = 30.0f;
  float Ad_DelayBetweenRVAndFS = 15.0f;
  int Ad_MaxGamesBetweenFS = 3;
  float atkPrice = 100.0f;
  float winBonusCoin = 10.0f;
  float loseBonusCoin = 3.0f;
  int lvLimitAtkPrice = 20;
  int LvShowRate = 2;
  int ClampCoin = 0;
  float CoinSpawnRatio = 1.25f;
  int ClampDinoPrice = 0;
  int UpdateBannerSize = 1;
  int DailyGiftMode = 1;
  int LvShowDailyGift = 4;
  int CountTimeDontTouchMode = 0;
  int ShowInterStartLevel = 1;
  int LevelShowInterCountDown = 1;
  int InterButtonLevel = 1;
  int InterDieOrLastGame = 1;
  int LevelShowMainGUI = 4;
  int isAds = 1;
  // The house ad network's behaviour, so an operator can make ads scarce
  // or switch them off.
  float HouseAdLatency = 0.5f;   ///< seconds from a load request to an answer
  float HouseAdFillRate = 1.0f;  ///< share of loads that bring an ad (0..1)

  /// The live record, or one holding the defaults.
  static const RemoteConfig& Get();
  /// The record has finished loading (false while there is none).
  static bool Loaded() { return instance && instance->IsLoaded(); }

  void awake() override;
  void onDestroy() override;
  /// Ends loading once; a later completion is ignored.
  void EndLoad(bool isNew) override;
  std::vector<MSDK::ConfigField> Fields() override;
};
