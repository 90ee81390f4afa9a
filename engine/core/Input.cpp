/*
 * Turns key, pointer and wheel events into held state plus edges that last one frame. beginFrame()
 * clears the edges but leaves held keys and the last device alone.
 */
#include "engine/core/Input.h"

#include <cctype>

namespace eng {
namespace {

// Indexed by Key's value, so the order must match the enum.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "Left", "Right", "Up", "Down", "Space", "Z", "X", "Escape", "Enter", "F11", "Back", "F3"};

// The casts matter because std::tolower is undefined for negative char values.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string_view keyName(Key k) {
  const auto i = static_cast<std::size_t>(k);
  // Key::Count and anything beyond it give "?".
  return i < kKeyNames.size() ? kKeyNames[i] : std::string_view("?");
}

std::optional<Key> keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i)
    if (sameIgnoringCase(name, kKeyNames[i])) return static_cast<Key>(i);
  return std::nullopt;
}

void Input::beginFrame() {
  down_.fill(false);
  up_.fill(false);
  pointerPressed_ = false;
  pointerEvents_.clear();
  wheel_ = {};
}

void Input::wheel(Vec2 steps, InputDevice from) {
  wheel_ = wheel_ + steps;
  lastDevice_ = from;
}

void Input::press(Key k, InputDevice from) {
  lastDevice_ = from;
  if (held_[index(k)]) return;  // key repeat is not a new press
  held_[index(k)] = true;
  down_[index(k)] = true;
}

void Input::release(Key k, InputDevice from) {
  lastDevice_ = from;
  // A release without a press makes no up edge.
  if (!held_[index(k)]) return;
  held_[index(k)] = false;
  // The down edge stays, so a tap within one frame reads as both down and up, though not held.
  up_[index(k)] = true;
}

void Input::pointer(PointerEvent e, InputDevice from) {
  lastDevice_ = from;
  if (e.type == PointerEvent::Type::Down) pointerPressed_ = true;
  pointerEvents_.push_back(e);
}

}  // namespace eng
