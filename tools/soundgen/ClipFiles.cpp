/*
 * Moves clips between disk and float buffers. Source text is parsed and rendered, while finished
 * clips are decoded to 16-bit samples and scaled; saving runs the other way through quantise() and
 * an encoder. The path's ending alone picks Ogg Vorbis or WAV, and failures surface as exceptions
 * that begin with the path.
 */
#include "tools/soundgen/ClipFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tools/soundgen/Effect.h"
#include "tools/soundgen/OggVorbis.h"
#include "tools/soundgen/SongRenderer.h"
#include "tools/soundgen/Wav.h"

namespace snd {
namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test must come first, since the unsigned subtraction would wrap for a string shorter
  // than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool isOggPath(const std::string& path) { return endsWith(path, ".ogg"); }

Buffer renderSourceFile(const std::string& path, bool music) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(eng::cat(path, ": cannot read"));
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return music ? renderSong(parseSong(text.str())) : renderEffect(parseEffect(text.str()));
  } catch (const SourceError& e) {
    // A SourceError does not know which file it came from, so the path is added here.
    throw std::runtime_error(eng::cat(path, ": ", e.what()));
  }
}

Buffer loadClip(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readFile(path, bytes)) throw std::runtime_error(eng::cat(path, ": cannot read"));
  int rate = 0, channels = 0;
  std::vector<std::int16_t> pcm;
  if (isOggPath(path)) {
    OggData ogg;
    if (!decodeOggVorbis(bytes, ogg, error)) throw std::runtime_error(eng::cat(path, ": ", error));
    rate = ogg.sampleRate;
    channels = ogg.channels;
    pcm = std::move(ogg.samples);
  } else {
    WavData wav;
    if (!decodeWav(bytes, wav, error)) throw std::runtime_error(eng::cat(path, ": ", error));
    rate = wav.sampleRate;
    channels = wav.channels;
    pcm = std::move(wav.samples);
  }
  // Other formats are rejected, not converted, because a Buffer carries no rate or channel count
  // of its own.
  if (channels != 1 || rate != kSampleRate) throw std::runtime_error(eng::cat(path, ": not mono at ", kSampleRate, " Hz"));
  Buffer out(pcm.size());
  // 32767 maps to exactly 1; the lowest value, -32768, lands slightly below -1.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(pcm[i]) / 32767.f;
  return out;
}

std::vector<std::uint8_t> encodeClip(const std::string& path, const Buffer& samples) {
  return isOggPath(path) ? encodeOggVorbis(quantise(samples)) : encodeWav(quantise(samples));
}

void saveClip(const std::string& path, const Buffer& samples) {
  // Encoding finishes before writeFile() is called, so an exception from the encoder leaves the
  // file untouched.
  if (!writeFile(path, encodeClip(path, samples))) throw std::runtime_error(eng::cat(path, ": cannot write"));
}

}  // namespace snd
