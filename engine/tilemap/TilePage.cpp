/*
 * Packs the tiles a map uses from one picture onto a smaller page, or keeps the picture when a
 * page would not help. Rectangles are gathered by use(), build() settles the layout, and placed()
 * then translates picture rectangles to page ones, so the calls must come in that order. Pixels
 * are copied only in the function given to Texture::fromMaker, which holds its own path, size and
 * rectangles.
 */
#include "engine/tilemap/TilePage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"

namespace eng::tilemap {

void TilePage::use(const tmx::PixelRect& source) {
  // A tile drawn many times takes one slot: emplace leaves an existing key alone.
  tiles_.emplace(Key{source.y, source.x, source.width, source.height}, source);
}

std::shared_ptr<Texture> TilePage::build(const tmx::Image& picture) {
  width_ = picture.width;
  height_ = picture.height;
  whole_ = true;
  // An earlier build may have moved these to page positions, so they start again from the key,
  // which holds y before x.
  for (auto& [key, placed] : tiles_) placed = {key[1], key[0], key[2], key[3]};
  if (tiles_.empty()) return Texture::fromFile(picture.path, picture.width, picture.height);
  const int tw = tiles_.begin()->second.width, th = tiles_.begin()->second.height;
  bool even = tw > 0 && th > 0;
  for (const auto& [key, r] : tiles_) {
    even = even && r.width == tw && r.height == th && r.x >= 0 && r.y >= 0 && r.x + r.width <= picture.width &&
           r.y + r.height <= picture.height;
  }
  // Nearly square, so neither side grows past what a device takes.
  const int count = static_cast<int>(tiles_.size());
  // Ten 16x16 tiles give ceil(3.16) = 4 columns and 3 rows, a 64x48 page.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(count) * th / std::max(tw, 1)))));
  const int rows = (count + columns - 1) / columns;
  if (!even || std::int64_t{columns} * tw * rows * th >= std::int64_t{picture.width} * picture.height)
    return Texture::fromFile(picture.path, picture.width, picture.height);

  whole_ = false;
  width_ = columns * tw;
  height_ = rows * th;
  std::vector<std::pair<tmx::PixelRect, tmx::PixelRect>> copies;  // picture -> page
  int i = 0;
  for (auto& [key, placed] : tiles_) {
    const tmx::PixelRect from = placed;
    // With 4 columns of 16x16 tiles, i = 5 lands at (16, 16).
    placed = {(i % columns) * tw, (i / columns) * th, tw, th};
    copies.emplace_back(from, placed);
    ++i;
  }
  const std::string path = picture.path;
  const int w = width_, h = height_;
  return Texture::fromMaker(w, h, [path, w, h, copies]() -> SDL_Surface* {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page) return nullptr;
    SDL_FillRect(page, nullptr, 0);
    // The picture is read a band of rows at a time, each band's share of
    // every tile copied as it passes: the whole picture is never held.
    std::string error;
    int pictureWidth = 0, pictureHeight = 0;
    const bool read = ReadPngBands(
        path,
        [&](int pw, int ph) {
          pictureWidth = pw;
          pictureHeight = ph;
          return true;
        },
        [&](int bandTop, int bandRows, const std::uint8_t* rgba, int pitch) {
          auto* out = static_cast<std::uint8_t*>(page->pixels);
          for (const auto& [from, to] : copies) {
            // Checked against the size the file reports while being read, which may differ from
            // the one in `picture`; a skipped tile stays transparent.
            if (from.x + from.width > pictureWidth || from.y + from.height > pictureHeight) continue;
            // Only rows in both tile and band: tile rows 16 to 31 and a band of 24 to 39 copy 24
            // to 31.
            const int first = std::max(from.y, bandTop), last = std::min(from.y + from.height, bandTop + bandRows);
            for (int y = first; y < last; ++y)
              std::memcpy(out + (to.y + y - from.y) * page->pitch + to.x * 4, rgba + (y - bandTop) * pitch + from.x * 4,
                          static_cast<std::size_t>(from.width) * 4);
          }
        },
        error);
    if (!read) {
      SDL_FreeSurface(page);
      return nullptr;
    }
    return page;
  });
}

tmx::PixelRect TilePage::placed(const tmx::PixelRect& source) const {
  if (whole_) return source;
  auto it = tiles_.find(Key{source.y, source.x, source.width, source.height});
  return it != tiles_.end() ? it->second : source;
}

}  // namespace eng::tilemap
