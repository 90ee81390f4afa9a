/*
 * Decodes Ogg Vorbis data from an SDL stream into mono 16-bit samples at the mixer's rate. open()
 * ties vorbisfile to the stream and creates a converter for the source format. read() then has
 * fill() decode blocks into that converter until enough is waiting, and takes samples out;
 * decodeAll() repeats this to the end. convert_ and ended_ carry the state between calls, and
 * rewind() resets both.
 */
#include "engine/audio/detail/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <vector>

namespace eng::detail {
namespace {

// libvorbisfile reads through these, so a file is read from SDL's stream
// (a data file or bytes in memory) a block at a time.
std::size_t readRw(void* out, std::size_t size, std::size_t count, void* rw) {
  return SDL_RWread(static_cast<SDL_RWops*>(rw), out, size, count);
}
int seekRw(void* rw, ogg_int64_t offset, int whence) {
  const int mode = whence == SEEK_SET ? RW_SEEK_SET : whence == SEEK_CUR ? RW_SEEK_CUR : RW_SEEK_END;
  return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, mode) < 0 ? -1 : 0;
}
long tellRw(void* rw) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }

constexpr int kDecodeBytes = 4096;

}  // namespace

// open is set only once vorbisfile has accepted the stream, so ov_clear() does not run after a
// failed open, while rw is closed either way.
struct OggStream::File {
  SDL_RWops* rw = nullptr;
  OggVorbis_File vf{};
  bool open = false;
  int channels = 1;
  ~File() {
    if (open) ov_clear(&vf);
    if (rw) SDL_RWclose(rw);
  }
};

OggStream::OggStream() : file_(std::make_unique<File>()) {}

OggStream::~OggStream() {
  if (convert_) SDL_FreeAudioStream(convert_);
}

std::unique_ptr<OggStream> OggStream::open(SDL_RWops* rw, std::string& error) {
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<OggStream> s(new OggStream());
  // Handed over before anything below can fail, so each early return closes rw through File's
  // destructor.
  s->file_->rw = rw;
  const ov_callbacks io{readRw, seekRw, nullptr, tellRw};  // the stream is closed with the File
  if (ov_open_callbacks(rw, &s->file_->vf, nullptr, 0, io) != 0) {
    error = "not an Ogg Vorbis file";
    return nullptr;
  }
  s->file_->open = true;
  const vorbis_info* info = ov_info(&s->file_->vf, -1);
  if (!info || info->channels < 1 || info->rate <= 0) {
    error = "an Ogg Vorbis file without sound";
    return nullptr;
  }
  s->file_->channels = info->channels;
  s->convert_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                   AUDIO_S16SYS, 1, Mixer::kFrequency);
  if (!s->convert_) {
    error = SDL_GetError();
    return nullptr;
  }
  return s;
}

std::shared_ptr<const Samples> OggStream::decodeAll(SDL_RWops* rw, std::string& error) {
  auto stream = open(rw, error);
  if (!stream) return nullptr;
  auto samples = std::make_shared<Samples>();
  std::int16_t block[kDecodeBytes / 2];
  for (int n; (n = stream->read(block, kDecodeBytes / 2)) > 0;) samples->insert(samples->end(), block, block + n);
  samples->shrink_to_fit();
  return samples;
}

// True means read() may try again, even when a gap added nothing; false ends its loop.
bool OggStream::fill() {
  // One block of the file into the converter; at the end, what it holds back.
  if (ended_) return false;
  char bytes[kDecodeBytes];
  int section = 0;
  const long got = ov_read(&file_->vf, bytes, kDecodeBytes, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
  if (got == OV_HOLE) return true;  // a gap in the data: vorbisfile goes on after it
  if (got <= 0) {
    ended_ = true;
    // The converter's held-back tail becomes available here, so read() can still return it after
    // this false.
    SDL_AudioStreamFlush(convert_);
    return false;
  }
  return SDL_AudioStreamPut(convert_, bytes, static_cast<int>(got)) == 0;
}

int OggStream::read(std::int16_t* out, int count) {
  // Sizes here are in bytes: 1024 samples ask for 2048, which 4096 bytes of 44100 Hz stereo yield
  // once mixed to mono.
  const int want = count * 2;
  while (SDL_AudioStreamAvailable(convert_) < want && fill()) {
  }
  const int got = SDL_AudioStreamGet(convert_, out, want);
  return got > 0 ? got / 2 : 0;
}

bool OggStream::rewind() {
  // Leftover converted samples would otherwise sound before the first ones, and a set ended_ would
  // keep fill() from reading.
  SDL_AudioStreamClear(convert_);
  ended_ = false;
  return ov_pcm_seek(&file_->vf, 0) == 0;
}

}  // namespace eng::detail
