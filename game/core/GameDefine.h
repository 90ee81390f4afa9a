#pragma once
// GameDefine: key names of the start-up, sound and consent switches.
#include <string_view>

struct GameDefine {
  static constexpr std::string_view is_first_opened = "is_first_opened";
  static constexpr std::string_view is_turn_on_sound = "is_turn_on_sound";
  static constexpr std::string_view is_show_rate = "is_show_rate";
  static constexpr std::string_view is_set_up_notification = "is_set_up_notification";
  static constexpr std::string_view is_show_request_data = "is_show_request_data";
  static constexpr std::string_view irc_consent = "irc_consent";
  static constexpr std::string_view is_cache_irc_consent = "is_cache_irc_consent";
  // The services layer's own level counter and coin balance.
  static constexpr std::string_view lv = "lv";
  static constexpr std::string_view coin = "coin";
};
