/*
 * Runs timed changes of objects and values. Each factory method wraps its work in a Begin function
 * and hands it to add(), which only queues it. On the tween's first step after its delay, update()
 * calls Begin, which reads the start values and returns the Apply function; from then on Apply
 * gets the eased progress. Ended and cancelled tweens are only marked dead, and update() erases
 * them after its walk, so callbacks may add or cancel tweens meanwhile. Closures hold handles, not
 * references, and update() checks the target before it calls them.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

// Maps progress to eased progress. The input is clamped to 0..1, but the result may leave that
// range: OutBack at 0.5 gives about 1.09.
float ease(Ease e, float t) {
  t = clamp01(t);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // The power alone gives 2^-10, about 0.001, at t = 0, so the start is set to exactly 0;
    // OutExpo does the same for its end.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
    // Four parabolas with the same curvature. The first three end at 1, where the next begins, and
    // the later ones dip to 0.75, 0.9375 and 0.984375, so each bounce is smaller.
    case Ease::OutBounce: {
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
      if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

// Centripetal-free uniform Catmull-Rom through every point; the ends are
// mirrored so the curve starts and stops on the first and last point.
Vec3 pathPoint(const std::vector<Vec3>& pts, float t) {
  // Needs at least one point; movePath() keeps empty lists away. A single point has no segment,
  // and size() - 2 below would wrap around.
  if (pts.size() == 1) return pts[0];
  const float segs = static_cast<float>(pts.size() - 1);
  const float f = clamp01(t) * segs;
  // The cap keeps t = 1 inside the last segment. With 4 points, t = 0.5 gives f = 1.5, so i = 1
  // and u = 0.5; t = 1 gives f = 3, so i = 2 and u = 1.
  std::size_t i = std::min(static_cast<std::size_t>(f), pts.size() - 2);
  const float u = f - static_cast<float>(i);
  const Vec3 p1 = pts[i], p2 = pts[i + 1];
  const Vec3 p0 = i == 0 ? p1 * 2.f - p2 : pts[i - 1];
  const Vec3 p3 = i + 2 < pts.size() ? pts[i + 2] : p2 * 2.f - p1;
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) * 0.5f;
}

namespace {

std::vector<Colorable*> colorables(GameObject& obj) {
  return obj.getComponentsInChildren<Colorable>(true);
}

}  // namespace

Tween& Tween::setOwner(Component& owner) {
  owner_ = owner;
  // Kept apart from the handle, since an empty handle alone can't tell a tween that never had an
  // owner from one whose owner is gone.
  owned_ = true;
  return *this;
}

namespace {
// An owned tween whose owner is gone or going: it must neither step nor complete.
bool ownerGone(const Handle<Component>& owner, bool owned) {
  if (!owned) return false;
  const Component* c = owner.get();
  return !c || c->isPendingDestroy();
}
}  // namespace

// The tween lives on the heap, so the returned reference outlasts growth of the list and ends when
// the tween is erased. A negative time counts as 0, which completes on the first step unless the
// tween loops endlessly.
Tween& Tweener::add(GameObject& obj, float time, Tween::Begin begin) {
  auto t = std::make_unique<Tween>();
  t->id_ = nextId_++;
  t->target_ = obj;
  t->duration_ = std::max(0.f, time);
  t->begin_ = std::move(begin);
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& Tweener::moveTo(GameObject& obj, Vec3 to, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, to]() -> Tween::Apply {
    // Read when the tween starts, not when it is made, so a move made during the delay doesn't
    // cause a jump back.
    const Vec3 from = h->position();
    return [h, from, to](float k) { h->setPosition(lerp(from, to, k)); };
  });
}

Tween& Tweener::moveLocalTo(GameObject& obj, Vec3 to, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, to]() -> Tween::Apply {
    const Vec3 from = h->localPosition();
    return [h, from, to](float k) { h->setLocalPosition(lerp(from, to, k)); };
  });
}

Tween& Tweener::moveBy(GameObject& obj, Vec3 delta, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, delta]() -> Tween::Apply {
    const Vec3 from = h->position();
    // Computed from the fixed start, not added step by step, so rounding doesn't pile up: from x =
    // 3 with a delta of 2, k = 0.5 sets x = 4.
    return [h, from, delta](float k) { h->setPosition(from + delta * k); };
  });
}

namespace {

// One coordinate of the world or local position, read and written.
struct Axis {
  bool local;
  int index;  // 0 = x, 1 = y
  float get(const GameObject& o) const {
    const Vec3 p = local ? o.localPosition() : o.position();
    return index == 0 ? p.x : p.y;
  }
  void set(GameObject& o, float v) const {
    // The position is read afresh on each write so the other coordinates keep their current
    // values; this lets moveX() and moveY() run together on one object.
    Vec3 p = local ? o.localPosition() : o.position();
    (index == 0 ? p.x : p.y) = v;
    local ? o.setLocalPosition(p) : o.setPosition(p);
  }
};

}  // namespace

Tween& Tweener::moveAxis(GameObject& obj, bool local, int axis, float to, float time) {
  Handle<GameObject> h(obj);
  const Axis a{local, axis};
  return add(obj, time, [h, a, to]() -> Tween::Apply {
    const float from = a.get(*h);
    return [h, a, from, to](float k) { a.set(*h, lerp(from, to, k)); };
  });
}

Tween& Tweener::moveX(GameObject& obj, float x, float time) { return moveAxis(obj, false, 0, x, time); }
Tween& Tweener::moveY(GameObject& obj, float y, float time) { return moveAxis(obj, false, 1, y, time); }
Tween& Tweener::moveLocalX(GameObject& obj, float x, float time) { return moveAxis(obj, true, 0, x, time); }
Tween& Tweener::moveLocalY(GameObject& obj, float y, float time) { return moveAxis(obj, true, 1, y, time); }

// The points are world positions and the object's own position isn't added, so it jumps to the
// first point at the start. An empty list moves nothing, but the tween still runs its time and
// completes.
Tween& Tweener::movePath(GameObject& obj, std::vector<Vec3> points, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, pts = std::move(points)]() -> Tween::Apply {
    if (pts.empty()) return [](float) {};
    return [h, pts](float k) { h->setPosition(pathPoint(pts, k)); };
  });
}

// The owner is only the tween's target: it is not changed, but its destruction ends the updates.
// An empty callback is allowed.
Tween& Tweener::value(GameObject& owner, float from, float to, float time, std::function<void(float)> onUpdate) {
  return add(owner, time, [from, to, fn = std::move(onUpdate)]() -> Tween::Apply {
    return [from, to, fn](float k) {
      if (fn) fn(lerp(from, to, k));
    };
  });
}

Tween& Tweener::value(GameObject& owner, Vec3 from, Vec3 to, float time, std::function<void(Vec3)> onUpdate) {
  return add(owner, time, [from, to, fn = std::move(onUpdate)]() -> Tween::Apply {
    return [from, to, fn](float k) {
      if (fn) fn(lerp(from, to, k));
    };
  });
}

Tween& Tweener::value(GameObject& owner, Color from, Color to, float time, std::function<void(Color)> onUpdate) {
  return add(owner, time, [from, to, fn = std::move(onUpdate)]() -> Tween::Apply {
    return [from, to, fn](float k) {
      if (fn) fn(lerp(from, to, k));
    };
  });
}

// The set of components and their start alphas are fixed when the tween starts, so children added
// later are not faded.
Tween& Tweener::alpha(GameObject& obj, float to, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, to]() -> Tween::Apply {
    std::vector<std::pair<Handle<Component>, float>> starts;
    for (Colorable* c : colorables(*h))
      if (auto* comp = dynamic_cast<Component*>(c)) starts.emplace_back(comp, c->color().a);
    // A component destroyed meanwhile yields null from its handle and is skipped. The current
    // colour is read each step, so only alpha is overwritten and other changes to red, green and
    // blue survive.
    return [starts, to](float k) {
      for (const auto& [comp, from] : starts)
        if (auto* c = dynamic_cast<Colorable*>(comp.get())) c->setColor(c->color().withAlpha(lerp(from, to, k)));
    };
  });
}

// Works like alpha(), but writes the whole colour, alpha included, so it overwrites an alpha tween
// running on the same components.
Tween& Tweener::color(GameObject& obj, Color to, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, to]() -> Tween::Apply {
    std::vector<std::pair<Handle<Component>, Color>> starts;
    for (Colorable* c : colorables(*h))
      if (auto* comp = dynamic_cast<Component*>(c)) starts.emplace_back(comp, c->color());
    return [starts, to](float k) {
      for (const auto& [comp, from] : starts)
        if (auto* c = dynamic_cast<Colorable*>(comp.get())) c->setColor(lerp(from, to, k));
    };
  });
}

Tween& Tweener::scale(GameObject& obj, Vec3 to, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, to]() -> Tween::Apply {
    const Vec3 from = h->localScale();
    return [h, from, to](float k) { h->setLocalScale(lerp(from, to, k)); };
  });
}

Tween& Tweener::rotateAround(GameObject& obj, float degrees, float time) {
  Handle<GameObject> h(obj);
  return add(obj, time, [h, degrees]() -> Tween::Apply {
    const Quat base = h->localRotation();
    // Scales the angle rather than blending two quaternions, so turns beyond 180 degrees are kept:
    // 720 at k = 0.25 is a half turn. Being on the right of the product, the turn is applied
    // before the base rotation.
    return [h, base, degrees](float k) { h->setLocalRotation(base * Quat::fromEulerZ(degrees * k)); };
  });
}

// An empty tween whose duration is the wait. If the owner is destroyed first, the call is dropped.
Tween& Tweener::delayedCall(GameObject& owner, float time, std::function<void()> call) {
  Tween& t = add(owner, time, []() -> Tween::Apply { return [](float) {}; });
  t.setOnComplete(std::move(call));
  return t;
}

// Walks by index because a completion may add tweens and so move the list's storage.
void Tweener::cancel(GameObject& obj, bool callComplete) {
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.dead_ || t.target_.get() != &obj) continue;
    // Marked before the completion runs, so a nested cancel() skips this tween and isTweening() no
    // longer counts it.
    t.dead_ = true;
    if (callComplete && t.onComplete_ && !ownerGone(t.owner_, t.owned_)) {
      auto fn = std::move(t.onComplete_);
      fn();
    }
  }
}

// Never runs the completion. An unknown id does nothing.
void Tweener::cancel(TweenId id) {
  for (auto& t : tweens_)
    if (t->id_ == id) t->dead_ = true;
}

bool Tweener::isTweening(const GameObject& obj) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead_ && t->target_.get() == &obj; });
}

bool Tweener::isTweening(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return !t->dead_ && t->id_ == id; });
}

std::size_t Tweener::count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_; }));
}

// Destroys the tweens at once instead of marking them, so references to them end here; no
// completion runs.
void Tweener::clear() { tweens_.clear(); }

void Tweener::update(float deltaTime, float unscaledDeltaTime) {
  // New tweens made by completions wait for the next frame.
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t->dead_) continue;
    // A destroyed object's tweens, and those of a destroyed owner, end at
    // once, not when it is freed at the end of the frame: no step, no
    // completion.
    if (!t->target_ || t->target_->isPendingDestroy() || ownerGone(t->owner_, t->owned_)) {
      t->dead_ = true;
      continue;
    }
    float dt = t->realTime_ ? unscaledDeltaTime : deltaTime;
    if (t->delay_ > 0) {
      t->delay_ -= dt;
      if (t->delay_ > 0) continue;
      // With 0.05 s of delay left and a 0.08 s frame, the delay goes to -0.03, so the tween starts
      // 0.03 s in.
      dt = -t->delay_;  // what is left of this frame after the delay
      t->delay_ = 0;
    }
    if (!t->apply_) t->apply_ = t->begin_();
    t->elapsed_ += dt;
    bool finished = false;
    // Loop boundaries inside one frame are handled one at a time.
    // A few ulps short of the end counts as the end.
    while (t->duration_ <= 0 || t->elapsed_ + 1e-5f >= t->duration_) {
      // Lands exactly on the end value, whatever the frame length; on the way back that end is
      // progress 0.
      t->apply_(ease(t->ease_, t->forward_ ? 1.f : 0.f));
      const bool endless = t->loops_ < 0;
      if (t->loop_ == Tween::Loop::PingPong) {
        t->forward_ = !t->forward_;
        // A loop counts only once the way back is done, that is when the flip makes `forward_`
        // true again: one loop is out and back.
        if (t->forward_ && !endless && --t->loops_ <= 0) { finished = true; break; }
      } else if (t->loop_ == Tween::Loop::Clamp) {
        if (!endless && --t->loops_ <= 0) { finished = true; break; }
      } else {
        finished = true;
        break;
      }
      // With no duration the subtraction below would never end the while loop. An endless tween
      // applies one pass a frame; a finite one finishes here.
      if (t->duration_ <= 0) { finished = !endless; break; }
      // Carries the excess into the next pass: a looping 0.5 s tween at 1.2 s crosses two ends and
      // goes on at 0.2 s, so k = 0.4.
      t->elapsed_ -= t->duration_;
    }
    if (finished) {
      // Set before the completion runs, so a cancel() made there passes over this tween and can't
      // complete it twice.
      t->dead_ = true;
      if (t->onComplete_) {
        auto fn = std::move(t->onComplete_);
        fn();  // may add tweens: `t` stays valid, tweens_ holds pointers
      }
      continue;
    }
    // An endless tween of zero length gets here too; it was applied above, and the division must
    // be skipped.
    if (t->duration_ > 0) {
      // The tolerance above can leave `elapsed_` slightly below 0 after the subtraction; ease()
      // clamps that away.
      const float k = t->elapsed_ / t->duration_;
      t->apply_(ease(t->ease_, t->forward_ ? k : 1 - k));
    }
  }
  // Erasing waits until the walk is over, since removing entries earlier would shift the indices
  // and free a tween still in use.
  std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
}

}  // namespace eng
