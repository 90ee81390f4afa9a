#pragma once
// SpriteAnimator: cycles the sprite of the SpriteRenderer on its object
// through a list of frames, `secondsPerFrame` each (game time, times
// `speed`). Without loop it stops on the last frame. Disabling the
// animator freezes the current frame.
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

struct Sprite;
class SpriteRenderer;

class SpriteAnimator : public Behaviour {
 public:
  std::vector<const Sprite*> frames;
  float secondsPerFrame = 0.1f;
  float speed = 1;
  bool loop = true;

  /// Starts a new cycle from its first frame (no-op if it is already playing these frames).
  void play(const std::vector<const Sprite*>& cycle, float secondsEach);
  void restart();
  int frameIndex() const { return index_; }
  bool finished() const { return !loop && !frames.empty() && index_ == static_cast<int>(frames.size()) - 1; }

  void start() override;
  void update() override;

 private:
  void show();
  SpriteRenderer* target_ = nullptr;
  int index_ = 0;
  float clock_ = 0;
};

}  // namespace eng
