/*
 * Keeps sprites in a map by name and hands out references to them. These stay valid as more
 * sprites are added, so callers can set a border or tile id after add returns.
 */
#include "tools/artgen/Sprite.h"

#include <stdexcept>

namespace art {

Sprite& SpriteBook::add(const std::string& name, Image image, float pivotX, float pivotY, Target target) {
  // Checked first, because operator[] would return the existing sprite and the lines below would
  // overwrite it.
  if (sprites_.count(name)) throw std::runtime_error("sprite defined twice: " + name);
  Sprite& s = sprites_[name];
  s.image = std::move(image);
  s.pivotX = pivotX;
  s.pivotY = pivotY;
  s.target = target;
  return s;
}

const Sprite& SpriteBook::get(const std::string& name) const {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) throw std::out_of_range("no sprite named " + name);
  return it->second;
}

Sprite& SpriteBook::get(const std::string& name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) throw std::out_of_range("no sprite named " + name);
  return it->second;
}

}  // namespace art
