#pragma once
// GlobalConfig: the app-wide switches of one start, on an object of the
// start-up scene that survives scene loads.
//
// At start it credits StartCoin to the services' coin balance on the very
// first open, reads the stored sound switch and consent answer, opens the
// data-consent dialog while no answer is stored (so a start that ended
// with the dialog open asks again next time), and schedules the reminder
// notifications once per installation. Readers reach it through
// `instance`; without one (a level started from the command line) the
// static readers fall back to the stored values.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/services/LocalNotifications.h"

namespace eng {
struct Sprite;
}

class GlobalConfig : public eng::Behaviour {
 public:
  /// The last created global configuration; nullptr before one exists.
  static inline GlobalConfig* instance = nullptr;
  /// Seconds of real time between looks for due reminders while the game runs.
  static constexpr float kReminderCheckInterval = 30;

  eng::Handle<eng::GameObject> requestDataUI;  ///< the data-consent dialog, inactive until shown
  bool testNotchDevices = false;
  const eng::Sprite* spHpAlly = nullptr;
  const eng::Sprite* spHpEnemy = nullptr;
  eng::Handle<eng::GameObject> animAdsNotAvailable;
  bool isTurnOnSound = true;
  bool isCacheIrcConsent = false;

  /// The reminders' back end; the desktop one unless set before start.
  std::unique_ptr<MSDK::LocalNotifications> notifications;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static int GetLv();
  static void IncreaseLv();
  static void UpdateCoin(float change);
  static float GetCoin();
  void TurnOnSound() { SetSound(true); }
  void TurnOffSound() { SetSound(false); }
  void SetUpNotification();

  /// The consent dialog opened: it is not shown again unless it goes unanswered.
  static void ConsentDialogShown();
  /// The player answered the consent dialog (true = yes).
  static void AnswerConsent(bool yes);

  /// Sound is on: the live switch, or the default when there is no configuration.
  static bool SoundOn() { return !instance || instance->isTurnOnSound; }
  /// The consent question has an answer this run.
  static bool ConsentAnswered();
  /// The player said yes (only once answered; "No" or no answer keep data on the device).
  static bool ConsentGiven();
  /// "Yes", "No" or "Unanswered", for reports.
  static const char* ConsentState();

 private:
  void SetSound(bool on);
  double nextReminderCheck_ = 0;
};
