/*
 * Compresses and decompresses layer data through zlib and zstd. decompressExact() clears the
 * output and picks a decoder; each decoder loops over a fixed buffer, passes what it produced to
 * append(), which enforces the size limit, and lets finish() tell a complete result from a short
 * one. The loops leave by break, so the library's state is released on each of those outcomes.
 */
#include "engine/tmx/Compression.h"

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <climits>

namespace eng::tmx {
namespace {

using Status = DecompressResult::Status;
// Also bounds how much is decoded beyond the expected size before the excess is noticed.
constexpr std::size_t kStep = 64 * 1024;

// Appends one step of output unless it would pass the expected size.
bool append(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t n, std::size_t expected) {
  // The subtraction cannot wrap: `out` starts empty and grows only here, so it never exceeds
  // `expected`.
  if (n > expected - out.size()) return false;
  out.insert(out.end(), data, data + n);
  return true;
}

// append() has already refused anything too long, so a differing size can only mean too short.
DecompressResult finish(const std::vector<std::uint8_t>& out, std::size_t expected) {
  return {out.size() == expected ? Status::Ok : Status::TooShort, {}};
}

DecompressResult inflateExact(std::span<const std::uint8_t> in, std::size_t expected, std::vector<std::uint8_t>& out) {
  // avail_in is an unsigned int; a larger size would be cut off by the cast below.
  if (in.size() > UINT_MAX) return {Status::Corrupt, "stream too large"};
  z_stream zs{};
  // 15 + 32: accept both the zlib and the gzip wrapper, whichever the header says.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return {Status::Corrupt, "cannot start zlib"};
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  std::array<std::uint8_t, kStep> step;
  DecompressResult result;
  for (;;) {
    zs.next_out = step.data();
    zs.avail_out = static_cast<uInt>(step.size());
    const int rc = inflate(&zs, Z_NO_FLUSH);
    // Z_BUF_ERROR only means no progress was possible, which the end check below deals with. Other
    // codes, such as a request for a preset dictionary, may come without a message, hence the
    // fallback text.
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      result = {Status::Corrupt, zs.msg ? zs.msg : "invalid stream"};
      break;
    }
    if (!append(out, step.data(), step.size() - zs.avail_out, expected)) {
      result = {Status::TooLong, {}};
      break;
    }
    // A cut-off stream never reaches Z_STREAM_END; once its input is used up, inflate reports
    // Z_BUF_ERROR, and without this second condition the loop would not end.
    if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && zs.avail_in == 0)) {
      result = finish(out, expected);
      break;
    }
  }
  inflateEnd(&zs);
  return result;
}

// The decoder's window may not exceed what the layer itself could need,
// with a floor that covers streams written without a known size.
int windowLogFor(std::size_t expected) {
  // From 8 MiB (2^23) up to 128 MiB (2^27): 20,000,000 expected bytes give 25, since 2^24 is
  // 16,777,216.
  int log = 23;
  while (log < 27 && (std::size_t{1} << log) < expected) ++log;
  return log;
}

DecompressResult unzstdExact(std::span<const std::uint8_t> in, std::size_t expected, std::vector<std::uint8_t>& out) {
  ZSTD_DCtx* dctx = ZSTD_createDCtx();
  if (!dctx) return {Status::Corrupt, "cannot start zstd"};
  // A frame that needs a larger window makes the decoder return an error, reported as Corrupt.
  ZSTD_DCtx_setParameter(dctx, ZSTD_d_windowLogMax, windowLogFor(expected));
  ZSTD_inBuffer input{in.data(), in.size(), 0};
  std::array<std::uint8_t, kStep> step;
  DecompressResult result;
  for (;;) {
    ZSTD_outBuffer output{step.data(), step.size(), 0};
    const std::size_t rc = ZSTD_decompressStream(dctx, &output, &input);
    if (ZSTD_isError(rc)) {
      result = {Status::Corrupt, ZSTD_getErrorName(rc)};
      break;
    }
    if (!append(out, step.data(), output.pos, expected)) {
      result = {Status::TooLong, {}};
      break;
    }
    // Input left after a finished frame sends the loop round again, so the output of consecutive
    // frames is joined.
    const bool inputDone = input.pos == input.size;
    // rc == 0: a frame ended; another frame may follow. Otherwise the
    // decoder wants more: if the input is gone and it has nothing left to
    // flush, the stream was cut off.
    if (inputDone && (rc == 0 || output.pos < output.size)) {
      result = finish(out, expected);
      break;
    }
  }
  ZSTD_freeDCtx(dctx);
  return result;
}

// `windowBits` also selects the wrapper: 15 writes a zlib header, 15 + 16 a gzip one. The buffer
// is sized by deflateBound so that a single Z_FINISH call can write everything, then trimmed to
// the bytes written.
std::vector<std::uint8_t> deflateWith(int windowBits, std::span<const std::uint8_t> bytes) {
  z_stream zs{};
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
  zs.next_in = const_cast<Bytef*>(bytes.data());
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

}  // namespace

std::string_view compressionName(Compression c) {
  switch (c) {
    case Compression::Zlib: return "zlib";
    case Compression::Gzip: return "gzip";
    case Compression::Zstd: return "zstd";
    case Compression::None: break;
  }
  return "";
}

std::vector<std::uint8_t> compress(Compression c, std::span<const std::uint8_t> bytes) {
  switch (c) {
    case Compression::Zlib: return deflateWith(15, bytes);
    case Compression::Gzip: return deflateWith(15 + 16, bytes);
    case Compression::Zstd: {
      std::vector<std::uint8_t> out(ZSTD_compressBound(bytes.size()));
      const std::size_t n = ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT);
      // A zstd failure is returned as an empty vector.
      out.resize(ZSTD_isError(n) ? 0 : n);
      return out;
    }
    case Compression::None: break;
  }
  return {bytes.begin(), bytes.end()};
}

DecompressResult decompressExact(Compression c, std::span<const std::uint8_t> in, std::size_t expectedBytes,
                                 std::vector<std::uint8_t>& out) {
  out.clear();
  switch (c) {
    case Compression::Zlib:
    // One path serves both, as inflateExact() detects the wrapper from the data; a gzip stream
    // labelled zlib still decodes.
    case Compression::Gzip: return inflateExact(in, expectedBytes, out);
    case Compression::Zstd: return unzstdExact(in, expectedBytes, out);
    case Compression::None: break;
  }
  // Uncompressed data is measured before copying, so TooLong leaves `out` empty here, whereas the
  // decoders leave the part that fitted.
  if (in.size() > expectedBytes) return {Status::TooLong, {}};
  out.assign(in.begin(), in.end());
  return finish(out, expectedBytes);
}

}  // namespace eng::tmx
