#include "engine/audio/detail/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

Limiter::Limiter() : release_(1.f - std::exp(-1.f / (kReleaseSeconds * kSampleRate))) { wanted_.fill(1.f); }

void Limiter::process(const float* in, std::int16_t* out, int count) {
  for (int i = 0; i < count; ++i) {
    // The slot at head_ holds the sample that went out last; the new one
    // takes it, and the oldest left in the ring goes out now.
    if (wanted_[static_cast<std::size_t>(head_)] < 1.f) --loudInRing_;
    const float x = in[i];
    const float size = std::fabs(x);
    const float wanted = size > kCeiling ? kCeiling / size : 1.f;
    if (wanted < 1.f) ++loudInRing_;
    samples_[static_cast<std::size_t>(head_)] = x;
    wanted_[static_cast<std::size_t>(head_)] = wanted;
    head_ = head_ + 1 == kRing ? 0 : head_ + 1;

    // The gain this sample may have: each loud sample k places ahead limits
    // it to a straight ramp from 1 (kLookahead ahead) down to what the loud
    // sample asks for (when it goes out).
    float target = 1.f;
    if (loudInRing_ > 0) {
      for (int k = 0; k < kRing; ++k) {
        int j = head_ + k;
        if (j >= kRing) j -= kRing;
        const float w = wanted_[static_cast<std::size_t>(j)];
        if (w < 1.f) target = std::min(target, w + (1.f - w) * static_cast<float>(k) / kLookahead);
      }
    }
    if (target < gain_) {
      gain_ = target;
      hold_ = kHoldSamples;
    } else if (hold_ > 0) {
      --hold_;
    } else if (gain_ < 1.f) {
      // Aiming a little past 1 makes the gain arrive at exactly 1 in a
      // bounded time (an exact pass-through again) without a step.
      gain_ = std::min({target, 1.f, gain_ + (kReleaseAim - gain_) * release_});
    }
    const float y = samples_[static_cast<std::size_t>(head_)] * gain_;
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(y, -32768.f, 32767.f)));
  }
}

}  // namespace eng::detail
