#pragma once
// SpriteAnimator: cycles the sprite of the SpriteRenderer on its object
// through a list of frames, `secondsPerFrame` each (game time, times
// `speed`). Without loop it stops on the last frame. Disabling the
// animator freezes the current frame; enabled again, it goes on from it.
//
// The frame shown is a function of game time since the cycle began, so
// the SpriteAnimation subsystem advances only the animators in or near the
// camera's view: one out of sight keeps its last frame, and shows the right
// one again as soon as it comes near. A change of `secondsPerFrame`,
// `speed` or `loop` counts from the last frame the animator was advanced.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

struct Sprite;
class SpriteAnimation;
class SpriteRenderer;

class SpriteAnimator : public Behaviour {
 public:
  SpriteAnimator() { watchObject(); }

  std::vector<const Sprite*> frames;
  float secondsPerFrame = 0.1f;
  float speed = 1;
  bool loop = true;

  /// Starts a new cycle from its first frame (no-op if it is already playing these frames).
  void play(const std::vector<const Sprite*>& cycle, float secondsEach);
  void restart();
  /// The frame shown since it was last advanced.
  int frameIndex() const { return index_; }
  bool finished() const { return !loop && !frames.empty() && index_ == static_cast<int>(frames.size()) - 1; }

  void start() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  void onObjectChanged(ObjectChange change) override;

 private:
  friend class SpriteAnimation;
  /// Shows the frame due at game time `now`.
  void advance(double now);
  /// Frames into the cycle at `at` with the rate last seen.
  double phaseAt(double at) const;
  void show();
  void join();
  void leave();

  SpriteRenderer* target_ = nullptr;
  int index_ = 0;
  // The cycle: `anchorPhase_` frames in at game time `anchorTime_`, going
  // on at the rate seen at the last advance.
  double anchorTime_ = 0;
  double anchorPhase_ = 0;
  double lastAdvance_ = 0;
  float seenSecondsPerFrame_ = 0;
  float seenSpeed_ = 0;
  bool seenLoop_ = true;
  bool frozen_ = false;
  bool begun_ = false;
  // Filing in the SpriteAnimation subsystem.
  SpriteAnimation* system_ = nullptr;  ///< while joined
  Vec2 filedAt_;
  std::uint64_t cell_ = 0;
  std::size_t cellIndex_ = 0;
  std::size_t allIndex_ = 0;
  std::size_t movedIndex_ = 0;
  bool movedListed_ = false;
};

}  // namespace eng
