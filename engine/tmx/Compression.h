#pragma once
// The compressions tile layer data may use (zlib, gzip, zstd) and a
// decompressor that never produces more than the caller expects.
//
// A hostile file can hold a small stream that inflates to gigabytes, so
// decompression runs in fixed-size steps and stops as soon as the output
// would pass the exact size the layer needs; memory grows only with output
// that is actually produced and wanted.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::tmx {

enum class Compression { None, Zlib, Gzip, Zstd };

/// The attribute word for a compression ("zlib", "gzip", "zstd", "" for none).
std::string_view compressionName(Compression c);

/// Compresses with default settings (tests and tools write layer data with it).
std::vector<std::uint8_t> compress(Compression c, std::span<const std::uint8_t> bytes);

struct DecompressResult {
  enum class Status { Ok, TooLong, TooShort, Corrupt };
  Status status = Status::Ok;
  std::string detail;  // the library's message when Corrupt
};

/// Decompresses `in` into `out`, which ends up exactly `expectedBytes` long
/// when the status is Ok. TooLong: the stream holds more than expected
/// (decoding stopped there); TooShort: it ended, or was cut off, before.
DecompressResult decompressExact(Compression c, std::span<const std::uint8_t> in, std::size_t expectedBytes,
                                 std::vector<std::uint8_t>& out);

}  // namespace eng::tmx
