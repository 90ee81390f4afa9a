#include "engine/audio/detail/Mixer.h"

#include <algorithm>
#include <atomic>

#include "engine/audio/detail/OggStream.h"

namespace eng::detail {

// Holds the device's lock: the audio thread mixes no buffer meanwhile.
struct Mixer::Lock {
  explicit Lock(SDL_AudioDeviceID d) : device(d) {
    if (device) SDL_LockAudioDevice(device);
  }
  ~Lock() {
    if (device) SDL_UnlockAudioDevice(device);
  }
  SDL_AudioDeviceID device;
};

namespace {
std::atomic<int> openMixers{0};
}

Mixer::Mixer() = default;

bool Mixer::anyOpen() { return openMixers.load() > 0; }

Mixer::~Mixer() { close(); }

bool Mixer::open() {
  if (device_) return true;
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = &Mixer::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to what the device takes, so the mix
  // is always in the one format the clips are decoded for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    error_ = SDL_GetError();
    return false;
  }
  sum_.assign(static_cast<std::size_t>(have.samples) * 2, 0.f);
  ++openMixers;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Mixer::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);  // waits for the callback to return
  device_ = 0;
  --openMixers;
  voices_.clear();
  stream_.reset();
}

void Mixer::setChannels(int count) {
  Lock lock(device_);
  voices_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void Mixer::play(int channel, std::shared_ptr<const Samples> samples, bool loop, float gain) {
  Lock lock(device_);
  if (channel < 0 || channel >= channels()) return;
  voices_[static_cast<std::size_t>(channel)] = {std::move(samples), 0, loop, gain};
}

void Mixer::halt(int channel) {
  Lock lock(device_);
  if (channel >= 0 && channel < channels()) voices_[static_cast<std::size_t>(channel)] = {};
}

void Mixer::setGain(int channel, float gain) {
  Lock lock(device_);
  if (channel >= 0 && channel < channels()) voices_[static_cast<std::size_t>(channel)].gain = gain;
}

std::vector<bool> Mixer::playing() const {
  Lock lock(device_);
  std::vector<bool> out(voices_.size());
  for (std::size_t i = 0; i < voices_.size(); ++i) out[i] = voices_[i].samples != nullptr;
  return out;
}

void Mixer::playStream(std::unique_ptr<OggStream> stream, bool loop, float gain) {
  std::unique_ptr<OggStream> old;
  {
    Lock lock(device_);
    old = std::move(stream_);
    stream_ = std::move(stream);
    streamLoop_ = loop;
    streamGain_ = gain;
  }
  // The old decoder closes its file outside the lock.
}

void Mixer::haltStream() { playStream(nullptr, false, streamGain_); }

bool Mixer::streamPlaying() const {
  Lock lock(device_);
  return stream_ != nullptr;
}

void Mixer::setStreamGain(float gain) {
  Lock lock(device_);
  streamGain_ = gain;
}

float Mixer::streamGain() const {
  Lock lock(device_);
  return streamGain_;
}

void Mixer::setTap(Tap tap) {
  Lock lock(device_);
  tap_ = std::move(tap);
}

void Mixer::callback(void* self, Uint8* stream, int bytes) {
  static_cast<Mixer*>(self)->mix(reinterpret_cast<std::int16_t*>(stream), bytes / 2);
}

void Mixer::mix(std::int16_t* out, int count) {
  const auto n = static_cast<std::size_t>(count);
  if (sum_.size() < n) sum_.resize(n);
  std::fill_n(sum_.begin(), n, 0.f);
  for (Voice& v : voices_) {
    if (!v.samples) continue;
    const Samples& s = *v.samples;
    for (std::size_t i = 0; i < n;) {
      if (v.position >= s.size()) {
        if (!v.loop || s.empty()) {
          v = {};  // finished: the channel is free again
          break;
        }
        v.position = 0;  // the next sample is the first again: no gap
      }
      const std::size_t run = std::min(n - i, s.size() - v.position);
      for (std::size_t k = 0; k < run; ++k) sum_[i + k] += v.gain * s[v.position + k];
      i += run;
      v.position += run;
    }
  }
  if (stream_) {
    if (decoded_.size() < n) decoded_.resize(n);
    for (std::size_t i = 0; i < n && stream_;) {
      int got = stream_->read(decoded_.data() + i, static_cast<int>(n - i));
      // At the end a looping piece starts again within the same buffer: no gap.
      if (got <= 0 && streamLoop_ && stream_->rewind()) got = stream_->read(decoded_.data() + i, static_cast<int>(n - i));
      if (got <= 0) {
        stream_.reset();  // ended (its decoder is freed here, on the audio thread)
        break;
      }
      for (std::size_t k = 0; k < static_cast<std::size_t>(got); ++k) sum_[i + k] += streamGain_ * decoded_[i + k];
      i += static_cast<std::size_t>(got);
    }
  }
  limiter_.process(sum_.data(), out, count);
  if (tap_) tap_(out, count);
}

}  // namespace eng::detail
