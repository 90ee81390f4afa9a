#pragma once
// RequestDataUI: the data-consent question asked once per installation
// before ads start. It pops up when shown and records at once that it was
// shown; the answer is stored when it has shrunk away, and then releases
// the advertising start-up and the start-up screen (GlobalConfig's
// isCacheIrcConsent). The dialog's object is removed after the answer.
#include "engine/core/Behaviour.h"

class RequestDataUI : public eng::Behaviour {
 public:
  static constexpr float kPopSeconds = 0.3f;

  void onEnable() override { Show(); }

  void Show();
  void Hide(int consent);
  void Close(int consent) { Hide(consent); }
  void OnClickYes() { Hide(1); }
  void OnClickNo() { Hide(0); }

 private:
  bool answered_ = false;
};
