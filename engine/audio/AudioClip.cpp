#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/OggLength.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/audio/detail/OggStream.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using detail::Mixer;
using detail::Samples;

float seconds(Uint32 bytes, int frequency, int channels, SDL_AudioFormat format) {
  const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  if (frequency <= 0 || bytesPerFrame <= 0) return 0;
  return static_cast<float>(static_cast<double>(bytes) / (double(frequency) * bytesPerFrame));
}

// The decoded length of a WAV file, or a negative value when it is not one.
float wavLength(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length)) return -1;
  SDL_FreeWAV(samples);
  return seconds(length, spec.freq, spec.channels, spec.format);
}

// A WAV file's samples in the mixer's format: any rate, width and channel
// count SDL reads, converted by SDL (channels are averaged to one).
std::shared_ptr<const Samples> decodeWav(SDL_RWops* rw, std::string& error) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL's one-shot converter keeps the exact length; its stream
  // converter holds back the last few milliseconds of a resampled clip.
  SDL_AudioCVT cvt;
  std::shared_ptr<Samples> out;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, Mixer::kFrequency) >= 0) {
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::copy(data, data + length, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0) {
      const auto* first = reinterpret_cast<const std::int16_t*>(work.data());
      out = std::make_shared<Samples>(first, first + cvt.len_cvt / 2);
    }
  }
  if (!out) error = SDL_GetError();
  SDL_FreeWAV(data);
  return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(std::string_view relativePath) {
  auto bytes = Assets::readFile(relativePath);
  if (!bytes) {
    logWarning("AudioClip: cannot read ", relativePath);
    return nullptr;
  }
  // Read once for the length; the samples come from the file when needed,
  // so a clip never played (or a run without sound) holds no audio at all.
  const bool ogg = looksLikeOgg(*bytes);
  const double length = ogg ? oggVorbisSeconds(*bytes) : wavLength(*bytes);
  if (length < 0) {
    logWarning("AudioClip: ", relativePath, ogg ? " is not a whole Ogg Vorbis file" : " is not a WAV or Ogg Vorbis file");
    return nullptr;
  }
  auto clip = std::shared_ptr<AudioClip>(new AudioClip({}, std::string(relativePath), static_cast<float>(length)));
  clip->streamed_ = ogg;
  clip->path_ = std::string(relativePath);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromMemory(std::string bytes, std::string name) {
  const bool ogg = looksLikeOgg(bytes);
  const double length = ogg ? oggVorbisSeconds(bytes) : wavLength(bytes);
  if (length < 0) {
    logWarning("AudioClip: ", name, ogg ? " is not a whole Ogg Vorbis file" : " is not a WAV or Ogg Vorbis file");
    return nullptr;
  }
  auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(bytes), std::move(name), static_cast<float>(length)));
  clip->streamed_ = ogg;
  return clip;
}

AudioClip::AudioClip(std::string bytes, std::string name, float length)
    : name_(std::move(name)), bytes_(std::move(bytes)), length_(length) {}

AudioClip::~AudioClip() = default;

SDL_RWops* AudioClip::openBytes() const {
  if (!path_.empty()) return Assets::open(path_);
  return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

std::shared_ptr<const Samples> AudioClip::samples() const {
  if (samples_ || decodeFailed_) return samples_;
  if (!Mixer::anyOpen()) return nullptr;  // no device: nothing is held
  std::string error;
  SDL_RWops* rw = openBytes();
  if (!rw) error = SDL_GetError();
  else samples_ = streamed_ ? detail::OggStream::decodeAll(rw, error) : decodeWav(rw, error);
  if (!samples_) {
    decodeFailed_ = true;
    logWarning("AudioClip: cannot decode ", name_, ": ", error);
    return nullptr;
  }
  // The samples replace a WAV held in memory; a streamed clip keeps what it streams from.
  if (!streamed_) std::string().swap(bytes_);
  return samples_;
}

std::unique_ptr<detail::OggStream> AudioClip::openStream() const {
  if (!streamed_ || !Mixer::anyOpen()) return nullptr;
  std::string error;
  auto stream = detail::OggStream::open(openBytes(), error);
  if (!stream) logWarning("AudioClip: cannot stream ", name_, ": ", error);
  return stream;
}

}  // namespace eng
