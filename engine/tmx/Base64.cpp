/*
 * Converts bytes to base64 text and back, four characters for every three bytes. Both directions
 * share kAlphabet: the encoder indexes it directly, the decoder through a 256-entry table inverted
 * from it at compile time. Decoding is strict about padding and incomplete groups, and bytes
 * decoded before an error remain in `out`.
 */
#include "engine/tmx/Base64.h"

#include "engine/core/Log.h"

#include <array>

namespace eng::tmx {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kSkip = -2;     // whitespace
constexpr int kInvalid = -1;  // not base64 at all
constexpr int kPad = 64;      // '='

constexpr std::array<int, 256> makeTable() {
  std::array<int, 256> table{};
  for (int& v : table) v = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  table['='] = kPad;
  for (char c : {' ', '\t', '\n', '\r'}) table[static_cast<unsigned char>(c)] = kSkip;
  return table;
}
constexpr std::array<int, 256> kTable = makeTable();

std::string describe(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7f) return cat("'", c, "'");
  return cat("byte ", static_cast<int>(u));
}

}  // namespace

std::string base64Encode(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
  // bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits: the single byte 0x4D gives 19 and 16, so "TQ==".
    const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

bool base64Decode(std::string_view text, std::vector<std::uint8_t>& out, std::string& problem) {
  out.clear();
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int inGroup = 0;
  int padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    const int v = kTable[static_cast<unsigned char>(text[i])];
    if (v == kSkip) continue;
    if (v == kInvalid) {
      problem = cat("invalid base64 character ", describe(text[i]), " at ", i);
      return false;
    }
    if (v == kPad) {
      // Padding may only fill the last one or two places of the final group.
      if (inGroup < 2) {
        problem = cat("misplaced base64 padding at ", i);
        return false;
      }
      ++padding;
    } else if (padding > 0) {
      problem = cat("base64 data continues after its padding at ", i);
      return false;
    }
    // Padding shifts in zeros so that the real bits still end up in their byte positions.
    group = (group << 6) | static_cast<std::uint32_t>(v == kPad ? 0 : v);
    if (++inGroup == 4) {
      out.push_back(static_cast<std::uint8_t>(group >> 16));
      // One '=' leaves two bytes in the group, two leave one: "TQ==" yields just 0x4D.
      if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
      if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      inGroup = 0;
      if (padding > 0) padding = 3;  // anything after a padded group is an error
    }
  }
  // Padding is required, so "TQ" without its "==" is refused here.
  if (inGroup != 0) {
    problem = "base64 data ends in the middle of a group";
    return false;
  }
  return true;
}

}  // namespace eng::tmx
