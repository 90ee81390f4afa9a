#pragma once
// Global tile ids as layers and tile objects store them: the low bits name a
// tile across all of a map's tilesets, the high bits say how it is flipped.
#include <cstdint>

namespace eng::tmx {

constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
constexpr std::uint32_t kFlipVertical = 0x40000000u;
constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
// Only meaningful on hexagonal maps; masked off like the others.
constexpr std::uint32_t kRotateHex120 = 0x10000000u;
constexpr std::uint32_t kGidMask = 0x0fffffffu;

struct Gid {
  std::uint32_t id = 0;  // 0: no tile
  bool flipHorizontal = false;
  bool flipVertical = false;
  /// Swap x and y first; with the other two flags this gives the rotations.
  bool flipDiagonal = false;
};

constexpr Gid decodeGid(std::uint32_t raw) {
  return {raw & kGidMask, (raw & kFlipHorizontal) != 0, (raw & kFlipVertical) != 0, (raw & kFlipDiagonal) != 0};
}

}  // namespace eng::tmx
