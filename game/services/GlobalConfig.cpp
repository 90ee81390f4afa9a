/*
 * Keeps the app's settings in Prefs and mirrors the sound switch and the consent-answered flag in
 * the live object. Start handles the first open, then loads the switches, passes consent to the
 * analytics store and sets up reminders; update then looks for due ones at intervals. The static
 * methods work on the stored values, so most need no live object.
 */
#include "game/services/GlobalConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameDefine.h"
#include "game/core/Prefs.h"
#include "game/services/RemoteConfig.h"
#include "game/services/analytics/AnalyticsStore.h"

namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr double kCoinCeiling = 1e17;

}  // namespace

void GlobalConfig::awake() { instance = this; }

void GlobalConfig::onDestroy() {
  // A newer object may have taken the place already; destroying the old one must not clear it.
  if (instance == this) instance = nullptr;
}

void GlobalConfig::start() {
  // The flag is set along with the credit, so later starts do not add the coins again.
  if (Prefs::GetInt(GameDefine::is_first_opened, 0) == 0) {
    Prefs::SetInt(GameDefine::is_first_opened, 1);
    UpdateCoin(static_cast<float>(RemoteConfig::Get().StartCoin));
  }
  isTurnOnSound = Prefs::GetInt(GameDefine::is_turn_on_sound, 1) == 1;
  isCacheIrcConsent = Prefs::GetInt(GameDefine::is_cache_irc_consent, 0) == 1;
  if (auto* store = MSDK::AnalyticsStore::Current()) store->SetConsent(ConsentGiven());
  // The dialog comes back at every start until it is answered: a start that
  // ended with it open must not leave the next one waiting for an answer.
  if (Prefs::GetInt(GameDefine::is_show_request_data, 0) == 0 || !isCacheIrcConsent) {
    if (eng::GameObject* dialog = requestDataUI.get()) dialog->setActive(true);
  }
  // A back end set before start is kept.
  if (!notifications) notifications = std::make_unique<MSDK::DesktopNotifications>(MSDK::MakePlatformNotifier());
  SetUpNotification();
  // Shows what fell due while the game was closed; reminders scheduled just above are at least a
  // day away.
  notifications->DeliverDue();
  nextReminderCheck_ = time().realtimeSinceStartup + kReminderCheckInterval;
  Prefs::Save();
}

void GlobalConfig::update() {
  if (!notifications || time().realtimeSinceStartup < nextReminderCheck_) return;
  nextReminderCheck_ = time().realtimeSinceStartup + kReminderCheckInterval;
  notifications->DeliverDue();
}

void GlobalConfig::SetUpNotification() {
  if (Prefs::GetInt(GameDefine::is_set_up_notification, 0) != 0 || !notifications) return;
  // Empties the schedule first, so it holds just the four below, counted from now: 3 days is
  // 259200 seconds.
  notifications->Initialize(true);
  for (const double days : {1.0, 3.0, 6.0, 9.0})
    notifications->Schedule({"Wobbleton Adventure!", "Come get your free coins", days * kDay, "icon_1", "icon_0", ""});
  Prefs::SetInt(GameDefine::is_set_up_notification, 1);
}

int GlobalConfig::GetLv() { return Prefs::GetInt(GameDefine::lv, 0); }
void GlobalConfig::IncreaseLv() { Prefs::SetInt(GameDefine::lv, GetLv() + 1); }
float GlobalConfig::GetCoin() { return Prefs::GetFloat(GameDefine::coin, 0); }

// The balance is kept whole and never below zero: 100 with a change of -150 gives 0, and 10 with
// 0.9 stays 10.
void GlobalConfig::UpdateCoin(float change) {
  double v = static_cast<double>(GetCoin()) + change;
  if (!(v > 0)) v = 0;  // also a NaN
  if (RemoteConfig::Get().ClampCoin == 1) v = std::min(v, kCoinCeiling);
  Prefs::SetFloat(GameDefine::coin, static_cast<float>(std::floor(v)));
}

void GlobalConfig::SetSound(bool on) {
  Prefs::SetInt(GameDefine::is_turn_on_sound, on ? 1 : 0);
  isTurnOnSound = on;
}

void GlobalConfig::ConsentDialogShown() {
  Prefs::SetInt(GameDefine::is_show_request_data, 1);
  Prefs::Save();
}

void GlobalConfig::AnswerConsent(bool yes) {
  Prefs::SetInt(GameDefine::irc_consent, yes ? 1 : 0);
  Prefs::SetInt(GameDefine::is_cache_irc_consent, 1);
  Prefs::Save();
  // ConsentAnswered reads this flag while an object lives, so it has to follow the stored answer.
  if (instance) instance->isCacheIrcConsent = true;
  if (auto* store = MSDK::AnalyticsStore::Current()) store->SetConsent(yes);
}

bool GlobalConfig::ConsentAnswered() {
  return instance ? instance->isCacheIrcConsent : Prefs::GetInt(GameDefine::is_cache_irc_consent, 0) == 1;
}

bool GlobalConfig::ConsentGiven() {
  // The answered flag is tested first because irc_consent reads as yes by default; without it, a
  // player who was never asked would count as consenting.
  return Prefs::GetInt(GameDefine::is_cache_irc_consent, 0) == 1 && Prefs::GetInt(GameDefine::irc_consent, 1) == 1;
}

const char* GlobalConfig::ConsentState() {
  if (Prefs::GetInt(GameDefine::is_cache_irc_consent, 0) != 1) return "Unanswered";
  return Prefs::GetInt(GameDefine::irc_consent, 1) == 1 ? "Yes" : "No";
}
