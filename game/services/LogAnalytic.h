#pragma once
// LogAnalytic: the ad-funnel events the game reports, through one static
// door. Each operation makes sure a back end exists and hands the event
// to it; the back end names the event and its parameters. MSDKServices
// cleans placement names for event names.
#include <memory>
#include <string>
#include <string_view>

#include "game/services/LevelDifficulty.h"

namespace MSDK {

class ILogAnalytic {
 public:
  virtual ~ILogAnalytic() = default;
  virtual void SendInterstitialAdCallEvent() = 0;
  virtual void SendInterstitialAdApiCalledEvent() = 0;
  virtual void SendInterstitialAdDisplayedEvent() = 0;
  virtual void SendRewardedAdCallEvent() = 0;
  virtual void SendRewardedAdApiCalledEvent() = 0;
  virtual void SendRewardedAdDisplayedEvent() = 0;
  virtual void SendRewardedAdCompleteEvent() = 0;
  virtual void SendAdShowMinorCustomEvent(const std::string& adType, const std::string& where) = 0;
  virtual void SendAdShowCustomEvent(const std::string& adType, int level, LevelDifficulty difficulty,
                                     const std::string& where) = 0;
  virtual void SendAdOpenCustomEvent(const std::string& adType) = 0;
  virtual void SendAdCompleteCustomEvent(const std::string& adType) = 0;
};

/// The back end: named events with string parameters, to the event store.
class AttributionLogAnalytic : public ILogAnalytic {
 public:
  void SendInterstitialAdCallEvent() override;
  void SendInterstitialAdApiCalledEvent() override;
  void SendInterstitialAdDisplayedEvent() override;
  void SendRewardedAdCallEvent() override;
  void SendRewardedAdApiCalledEvent() override;
  void SendRewardedAdDisplayedEvent() override;
  void SendRewardedAdCompleteEvent() override;
  void SendAdShowMinorCustomEvent(const std::string& adType, const std::string& where) override;
  void SendAdShowCustomEvent(const std::string& adType, int level, LevelDifficulty difficulty,
                             const std::string& where) override;
  void SendAdOpenCustomEvent(const std::string& adType) override;
  void SendAdCompleteCustomEvent(const std::string& adType) override;
};

class LogAnalytic {
 public:
  static void InitAnalyticIfNeeded();
  static void LogInterstitialAdCallEvent();
  static void LogInterstitialAdApiCalledEvent();
  static void LogInterstitialAdDisplayedEvent();
  static void LogRewardedAdCallEvent();
  static void LogRewardedAdApiCalledEvent();
  static void LogRewardedAdDisplayedEvent();
  static void LogRewardedAdCompleteEvent();
  static void LogAdShowMinorCustomEvent(const std::string& adType, const std::string& where);
  static void LogAdShowCustomEvent(const std::string& adType, int level, LevelDifficulty difficulty,
                                   const std::string& where);
  static void LogAdOpenCustomEvent(const std::string& adType);
  static void LogAdCompleteCustomEvent(const std::string& adType);

 private:
  static inline std::unique_ptr<ILogAnalytic> _analytic;
};

class MSDKServices {
 public:
  /// A placement name fit for an event name: "" → "not_specified", lower
  /// case, trimmed, spaces → "_", anything but letters, digits and "_" →
  /// "invalid_name".
  static std::string ValidateEventName(std::string_view eventName);
  static bool IsContainWhiteSpace(std::string_view str);
};

/// The version text reported with events.
std::string_view AppVersion();

}  // namespace MSDK
