#include "engine/audio/OggLength.h"

#include <cstdint>

namespace eng {
namespace {

// An Ogg page: "OggS", version, flags, granule position (8 bytes, little
// endian), serial, sequence, checksum, segment count, the segment sizes,
// then the body.
constexpr std::size_t kPageHeader = 27;

std::uint64_t little(std::string_view b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

bool looksLikeOgg(std::string_view bytes) { return bytes.substr(0, 4) == "OggS"; }

double oggVorbisSeconds(std::string_view b) {
  std::size_t at = 0;
  std::uint64_t rate = 0;
  std::uint64_t lastGranule = 0;
  bool any = false;
  while (at < b.size()) {
    if (at + kPageHeader > b.size() || b.substr(at, 4) != "OggS") return -1;
    const std::size_t segments = static_cast<unsigned char>(b[at + 26]);
    if (at + kPageHeader + segments > b.size()) return -1;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(b[at + kPageHeader + i]);
    const std::size_t start = at + kPageHeader + segments;
    if (start + body > b.size()) return -1;
    if (!any) {
      // The first page holds the identification header: packet type 1,
      // "vorbis", version (4 bytes), channels (1), sample rate (4).
      if (body < 16 || b.substr(start, 7) != "\x01vorbis") return -1;
      rate = little(b, start + 12, 4);
      if (rate == 0) return -1;
      any = true;
    }
    const std::uint64_t granule = little(b, at + 6, 8);
    // A page where no packet ends carries all ones; it does not count.
    if (granule != ~std::uint64_t{0}) lastGranule = granule;
    at = start + body;
  }
  if (!any) return -1;
  return static_cast<double>(lastGranule) / static_cast<double>(rate);
}

}  // namespace eng
