#include "game/services/GlobalConfig.h"

#include "game/core/GameDefine.h"
#include "game/core/Prefs.h"

void GlobalConfig::awake() { instance = this; }

void GlobalConfig::start() {
  isTurnOnSound = Prefs::GetInt(GameDefine::is_turn_on_sound, 1) == 1;
  isCacheIrcConsent = Prefs::GetInt(GameDefine::is_cache_irc_consent, 0) == 1;
}

void GlobalConfig::onDestroy() {
  if (instance == this) instance = nullptr;
}

void GlobalConfig::SetSound(bool on) {
  Prefs::SetInt(GameDefine::is_turn_on_sound, on ? 1 : 0);
  isTurnOnSound = on;
}
