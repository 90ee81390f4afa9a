#pragma once
// A finished sprite and the book that collects all of them by name.
//
// Every source of art (text sprite files, C++ painters) adds Sprites to one
// SpriteBook; the outputs (atlas, tileset, backgrounds, icons, sheets) read
// it. Names are paths like "enemy/snail/walk_1"; std::map keeps them sorted,
// which keeps every output in a stable order.
#include <array>
#include <map>
#include <string>

#include "tools/artgen/Image.h"

namespace art {

/// Where a sprite ends up.
enum class Target { Atlas, Tileset, Background, Icon };

struct Sprite {
  Image image;
  /// Pivot as a fraction of the size, x from the left, y from the bottom.
  float pivotX = 0.5f, pivotY = 0.5f;
  /// Nine-slice border in pixels (left, top, right, bottom); all 0 = none.
  std::array<int, 4> border{};
  Target target = Target::Atlas;
  /// Position in the tileset (Tileset sprites only), stable across edits.
  int tileId = -1;
  bool hasBorder() const { return border != std::array<int, 4>{}; }
};

class SpriteBook {
 public:
  /// Adds or replaces; replacing is reported as an error by the caller's checks.
  Sprite& add(const std::string& name, Image image, float pivotX = 0.5f, float pivotY = 0.5f,
              Target target = Target::Atlas);
  bool has(const std::string& name) const { return sprites_.count(name) != 0; }
  /// Throws std::out_of_range with the name when missing.
  const Sprite& get(const std::string& name) const;
  Sprite& get(const std::string& name);
  const std::map<std::string, Sprite>& all() const { return sprites_; }

 private:
  std::map<std::string, Sprite> sprites_;
};

}  // namespace art
