#pragma once
// KeyHolders: several physical controls pressing the same game key.
//
// The Left key can be held by the left arrow, the A key, a pad's d-pad and
// its stick at once. The game key goes down when the first of them presses
// it and up only when the last one lets go, so releasing the d-pad while
// the keyboard still holds Left keeps the player walking.
//
// A holder is one physical control of one source: holder(source, control).
// Source 0 is the keyboard; each gamepad is its own source.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Input.h"

namespace eng {

class KeyHolders {
 public:
  using Holder = std::uint64_t;
  static constexpr Holder holder(std::uint32_t source, std::uint32_t control) {
    return (static_cast<Holder>(source) << 32) | control;
  }

  explicit KeyHolders(Input& input) : input_(input) {}

  /// The holder presses the key; the game key goes down if nobody held it.
  void press(Key k, Holder h, InputDevice device);
  /// The holder lets go; the game key goes up once no holder is left.
  void release(Key k, Holder h, InputDevice device);
  /// Lets go of everything this source holds (a gamepad was unplugged).
  void releaseSource(std::uint32_t source, InputDevice device);

  bool isHeldBy(Key k, Holder h) const;

 private:
  Input& input_;
  std::array<std::vector<Holder>, static_cast<std::size_t>(Key::Count)> holders_;
};

}  // namespace eng
