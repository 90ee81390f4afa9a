/*
 * Plays one named state at a time by moving a clock along its keyframe channels and writing the
 * sampled values to the object. play() picks the state and shows its first frame at once; update()
 * then advances the clock, wraps or finishes it, and passes the time to apply(). A name with no
 * state leaves what is playing untouched.
 */
#include "engine/render/StateAnimator.h"

#include <algorithm>

#include "engine/core/Colorable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animatable.h"

namespace eng {

namespace {

template <class T>
T sample(const std::vector<StateAnimator::Key<T>>& keys, float t) {
  // Keys must be in rising time order and not empty; apply() checks for emptiness first. Times
  // outside the keys hold the first or last value.
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // With keys at 1 and 3, t = 1.5 gives 0.25 of the way.
    if (t < keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      const float span = b.time - a.time;
      return lerp(a.value, b.value, span > 0 ? (t - a.time) / span : 1.f);
    }
  }
  return keys.back().value;
}

template <class T>
float lastTime(const std::vector<StateAnimator::Key<T>>& keys) {
  return keys.empty() ? 0.f : keys.back().time;
}

}  // namespace

float StateAnimator::State::length() const {
  // The longest channel sets the length; shorter ones hold their last value until then.
  return std::max({lastTime(position), lastTime(scale), lastTime(alpha)});
}

bool StateAnimator::play(std::string_view name) {
  auto it = states_.find(name);
  if (it == states_.end()) return false;
  current_ = it->first;
  clock_ = 0;
  playing_ = true;
  apply(it->second, 0);
  return true;
}

void StateAnimator::stop() { playing_ = false; }

void StateAnimator::update() {
  if (!playing_) return;
  auto it = states_.find(current_);
  if (it == states_.end()) {
    playing_ = false;
    return;
  }
  const State& s = it->second;
  clock_ += useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
  const float len = s.length();
  // A looping state of zero length would never leave the subtraction loop, so it finishes like a
  // plain one.
  if (s.loop && len > 0) {
    while (clock_ >= len) clock_ -= len;
  } else if (clock_ >= len) {
    // The clock may have overshot, so the exact end is applied.
    apply(s, len);
    playing_ = false;
    // The callback may call play(), which changes current_, so it gets a copy; playing_ is cleared
    // beforehand so that such a restart lasts.
    const std::string done = current_;
    if (onComplete) onComplete(done);
    return;
  }
  apply(s, clock_);
}

void StateAnimator::apply(const State& s, float t) {
  GameObject& o = gameObject();
  if (!s.position.empty()) {
    const Vec3 p = sample(s.position, t);
    if (auto* a = o.getComponent<Animatable>()) a->setAnimatedPosition(p);
    else o.setLocalPosition(p);
  }
  if (!s.scale.empty()) o.setLocalScale(sample(s.scale, t));
  if (!s.alpha.empty()) {
    const float alpha = sample(s.alpha, t);
    for (Colorable* c : o.getComponents<Colorable>()) c->setColor(c->color().withAlpha(alpha));
  }
}

}  // namespace eng
