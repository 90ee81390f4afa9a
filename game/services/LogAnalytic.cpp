/*
 * Turns moments in the life of an ad into named events with text parameters. A static Log call
 * first makes sure the back end exists, then forwards through the ILogAnalytic interface; the back
 * end builds the event name and parameter list and hands both to EventSink through send().
 * Placement names are cleaned on the Log side, before forwarding, so the back end joins them into
 * names as they come.
 */
#include "game/services/LogAnalytic.h"

#include <cctype>

#include "game/services/EventSink.h"

namespace MSDK {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// The empty default lets the plain funnel events pass a name alone. A name joined from pieces is a
// temporary that lives until the call returns, so the view stays valid throughout send().
void send(std::string_view name, Params params = {}) { EventSink::LogEvent(name, params); }

}  // namespace

// The view points at a string literal and so never dangles. Callers wrap it in std::string because
// Params owns its texts.
std::string_view AppVersion() { return "0.1"; }

void AttributionLogAnalytic::SendInterstitialAdCallEvent() { send("af_inters_ad_eligible"); }
void AttributionLogAnalytic::SendInterstitialAdApiCalledEvent() { send("af_inters_api_called"); }
void AttributionLogAnalytic::SendInterstitialAdDisplayedEvent() { send("af_inters_displayed"); }
void AttributionLogAnalytic::SendRewardedAdCallEvent() { send("af_rewarded_ad_eligible"); }
void AttributionLogAnalytic::SendRewardedAdApiCalledEvent() { send("af_rewarded_api_called"); }
void AttributionLogAnalytic::SendRewardedAdDisplayedEvent() { send("af_rewarded_displayed"); }
void AttributionLogAnalytic::SendRewardedAdCompleteEvent() { send("af_rewarded_ad_completed"); }

// Type and placement become part of the name as well as parameters: "inter" and "win" give
// "marlow_game_ad_show_inter_win".
void AttributionLogAnalytic::SendAdShowMinorCustomEvent(const std::string& adType, const std::string& where) {
  send("marlow_game_ad_show_" + adType + "_" + where,
       {{"af_type", adType}, {"af_where", where}, {"app_version", std::string(AppVersion())}});
}

// The name is fixed here, so shows at every level and placement count under one event and differ
// only in parameters. The level is sent as text because Params holds only strings.
void AttributionLogAnalytic::SendAdShowCustomEvent(const std::string& adType, int level, LevelDifficulty difficulty,
                                                   const std::string& where) {
  send("marlow_game_ad_show", {{"af_type", adType},
                               {"af_level", std::to_string(level)},
                               {"af_difficulty", std::string(DifficultyName(difficulty))},
                               {"af_where", where},
                               {"app_version", std::string(AppVersion())}});
}

void AttributionLogAnalytic::SendAdOpenCustomEvent(const std::string& adType) {
  send("marlow_game_ad_opened_" + adType, {{"af_type", adType}, {"app_version", std::string(AppVersion())}});
}

void AttributionLogAnalytic::SendAdCompleteCustomEvent(const std::string& adType) {
  send("marlow_game_ad_complete_" + adType, {{"af_type", adType}, {"app_version", std::string(AppVersion())}});
}

// The back end is made on the first call and kept; later calls change nothing. Each Log method
// calls this before using _analytic, which starts out null.
void LogAnalytic::InitAnalyticIfNeeded() {
  if (!_analytic) _analytic = std::make_unique<AttributionLogAnalytic>();
}

// The comma operator finishes its left side first, so _analytic is set before it is dereferenced.
void LogAnalytic::LogInterstitialAdCallEvent() { InitAnalyticIfNeeded(), _analytic->SendInterstitialAdCallEvent(); }
void LogAnalytic::LogInterstitialAdApiCalledEvent() {
  InitAnalyticIfNeeded(), _analytic->SendInterstitialAdApiCalledEvent();
}
void LogAnalytic::LogInterstitialAdDisplayedEvent() {
  InitAnalyticIfNeeded(), _analytic->SendInterstitialAdDisplayedEvent();
}
void LogAnalytic::LogRewardedAdCallEvent() { InitAnalyticIfNeeded(), _analytic->SendRewardedAdCallEvent(); }
void LogAnalytic::LogRewardedAdApiCalledEvent() { InitAnalyticIfNeeded(), _analytic->SendRewardedAdApiCalledEvent(); }
void LogAnalytic::LogRewardedAdDisplayedEvent() { InitAnalyticIfNeeded(), _analytic->SendRewardedAdDisplayedEvent(); }
void LogAnalytic::LogRewardedAdCompleteEvent() { InitAnalyticIfNeeded(), _analytic->SendRewardedAdCompleteEvent(); }

void LogAnalytic::LogAdShowMinorCustomEvent(const std::string& adType, const std::string& where) {
  InitAnalyticIfNeeded();
  // Only the placement is cleaned; adType goes into the event name exactly as the caller spelled
  // it.
  _analytic->SendAdShowMinorCustomEvent(adType, MSDKServices::ValidateEventName(where));
}

void LogAnalytic::LogAdShowCustomEvent(const std::string& adType, int level, LevelDifficulty difficulty,
                                       const std::string& where) {
  InitAnalyticIfNeeded();
  // Cleaned here too, though it is only a parameter, so both ad-show events report a placement
  // under the same spelling.
  _analytic->SendAdShowCustomEvent(adType, level, difficulty, MSDKServices::ValidateEventName(where));
}

void LogAnalytic::LogAdOpenCustomEvent(const std::string& adType) {
  InitAnalyticIfNeeded(), _analytic->SendAdOpenCustomEvent(adType);
}
void LogAnalytic::LogAdCompleteCustomEvent(const std::string& adType) {
  InitAnalyticIfNeeded(), _analytic->SendAdCompleteCustomEvent(adType);
}

// Looks for the space character only; tabs and line breaks do not count.
bool MSDKServices::IsContainWhiteSpace(std::string_view str) { return str.find(' ') != std::string_view::npos; }

// For example, " Main Menu " becomes "main_menu", while "shop-1" becomes "invalid_name".
std::string MSDKServices::ValidateEventName(std::string_view eventName) {
  if (eventName.empty()) return "not_specified";
  std::string s;
  // The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can be.
  for (char c : eventName) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && isSpace(s.back())) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && isSpace(s[start])) ++start;
  s.erase(0, start);
  // Trimming has to come before this step, or " win " would turn into "_win_" instead of "win".
  if (IsContainWhiteSpace(s))
    for (char& c : s)
      if (c == ' ') c = '_';
  // One unfit character rejects the whole name. A tab between words ends up here, since only
  // spaces were replaced.
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "invalid_name";
  return s;
}

}  // namespace MSDK
