#pragma once
// TilePage: the tiles of one tileset picture that a map draws, side by
// side on a page of their own.
//
// A level draws a few dozen of its tileset's hundreds of tiles, and the
// device holds a copy of every picture drawn: so the map's tile layers
// draw from a page with only the tiles they use, made from the picture
// when first drawn (and let go once uploaded), rather than from the whole
// picture. Each tile is copied pixel for pixel, so what is drawn is the
// same. Tiles of unequal sizes, or a page that would be no smaller than
// the picture, keep the picture itself.
#include <array>
#include <map>
#include <memory>

#include "engine/tmx/Tileset.h"

namespace eng {
class Texture;
}

namespace eng::tilemap {

class TilePage {
 public:
  /// Notes a tile the map draws: its rectangle on the picture.
  void use(const tmx::PixelRect& source);
  /// Lays the noted tiles out and makes the texture to draw them from.
  std::shared_ptr<Texture> build(const tmx::Image& picture);
  /// Where a noted tile lies on the built texture, in its pixels.
  tmx::PixelRect placed(const tmx::PixelRect& source) const;
  /// The built texture's size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  using Key = std::array<int, 4>;  // (y, x, width, height) on the picture: reading order
  std::map<Key, tmx::PixelRect> tiles_;  // picture rectangle -> page rectangle once built
  bool whole_ = true;                    // drawn from the picture itself
  int width_ = 0, height_ = 0;
};

}  // namespace eng::tilemap
