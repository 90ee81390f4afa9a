#pragma once
// Tweens: timed moves, fades, tints, scales, spins and value ramps.
//
//   engine.tweens().moveY(player, y - 4, 1.5f)
//       .setEase(eng::Ease::Linear)
//       .setOnComplete([this] { MoveToBonus(); });
//
// Start values are taken when the tween begins (after its delay). Tweens
// run on game time unless setIgnoreTimeScale() is asked, and end silently
// when their object is destroyed. A behaviour starts its tweens through
// its own tweens() (the same factories); those belong to it and also end
// silently, without a step or a completion, once the behaviour or its
// object is destroyed, so a completion never runs on a freed behaviour. They update once per frame, after the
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

class Component;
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

/// The point at progress t in [0, 1] of the curve movePath follows through `pts`.
Vec3 pathPoint(const std::vector<Vec3>& pts, float t);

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
  /// The tween belongs to this component: it ends, without its completion,
  /// when the component or its object is destroyed.
  Tween& setOwner(Component& owner);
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
  Handle<Component> owner_;
  bool owned_ = false;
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
  friend class OwnedTweens;
  Tween& add(GameObject& obj, float time, Tween::Begin begin);
  Tween& moveAxis(GameObject& obj, bool local, int axis, float to, float time);
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId nextId_ = 1;
};

/// The tweens of one owner: Tweener's factories, each tween made here
/// owned by `owner` (see Tween::setOwner). Behaviour::tweens() gives one.
class OwnedTweens {
 public:
  OwnedTweens(Tweener& tweener, Component& owner) : t_(tweener), owner_(owner) {}

  Tween& moveTo(GameObject& obj, Vec3 to, float time) { return own(t_.moveTo(obj, to, time)); }
  Tween& moveLocalTo(GameObject& obj, Vec3 to, float time) { return own(t_.moveLocalTo(obj, to, time)); }
  Tween& moveBy(GameObject& obj, Vec3 delta, float time) { return own(t_.moveBy(obj, delta, time)); }
  Tween& moveX(GameObject& obj, float x, float time) { return own(t_.moveX(obj, x, time)); }
  Tween& moveY(GameObject& obj, float y, float time) { return own(t_.moveY(obj, y, time)); }
  Tween& moveLocalX(GameObject& obj, float x, float time) { return own(t_.moveLocalX(obj, x, time)); }
  Tween& moveLocalY(GameObject& obj, float y, float time) { return own(t_.moveLocalY(obj, y, time)); }
  Tween& movePath(GameObject& obj, std::vector<Vec3> points, float time) {
    return own(t_.movePath(obj, std::move(points), time));
  }
  Tween& value(GameObject& owner, float from, float to, float time, std::function<void(float)> onUpdate) {
    return own(t_.value(owner, from, to, time, std::move(onUpdate)));
  }
  Tween& value(GameObject& owner, Vec3 from, Vec3 to, float time, std::function<void(Vec3)> onUpdate) {
    return own(t_.value(owner, from, to, time, std::move(onUpdate)));
  }
  Tween& value(GameObject& owner, Color from, Color to, float time, std::function<void(Color)> onUpdate) {
    return own(t_.value(owner, from, to, time, std::move(onUpdate)));
  }
  Tween& alpha(GameObject& obj, float to, float time) { return own(t_.alpha(obj, to, time)); }
  Tween& color(GameObject& obj, Color to, float time) { return own(t_.color(obj, to, time)); }
  Tween& scale(GameObject& obj, Vec3 to, float time) { return own(t_.scale(obj, to, time)); }
  Tween& rotateAround(GameObject& obj, float degrees, float time) { return own(t_.rotateAround(obj, degrees, time)); }
  Tween& delayedCall(GameObject& owner, float time, std::function<void()> call) {
    return own(t_.delayedCall(owner, time, std::move(call)));
  }

  void cancel(GameObject& obj, bool callComplete = false) { t_.cancel(obj, callComplete); }
  void cancel(TweenId id) { t_.cancel(id); }
  bool isTweening(const GameObject& obj) const { return t_.isTweening(obj); }
  bool isTweening(TweenId id) const { return t_.isTweening(id); }

 private:
  Tween& own(Tween& t) { return t.setOwner(owner_); }
  Tweener& t_;
  Component& owner_;
};

}  // namespace eng
