/*
 * Holds the game's live configuration record and tells the base loader which members to fill.
 * awake() registers the first record as the instance that Get() hands out, and onDestroy()
 * withdraws it. Fields() ties each text name to a member; merging, saving and loading in the base
 * all walk that list, so a member left out of it is neither fetched nor stored.
 */
#include "game/services/RemoteConfig.h"

#include "engine/core/Engine.h"

const RemoteConfig& RemoteConfig::Get() {
  // Built once, on the first call, and kept until the program ends. A reference to the live
  // record, by contrast, is good only while that record exists.
  static const RemoteConfig defaults;
  return instance ? *instance : defaults;
}

void RemoteConfig::awake() {
  // A second record destroys its own object and leaves the registered one in place.
  if (instance && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
}

void RemoteConfig::onDestroy() {
  // The base drops its subscription to the service, whose handler holds a pointer to this record.
  RemoteConfigSDK::onDestroy();
  // A duplicate being destroyed must not clear the pointer to the surviving record.
  if (instance == this) instance = nullptr;
}

void RemoteConfig::EndLoad(bool) {
  if (!IsLoaded()) RemoteConfigSDK::EndLoad(false);
}

std::vector<MSDK::ConfigField> RemoteConfig::Fields() {
  std::vector<MSDK::ConfigField> f = RemoteConfigSDK::Fields();
  // The pointer's type decides how a value is parsed and stored, and the name is also the storage
  // key: StartCoin is kept as "rc_StartCoin", so renaming an entry loses its stored value. The
  // pointers aim into this record, so the list must not outlive it.
  f.insert(f.end(), {{"LvDesign", &LvDesign},
                     {"Max_BannerAdUnitId", &Max_BannerAdUnitId},
                     {"Max_InterstitialAdUnitId", &Max_InterstitialAdUnitId},
                     {"Max_RewardedAdUnitId", &Max_RewardedAdUnitId},
                     {"Max_BannerAdUnitId_IOS", &Max_BannerAdUnitId_IOS},
                     {"Max_InterstitialAdUnitId_IOS", &Max_InterstitialAdUnitId_IOS},
                     {"Max_RewardedAdUnitId_IOS", &Max_RewardedAdUnitId_IOS},
                     {"Max_SDKKey", &Max_SDKKey},
                     {"IRC_ADR", &IRC_ADR},
                     {"IRC_IOS", &IRC_IOS},
                     {"YSelected", &YSelected},
                     {"ZSelected", &ZSelected},
                     {"TimeDelayNoThank", &TimeDelayNoThank},
                     {"StartCoin", &StartCoin},
                     {"Ad_WaitMaxTime", &Ad_WaitMaxTime},
                     {"Ad_DelayBeforeFirstFS", &Ad_DelayBeforeFirstFS},
                     {"Ad_DelayBetweenFS", &Ad_DelayBetweenFS},
                     {"Ad_DelayBetweenRVAndFS", &Ad_DelayBetweenRVAndFS},
                     {"Ad_MaxGamesBetweenFS", &Ad_MaxGamesBetweenFS},
                     {"atkPrice", &atkPrice},
                     {"winBonusCoin", &winBonusCoin},
                     {"loseBonusCoin", &loseBonusCoin},
                     {"lvLimitAtkPrice", &lvLimitAtkPrice},
                     {"LvShowRate", &LvShowRate},
                     {"ClampCoin", &ClampCoin},
                     {"CoinSpawnRatio", &CoinSpawnRatio},
                     {"ClampDinoPrice", &ClampDinoPrice},
                     {"UpdateBannerSize", &UpdateBannerSize},
                     {"DailyGiftMode", &DailyGiftMode},
                     {"LvShowDailyGift", &LvShowDailyGift},
                     {"CountTimeDontTouchMode", &CountTimeDontTouchMode},
                     {"ShowInterStartLevel", &ShowInterStartLevel},
                     {"LevelShowInterCountDown", &LevelShowInterCountDown},
                     {"InterButtonLevel", &InterButtonLevel},
                     {"InterDieOrLastGame", &InterDieOrLastGame},
                     {"LevelShowMainGUI", &LevelShowMainGUI},
                     {"isAds", &isAds},
                     {"HouseAdLatency", &HouseAdLatency},
                     {"HouseAdFillRate", &HouseAdFillRate}});
  return f;
}
