/*
 * Checks the two steps that unpack a layer's data: base64 text to bytes, and compressed bytes to
 * an exact expected size. The base64 tests encode and decode again, then feed damaged text and
 * look for the reason in the problem string. The decompression tests run once for each of zlib,
 * gzip and zstd, packing their own input with compress and comparing the status that
 * decompressExact returns. No state is shared between tests.
 */
#include "engine/tmx/Base64.h"
#include "engine/tmx/Compression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::tmx::Compression;
using Status = eng::tmx::DecompressResult::Status;

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, RoundTripsEveryTailLength) {
  // Base64 works in groups of three bytes, so lengths 0 to 4 cover each possible remainder; the
  // last text adds bytes outside printable ASCII.
  for (std::string_view text : {"", "a", "ab", "abc", "abcd", "tile layer data\x01\xff"}) {
    const std::string encoded = eng::tmx::base64Encode(bytesOf(text));
    std::vector<std::uint8_t> decoded;
    std::string problem;
    ASSERT_TRUE(eng::tmx::base64Decode(encoded, decoded, problem)) << problem;
    EXPECT_EQ(decoded, bytesOf(text));
  }
}

TEST(Base64, SkipsWhitespaceAsEditorsIndentIt) {
  std::vector<std::uint8_t> decoded;
  std::string problem;
  // YWJj is "abc" and ZGU= is "de"; the line break and tab fall between the two groups, the other
  // blanks around them.
  ASSERT_TRUE(eng::tmx::base64Decode("\n   YWJj\r\n\tZGU=\n  ", decoded, problem)) << problem;
  EXPECT_EQ(decoded, bytesOf("abcde"));
}

TEST(Base64, RefusesDamagedText) {
  // Positions count from 0, so the '*' is at 3. Five characters leave one over after a full group,
  // and a single character before padding carries 6 bits, too few for a byte. The control
  // character is reported by its number instead of being quoted.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"YWJ*", "invalid base64 character '*' at 3"},
      {"YWJjZ", "ends in the middle of a group"},
      {"Y===", "misplaced base64 padding"},
      {"YW=j", "continues after its padding"},
      {"YQ==YWJj", "continues after its padding"},
      {"YWJj\x01", "invalid base64 character byte 1"},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> decoded;
    std::string problem;
    EXPECT_FALSE(eng::tmx::base64Decode(c.text, decoded, problem)) << c.text;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " -> " << problem;
  }
}

}  // namespace

namespace eng::tmx {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// Compression and not in the unnamed one.
void PrintTo(Compression c, std::ostream* out) { *out << compressionName(c); }
}  // namespace eng::tmx

namespace {

class DecompressTest : public ::testing::TestWithParam<Compression> {};

TEST_P(DecompressTest, GivesExactlyTheExpectedBytes) {
  std::vector<std::uint8_t> data(1000);
  // Multiplying by 7 modulo 256 visits all 256 byte values before repeating, so lost or shifted
  // bytes show up in the comparison.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  const auto packed = eng::tmx::compress(GetParam(), data);
  std::vector<std::uint8_t> out;
  EXPECT_EQ(eng::tmx::decompressExact(GetParam(), packed, data.size(), out).status, Status::Ok);
  EXPECT_EQ(out, data);
}

TEST_P(DecompressTest, StopsAtTheExpectedSizeOfAStreamThatInflatesFurther) {
  // 16 MiB of zeros packs into a small stream; decoding must stop early.
  const std::vector<std::uint8_t> zeros(16u << 20, 0);
  const auto bomb = eng::tmx::compress(GetParam(), zeros);
  // Confirms the premise: a stream under 1 MiB stands for 16 MiB.
  ASSERT_LT(bomb.size(), 1u << 20);
  std::vector<std::uint8_t> out;
  EXPECT_EQ(eng::tmx::decompressExact(GetParam(), bomb, 48, out).status, Status::TooLong);
  EXPECT_LE(out.size(), 48u);
}

TEST_P(DecompressTest, ReportsShortTruncatedAndCorruptStreams) {
  const std::vector<std::uint8_t> data(400, 3);
  const auto packed = eng::tmx::compress(GetParam(), data);
  std::vector<std::uint8_t> out;
  // The stream holds 400 bytes, so asking for one more must be an error and not a short success.
  EXPECT_EQ(eng::tmx::decompressExact(GetParam(), packed, 401, out).status, Status::TooShort);
  const std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
  // Where the cut falls differs by format, so only success is ruled out and not one particular
  // failure.
  EXPECT_NE(eng::tmx::decompressExact(GetParam(), cut, 400, out).status, Status::Ok);
  std::vector<std::uint8_t> garbage = packed;
  // The first bytes hold each format's header, so changing them must be seen as corruption.
  for (std::size_t i = 0; i < garbage.size() && i < 6; ++i) garbage[i] ^= 0x5a;
  EXPECT_EQ(eng::tmx::decompressExact(GetParam(), garbage, 400, out).status, Status::Corrupt);
}

INSTANTIATE_TEST_SUITE_P(Compressions, DecompressTest,
                         ::testing::Values(Compression::Zlib, Compression::Gzip, Compression::Zstd),
                         [](const auto& p) { return std::string(eng::tmx::compressionName(p.param)); });

}  // namespace
