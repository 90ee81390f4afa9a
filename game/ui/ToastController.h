#pragma once
// ToastController: a short message that rises a little, fades and removes
// its own object. It runs on real time, so it also plays over a paused
// level; several toasts can be up at once.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class ToastController : public eng::Behaviour {
 public:
  /// The child whose label shows the message.
  eng::Handle<eng::GameObject> text;
  float riseSeconds = 1.6f;
  float rise = 60;

  void SetText(const std::string& txt);
  void start() override;
  /// Removes the toast (at the end of its animation).
  void Destroy();
};
