#include "engine/render/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void SpriteAnimator::play(const std::vector<const Sprite*>& cycle, float secondsEach) {
  secondsPerFrame = secondsEach;
  if (cycle == frames) return;
  frames = cycle;
  restart();
}

void SpriteAnimator::restart() {
  index_ = 0;
  clock_ = 0;
  show();
}

void SpriteAnimator::start() {
  target_ = gameObject().getComponent<SpriteRenderer>();
  show();
}

void SpriteAnimator::update() {
  if (frames.empty() || secondsPerFrame <= 0) return;
  clock_ += time().deltaTime * speed;
  const int n = static_cast<int>(frames.size());
  while (clock_ >= secondsPerFrame) {
    clock_ -= secondsPerFrame;
    if (index_ + 1 < n) ++index_;
    else if (loop) index_ = 0;
    else clock_ = 0;
  }
  show();
}

void SpriteAnimator::show() {
  if (!target_) target_ = gameObject().getComponent<SpriteRenderer>();
  if (target_ && !frames.empty()) target_->sprite = frames[static_cast<std::size_t>(index_)];
}

}  // namespace eng
