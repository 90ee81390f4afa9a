#pragma once
// KeepAwake: the game's wish that the display stay on (no screen saver, no
// dimming) — while a level is played, say. The platform layer applies it
// to the OS each frame; headless runs only keep the wish.
#include "engine/core/Subsystem.h"

namespace eng {

class Engine;

class KeepAwake : public Subsystem {
 public:
  explicit KeepAwake(Engine&) {}
  void setRequested(bool on) { requested_ = on; }
  bool requested() const { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace eng
