#pragma once
// GlobalConfig: the app-wide switches read once per start from the
// settings store — whether sound is on and whether the data-consent
// question has been answered. It lives on an object of the start-up scene
// that survives scene loads; readers reach it through `instance` and, when
// a run skipped the start-up scene (a level started from the command
// line), fall back to the stored defaults: sound on, no answer yet.
#include "engine/core/Behaviour.h"

class GlobalConfig : public eng::Behaviour {
 public:
  /// The last created global configuration; nullptr before one exists.
  static inline GlobalConfig* instance = nullptr;

  bool isTurnOnSound = true;
  bool isCacheIrcConsent = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void TurnOnSound() { SetSound(true); }
  void TurnOffSound() { SetSound(false); }

  /// Sound is on: the live switch, or the default when there is no configuration.
  static bool SoundOn() { return !instance || instance->isTurnOnSound; }

 private:
  void SetSound(bool on);
};
