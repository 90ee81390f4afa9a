#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/Assets.h"
#include "engine/audio/OggLength.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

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

bool mixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(std::string_view relativePath) {
  auto bytes = Assets::readFile(relativePath);
  if (!bytes) {
    logWarning("AudioClip: cannot read ", relativePath);
    return nullptr;
  }
  // Read once for the length; the samples come from the file when needed,
  // so a clip never played (or a run without sound) holds no audio at all.
  double length = -1;
  const bool ogg = looksLikeOgg(*bytes);
  if (ogg) length = oggVorbisSeconds(*bytes);
  else length = wavLength(*bytes);
  if (length < 0) {
    // Another format SDL_mixer may read: it is held and decoded as before.
    if (!ogg) return fromMemory(std::move(*bytes), std::string(relativePath));
    logWarning("AudioClip: ", relativePath, " is not a whole Ogg Vorbis file");
    return nullptr;
  }
  auto clip = std::shared_ptr<AudioClip>(new AudioClip({}, std::string(relativePath), static_cast<float>(length)));
  clip->streamed_ = ogg;
  clip->path_ = std::string(relativePath);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromMemory(std::string bytes, std::string name) {
  if (looksLikeOgg(bytes)) {
    const double length = oggVorbisSeconds(bytes);
    if (length < 0) {
      logWarning("AudioClip: ", name, " is not a whole Ogg Vorbis file");
      return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(bytes), std::move(name), static_cast<float>(length)));
    clip->streamed_ = true;
    return clip;
  }
  const float length = wavLength(bytes);
  auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(bytes), std::move(name), length < 0 ? 0 : length));
  if (length >= 0) return clip;
  // Neither WAV nor Ogg: SDL_mixer may read it, but only with an open device.
  if (!mixerOpen()) {
    logWarning("AudioClip: ", clip->name(), " is not a WAV or Ogg file; its length is unknown without a device");
    return clip;
  }
  return clip->chunk() ? clip : nullptr;
}

AudioClip::AudioClip(std::string bytes, std::string name, float length)
    : name_(std::move(name)), bytes_(std::move(bytes)), length_(length) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

SDL_RWops* AudioClip::openBytes() const {
  if (!path_.empty()) return Assets::open(path_);
  return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

Mix_Chunk* AudioClip::chunk() const {
  if (chunk_ || decodeFailed_) return chunk_;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return nullptr;  // no mixer yet
  SDL_RWops* rw = openBytes();
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) {
    decodeFailed_ = true;
    logWarning("AudioClip: cannot decode ", name_, ": ", rw ? Mix_GetError() : SDL_GetError());
    return nullptr;
  }
  if (length_ == 0) length_ = seconds(chunk_->alen, frequency, channels, format);
  // The samples replace a WAV held in memory; a streamed clip keeps what it streams from.
  if (!streamed_) std::string().swap(bytes_);
  return chunk_;
}

Mix_Music* AudioClip::openStream() const {
  if (!streamed_ || !mixerOpen()) return nullptr;
  SDL_RWops* rw = openBytes();
  Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!music) logWarning("AudioClip: cannot stream ", name_, ": ", rw ? Mix_GetError() : SDL_GetError());
  return music;
}

}  // namespace eng
