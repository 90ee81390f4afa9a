#pragma once
// Tweens: timed moves, fades, tints, scales, spins and value ramps.
//
//   engine.tweens().moveY(player, y - 4, 1.5f)
//       .setEase(eng::Ease::Linear)
//       .setOnComplete([this] { MoveToBonus(); });
//
// Start values are taken when the tween begins (after its delay). Tweens
// run on game time unless setIgnoreTimeScale() is asked, and end silently
// when their object is destroyed. They update once per frame, after the
// behaviours' update(). The reference a factory returns is valid for
// configuring the tween in the same statement; keep the id to cancel it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  OutBack, OutBounce,
};

/// Eased progress for t in [0, 1].
float ease(Ease e, float t);

using TweenId = std::uint64_t;

class Tween {
 public:
  Tween& setEase(Ease e) { ease_ = e; return *this; }
  Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
  /// Runs `loops` times in all, restarting from the start each time; -1 forever.
  Tween& setLoopClamp(int loops = -1) { loop_ = Loop::Clamp; loops_ = loops; return *this; }
  /// Goes there and back `loops` times; -1 forever.
  Tween& setLoopPingPong(int loops = -1) { loop_ = Loop::PingPong; loops_ = loops; return *this; }
  /// Called once, after the last step has been applied (never for endless loops).
  Tween& setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  /// Runs on real time: goes on at time scale 0.
  Tween& setIgnoreTimeScale(bool on = true) { realTime_ = on; return *this; }
  Tween& setName(std::string name) { name_ = std::move(name); return *this; }
  TweenId id() const { return id_; }
  const std::string& name() const { return name_; }

 private:
  friend class Tweener;
  enum class Loop { Once, Clamp, PingPong };
  using Apply = std::function<void(float)>;
  /// Reads the start values and returns the function that applies progress.
  using Begin = std::function<Apply()>;

  TweenId id_ = 0;
  Handle<GameObject> target_;
  Begin begin_;
  Apply apply_;
  float duration_ = 0;
  float elapsed_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::Linear;
  Loop loop_ = Loop::Once;
  int loops_ = 1;
  bool forward_ = true;
  bool realTime_ = false;
  bool dead_ = false;
  std::string name_;
  std::function<void()> onComplete_;
};

class Tweener {
 public:
  Tween& moveTo(GameObject& obj, Vec3 to, float time);
  Tween& moveLocalTo(GameObject& obj, Vec3 to, float time);
  Tween& moveBy(GameObject& obj, Vec3 delta, float time);
  Tween& moveX(GameObject& obj, float x, float time);
  Tween& moveY(GameObject& obj, float y, float time);
  Tween& moveLocalX(GameObject& obj, float x, float time);
  Tween& moveLocalY(GameObject& obj, float y, float time);
  /// Moves along a smooth curve through every point (the first is the start).
  Tween& movePath(GameObject& obj, std::vector<Vec3> points, float time);
  Tween& value(GameObject& owner, float from, float to, float time, std::function<void(float)> onUpdate);
  Tween& value(GameObject& owner, Vec3 from, Vec3 to, float time, std::function<void(Vec3)> onUpdate);
  Tween& value(GameObject& owner, Color from, Color to, float time, std::function<void(Color)> onUpdate);
  /// Fades every colourable component of the object and its children.
  Tween& alpha(GameObject& obj, float to, float time);
  Tween& color(GameObject& obj, Color to, float time);
  Tween& scale(GameObject& obj, Vec3 to, float time);
  /// Turns about z by `degrees` (add setLoopClamp() for an endless spin).
  Tween& rotateAround(GameObject& obj, float degrees, float time);
  /// Nothing moves; completes after `time` (a timer with a completion).
  Tween& delayedCall(GameObject& owner, float time, std::function<void()> call);

  /// Stops every tween of the object, optionally running their completions.
  void cancel(GameObject& obj, bool callComplete = false);
  void cancel(TweenId id);
  bool isTweening(const GameObject& obj) const;
  bool isTweening(TweenId id) const;
  std::size_t count() const;

  /// Advances every tween; called by the frame loop.
  void update(float deltaTime, float unscaledDeltaTime);
  void clear();

 private:
  Tween& add(GameObject& obj, float time, Tween::Begin begin);
  Tween& moveAxis(GameObject& obj, bool local, int axis, float to, float time);
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId nextId_ = 1;
};

}  // namespace eng
