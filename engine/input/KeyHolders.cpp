/*
 * Keeps a list of distinct holders for each game key and forwards changes to Input.
 * releaseSource() works through release(), so a key that another source still holds stays down.
 */
#include "engine/input/KeyHolders.h"

#include <algorithm>

namespace eng {

void KeyHolders::press(Key k, Holder h, InputDevice device) {
  auto& list = holders_[static_cast<std::size_t>(k)];
  if (std::find(list.begin(), list.end(), h) != list.end()) return;  // a repeat
  list.push_back(h);
  input_.press(k, device);  // only the first holder makes an edge
}

void KeyHolders::release(Key k, Holder h, InputDevice device) {
  auto& list = holders_[static_cast<std::size_t>(k)];
  auto it = std::find(list.begin(), list.end(), h);
  // A release from a holder that never pressed, or was already let go by releaseSource(), changes
  // nothing.
  if (it == list.end()) return;
  list.erase(it);
  if (list.empty()) input_.release(k, device);
}

void KeyHolders::releaseSource(std::uint32_t source, InputDevice device) {
  for (std::size_t i = 0; i < holders_.size(); ++i) {
    // Collected first, because release() erases from the very list being searched.
    std::vector<Holder> mine;
    for (Holder h : holders_[i])
      if (static_cast<std::uint32_t>(h >> 32) == source) mine.push_back(h);
    for (Holder h : mine) release(static_cast<Key>(i), h, device);
  }
}

bool KeyHolders::isHeldBy(Key k, Holder h) const {
  const auto& list = holders_[static_cast<std::size_t>(k)];
  return std::find(list.begin(), list.end(), h) != list.end();
}

}  // namespace eng
