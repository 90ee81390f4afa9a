// House ad pictures: one promotion per world, composed from the game's own
// art — the world's backdrop, the hero, a few of the world's creatures and
// pick-ups — inside a gold frame with the game's name. The ad views add
// their headline as text, so one picture serves the interstitial, the
// rewarded promo and the banner's thumbnail.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/Painters.h"
#include "tools/artgen/PixelFont.h"

namespace art {
namespace {

constexpr int kW = 416, kH = 208;  // 13 x 6.5 units at 32 pixels a unit

struct Actor {
  const char* sprite;
  float x, y;  // fraction of the picture, the sprite's bottom centre
  int scale;
  bool flip = false;
};

struct Promo {
  const char* name;
  const char* backdrop;
  std::vector<Actor> actors;
  Rgba tint;  // the frame's inner glow
};

void place(Image& img, const SpriteBook& book, const Actor& a) {
  if (!book.has(a.sprite)) return;
  Image s = book.get(a.sprite).image;
  if (a.flip) s = s.flippedX();
  s = s.resized(s.width() * a.scale, s.height() * a.scale);
  const int x = static_cast<int>(a.x * kW) - s.width() / 2;
  const int y = static_cast<int>(a.y * kH) - s.height();
  img.blendImage(s, x, y);
}

Image backdrop(const SpriteBook& book, const std::string& name) {
  if (!book.has(name)) return Image(kW, kH, {40, 60, 110, 255});
  const Image& bg = book.get(name).image;
  // The lower part of the backdrop, where its ground and scenery are.
  const int h = std::min(bg.height(), bg.width() * kH / kW);
  return bg.crop(0, bg.height() - h, h * kW / kH, h).resized(kW, kH);
}

void frame(Image& img, Rgba glow) {
  const Rgba gold{255, 206, 64, 255}, dark{60, 34, 14, 255};
  for (int i = 0; i < 6; ++i) {
    const Rgba c = i == 0 || i == 5 ? dark : (i == 1 ? Rgba{255, 240, 160, 255} : gold);
    img.fillRect(i, i, kW - 2 * i, 1, c);
    img.fillRect(i, kH - 1 - i, kW - 2 * i, 1, c);
    img.fillRect(i, i, 1, kH - 2 * i, c);
    img.fillRect(kW - 1 - i, i, 1, kH - 2 * i, c);
  }
  // A soft glow inside the frame, strongest at the corners.
  for (int y = 6; y < kH - 6; ++y)
    for (int x = 6; x < kW - 6; ++x) {
      const int edge = std::min({x - 6, y - 6, kW - 7 - x, kH - 7 - y});
      if (edge < 10) img.blend(x, y, {glow.r, glow.g, glow.b, static_cast<uint8_t>((10 - edge) * 9)});
    }
}

void logo(Image& img) {
  const std::string title = "WOBBLETON";
  const int scale = 3, w = textWidth(title, scale);
  const int x = (kW - w) / 2, y = 14;
  img.fillRect(x - 8, y - 6, w + 14, 5 * scale + 12, {40, 22, 10, 200});
  drawText(img, x + 2, y + 2, title, {40, 22, 10, 255}, scale);
  drawText(img, x, y, title, {255, 214, 64, 255}, scale);
}

}  // namespace

void paintAds(const ArtLibrary&, SpriteBook& book) {
  const std::vector<Promo> promos{
      {"promo_castle", "background/castle_back1",
       {{"level/castle", 0.72f, 0.93f, 2}, {"player/normal/idle_0", 0.3f, 0.93f, 4}, {"item/star", 0.47f, 0.45f, 2}},
       {255, 120, 40, 255}},
      {"promo_world2", "background/world2_back1",
       {{"enemy/cactus/walk_0", 0.75f, 0.93f, 3, true}, {"player/normal/idle_0", 0.28f, 0.93f, 4},
        {"item/diamond", 0.52f, 0.5f, 2}},
       {255, 200, 90, 255}},
      {"promo_world3", "background/world3_back1",
       {{"enemy/spider/walk_0", 0.74f, 0.6f, 3, true}, {"player/normal/idle_0", 0.3f, 0.93f, 4},
        {"item/mushroom", 0.52f, 0.93f, 2}},
       {120, 200, 255, 255}},
      {"promo_world4", "background/world4_back1",
       {{"boss/boss1/walk_0", 0.74f, 0.93f, 2, true}, {"player/normal/idle_0", 0.28f, 0.93f, 4},
        {"item/coin_0", 0.5f, 0.55f, 2}},
       {200, 140, 255, 255}},
  };
  for (const Promo& p : promos) {
    Image img = backdrop(book, p.backdrop);
    for (const Actor& a : p.actors) place(img, book, a);
    logo(img);
    frame(img, p.tint);
    book.add(std::string("background/") + p.name, std::move(img), 0.5f, 0.5f, Target::Background);
  }
}

}  // namespace art
