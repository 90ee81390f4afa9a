/*
 * Derives the frame to show from game time and puts its sprite on the object's SpriteRenderer. The
 * phase is counted from an anchor, a time and the phase held at that time, rather than summed step
 * by step, so long gaps between advances do no harm. Starting, enabling, disabling and any change
 * of rate move the anchor. The animator is registered with the subsystem between join() and
 * leave().
 */
#include "engine/render/SpriteAnimator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {
// Clock sums drift by a few ulps; a frame due within this of now has begun.
constexpr double kPhaseSlack = 1e-4;
}  // namespace

// The pace is stored even when the same frames are already playing, so calling this each tick with
// a new `secondsEach` changes the speed without jumping back to frame 0.
void SpriteAnimator::play(const std::vector<const Sprite*>& cycle, float secondsEach) {
  secondsPerFrame = secondsEach;
  if (cycle == frames) return;
  frames = cycle;
  restart();
}

void SpriteAnimator::restart() {
  index_ = 0;
  const double now = time().time;
  anchorTime_ = lastAdvance_ = now;
  anchorPhase_ = 0;
  seenSecondsPerFrame_ = secondsPerFrame;
  seenSpeed_ = speed;
  seenLoop_ = loop;
  show();
}

void SpriteAnimator::start() {
  target_ = gameObject().getComponent<SpriteRenderer>();
  begun_ = true;
  const double now = time().time;
  anchorTime_ = lastAdvance_ = now;
  anchorPhase_ = index_;
  seenSecondsPerFrame_ = secondsPerFrame;
  seenSpeed_ = speed;
  seenLoop_ = loop;
  frozen_ = false;
  show();
  join();
}

void SpriteAnimator::onEnable() {
  if (!begun_) return;  // start() joins
  if (frozen_) {
    // Goes on from the frame it froze on.
    anchorTime_ = lastAdvance_ = time().time;
    frozen_ = false;
  }
  join();
}

void SpriteAnimator::onDisable() {
  if (!begun_) return;
  // Uses the last advance rather than the present, because that is the frame on screen. It must
  // run before anchorTime_ changes, since phaseAt() reads it.
  anchorPhase_ = phaseAt(lastAdvance_);
  anchorTime_ = lastAdvance_;
  frozen_ = true;
  leave();
}

double SpriteAnimator::phaseAt(double at) const {
  if (seenSecondsPerFrame_ <= 0) return anchorPhase_;
  return anchorPhase_ + (at - anchorTime_) * static_cast<double>(seenSpeed_) / seenSecondsPerFrame_;
}

void SpriteAnimator::advance(double now) {
  if (frames.empty() || secondsPerFrame <= 0) return;
  const int n = static_cast<int>(frames.size());
  if (secondsPerFrame != seenSecondsPerFrame_ || speed != seenSpeed_ || loop != seenLoop_) {
    // The new rate runs from the last advance; a cycle held on its last
    // frame goes on from there.
    anchorPhase_ = seenLoop_ ? phaseAt(lastAdvance_) : std::min(phaseAt(lastAdvance_), static_cast<double>(n - 1));
    // Moved only after the phaseAt() calls above, which need the old anchor and the old rate.
    anchorTime_ = lastAdvance_;
    seenSecondsPerFrame_ = secondsPerFrame;
    seenSpeed_ = speed;
    seenLoop_ = loop;
  }
  lastAdvance_ = now;
  // With the slack, a phase of 2.99995 already counts as frame 3.
  const double frame = std::floor(phaseAt(now) + kPhaseSlack);
  if (loop) {
    // fmod keeps the sign of the frame, so a negative speed needs the extra step: frame -1 of 4
    // gives -1, then 3.
    const double wrapped = std::fmod(frame, static_cast<double>(n));
    index_ = static_cast<int>(wrapped < 0 ? wrapped + n : wrapped);
  } else {
    index_ = frame >= n - 1 ? n - 1 : frame < 0 ? 0 : static_cast<int>(frame);
  }
  show();
}

void SpriteAnimator::show() {
  if (!target_) target_ = gameObject().getComponent<SpriteRenderer>();
  // `frames` is public and may have been shortened since index_ was set; the renderer then keeps
  // its old sprite.
  if (target_ && !frames.empty() && index_ < static_cast<int>(frames.size()))
    target_->sprite = frames[static_cast<std::size_t>(index_)];
}

void SpriteAnimator::join() {
  if (!system_) engine().system<SpriteAnimation>().add(*this);
}

void SpriteAnimator::leave() {
  if (system_) system_->remove(*this);
}

void SpriteAnimator::onObjectChanged(ObjectChange change) {
  // movedListed_ keeps an animator from being listed twice when it moves several times between
  // visits.
  if (change != ObjectChange::Layer && system_ && !movedListed_) system_->moved(*this);
}

}  // namespace eng
