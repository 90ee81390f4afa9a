/*
 * Lays the pixels out as rows of bytes, deflates them in one go and wraps the result in PNG
 * chunks. encodePng builds the whole file in memory, using chunk for the framing and put32 for the
 * numbers.
 */
#include "tools/artgen/PngWriter.h"

#include <zlib.h>

#include <stdexcept>

namespace art {

namespace {

// Writes the highest byte first, as PNG requires: 320 becomes 00 00 01 40 in hex.
void put32(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers type and data but not the length.
// The type must have at least four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::string encodePng(const Image& image) {
  const int w = image.width(), h = image.height();
  // Each row: filter byte 0 (none), then RGBA bytes.
  std::string raw;
  raw.reserve(static_cast<size_t>(h) * (1 + 4 * static_cast<size_t>(w)));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      Rgba c = image.at(x, y);
      if (c.a == 0) c = {};  // one value for "nothing" compresses better
      raw.push_back(static_cast<char>(c.r));
      raw.push_back(static_cast<char>(c.g));
      raw.push_back(static_cast<char>(c.b));
      raw.push_back(static_cast<char>(c.a));
    }
  }
  // compressBound gives the worst-case size. compress2 then overwrites packedSize with the real
  // one, so the resize below is needed to drop the unused tail.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6) != Z_OK)
    throw std::runtime_error("png: deflate failed");
  packed.resize(packedSize);

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  // The explicit length is needed because the literal contains zero bytes, where a plain string
  // conversion would stop.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bit, RGBA, deflate, adaptive, no interlace
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", "");
  return out;
}

}  // namespace art
