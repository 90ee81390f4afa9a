#pragma once
// FPSScript: a frames-per-second label, refreshed every half second of game
// time: yellow below 30 frames a second, green from 30 up. While the game
// is paused the label keeps its last value. F3 shows or hides it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace eng {
class Text;
}

class FPSScript : public eng::Behaviour {
 public:
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  eng::Text* text = nullptr;

  static constexpr eng::Color kSlow{1, 0.92156863f, 0.015686275f, 1};
  static constexpr eng::Color kFast{0, 1, 0, 1};

  void start() override;
  void update() override;
};

/// Shows or hides the frame-rate label with F3.
class FpsToggle : public eng::Behaviour {
 public:
  eng::Handle<eng::GameObject> label;
  void update() override;
};

/// A frame-rate label in the top-right corner that lives for the whole
/// run, above everything; hidden until F3 unless `visible`.
eng::GameObject& BuildFpsCounter(eng::Engine& engine, bool visible);
