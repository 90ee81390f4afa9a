/*
 * Turns float samples into 16-bit values, packs those into a WAV image and parses such images
 * back. Numbers are written and read byte by byte, low byte first, so the result does not depend
 * on the machine's byte order. Encoding and decoding work on byte vectors in memory; separate
 * functions move those vectors to and from disk.
 */
#include "tools/soundgen/Wav.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace snd {
namespace {

void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xff));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
void putTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check: the caller must know that at + 1 lies inside the vector.
std::uint32_t get16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8);
}
std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return get16(b, at) | (get16(b, at + 2) << 16);
}
bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<std::int16_t> quantise(const Buffer& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Scaling and clamping by 32767 keeps both signs symmetric, so -32768 is never produced; 0.5
    // becomes 16384.
    double v = std::round(double(samples[i]) * 32767.0);
    if (v > 32767.0) v = 32767.0;
    if (v < -32767.0) v = -32767.0;
    pcm[i] = static_cast<std::int16_t>(v);
  }
  return pcm;
}

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // Counts the bytes that follow this field, 8 fewer than the whole file: 100 samples give 200
  // data bytes and 236 here.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kSampleRate);
  put32(b, kSampleRate * 2);  // byte rate
  put16(b, 2);                // block align
  put16(b, 16);               // bits per sample
  putTag(b, "data");
  put32(b, dataBytes);
  for (std::int16_t s : pcm) put16(b, static_cast<std::uint16_t>(s));
  return b;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // An error here is not reported by itself; if the folder is still missing, the stream fails to
  // open and the result is false.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bool(out);
}

// A file that cannot be opened leaves bytes untouched; an empty file succeeds with an empty
// vector.
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Stops at the first data chunk, ignoring what follows. On failure the format fields of out may
// already be overwritten.
bool decodeWav(const std::vector<std::uint8_t>& b, WavData& out, std::string& error) {
  if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) { error = "not a RIFF/WAVE file"; return false; }
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = get32(b, at + 4);
    const std::size_t body = at + 8;
    // Must come before any read of the body: the branches below then only compare against size.
    if (body + size > b.size()) { error = "chunk runs past the end of the file"; return false; }
    if (tagAt(b, at, "fmt ")) {
      if (size < 16 || get16(b, body) != 1) { error = "not PCM"; return false; }
      out.channels = int(get16(b, body + 2));
      out.sampleRate = int(get32(b, body + 4));
      out.bitsPerSample = int(get16(b, body + 14));
      if (out.bitsPerSample != 16) { error = "not 16-bit"; return false; }
      haveFormat = true;
    } else if (tagAt(b, at, "data")) {
      if (!haveFormat) { error = "data before format"; return false; }
      out.samples.resize(size / 2);
      for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<std::int16_t>(get16(b, body + 2 * i));
      return true;
    }
    // An odd-sized chunk is followed by one pad byte: 5 bytes in a chunk at 12 end at 25, so the
    // next chunk starts at 26.
    at = body + size + (size & 1);
  }
  error = "no data chunk";
  return false;
}

}  // namespace snd
