#include "tools/soundgen/ClipFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tools/soundgen/Effect.h"
#include "tools/soundgen/SongRenderer.h"
#include "tools/soundgen/Wav.h"

namespace snd {

Buffer renderSourceFile(const std::string& path, bool music) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(eng::cat(path, ": cannot read"));
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return music ? renderSong(parseSong(text.str())) : renderEffect(parseEffect(text.str()));
  } catch (const SourceError& e) {
    throw std::runtime_error(eng::cat(path, ": ", e.what()));
  }
}

Buffer loadClip(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  WavData wav;
  std::string error;
  if (!readFile(path, bytes)) throw std::runtime_error(eng::cat(path, ": cannot read"));
  if (!decodeWav(bytes, wav, error)) throw std::runtime_error(eng::cat(path, ": ", error));
  if (wav.channels != 1 || wav.sampleRate != kSampleRate) throw std::runtime_error(eng::cat(path, ": not mono at ", kSampleRate, " Hz"));
  Buffer out(wav.samples.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(wav.samples[i]) / 32767.f;
  return out;
}

void saveClip(const std::string& path, const Buffer& samples) {
  if (!writeFile(path, encodeWav(quantise(samples)))) throw std::runtime_error(eng::cat(path, ": cannot write"));
}

}  // namespace snd
