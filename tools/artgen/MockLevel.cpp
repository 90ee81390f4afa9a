/*
 * Composes sample game screens from the sprites in the book, painting back to front: backdrop
 * layers, map cells, placed figures, then the interface. Cells of kMap are turned into sprite
 * names, and put converts world units (32 pixels each, y up) into picture pixels (y down). Sprites
 * the book lacks are skipped, so a partly filled book still gives a screen. mockLevels stacks the
 * screens that mockScreen makes one at a time.
 */
#include "tools/artgen/MockLevel.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/PixelFont.h"

namespace art {

namespace {

// 26 x 15 cells, top row first. G ground, P floating platform, B bonus
// block, R breakable block, C coin, p/q pipe top left/right, i/j pipe body.
const char* kMap[15] = {
    "..........................",
    "..........................",
    "..........................",
    "..........................",
    "..........................",
    "..........C.C.C...........",
    ".........RBRBR............",
    "..........................",
    "..................PPPP....",
    "......................pq..",
    "..C.C.................ij..",
    "......................ij..",
    "GGGGGGGGGGGG...GGGGGGGGGGG",
    "GGGGGGGGGGGG...GGGGGGGGGGG",
    "GGGGGGGGGGGG...GGGGGGGGGGG",
};

struct Placed {
  const char* sprite;
  float x, y;  // world units, bottom-left of the view is (0, 0); at the pivot
  float sx = 1, sy = 1;
};

// Cells past the left and right edges count as ground, so the terrain runs off the view without
// showing a side border. Above the map is open.
bool ground(int cx, int cy) {
  if (cx < 0 || cx >= 26) return true;
  if (cy < 0) return false;
  if (cy >= 15) return true;
  return kMap[cy][cx] == 'G';
}

// Picks the tile by its open sides. Cell (11, 12) has air above and to its right, giving
// "ground_tr"; the one below it has only the right side open, giving "ground_r". With both sides
// open, left wins.
std::string groundTile(int cx, int cy) {
  bool up = ground(cx, cy - 1), left = ground(cx - 1, cy), right = ground(cx + 1, cy);
  std::string v = up ? "" : "t";
  std::string h = !left ? "l" : !right ? "r" : "";
  if (v.empty() && h.empty()) return "ground_m";
  return "ground_" + v + h;
}

void put(Image& view, const SpriteBook& book, const std::string& name, float ux, float uy, float sx = 1,
         float sy = 1) {
  if (!book.has(name)) return;
  const Sprite& s = book.get(name);
  Image img = s.image;
  if (sx != 1 || sy != 1)
    img = img.resized(std::max(1, static_cast<int>(std::lround(img.width() * sx))),
                      std::max(1, static_cast<int>(std::lround(img.height() * sy))));
  // The pivot is a fraction of the image already resized, with pivotY counted from the bottom. At
  // uy 3 and pivotY 0 the image ends at 480 - 96 = 384, the top of map row 12.
  int px = static_cast<int>(std::lround(ux * 32 - s.pivotX * img.width()));
  int py = static_cast<int>(std::lround(kViewHeight - uy * 32 - (1 - s.pivotY) * img.height()));
  view.blendImage(img, px, py);
}

void layer(Image& view, const SpriteBook& book, const std::string& name, int offset) {
  if (!book.has(name)) return;
  const Image& bg = book.get(name).image;
  // The remainder keeps the minus sign, so offset 200 on an 832 wide layer starts at -1032 and
  // continues at -200 and 632, leaving no gap at the left. The layer's width must not be zero.
  for (int x = -offset % bg.width() - bg.width(); x < kViewWidth; x += bg.width())
    view.blendImage(bg, x, kViewHeight - bg.height());
}

Image screen(const SpriteBook& book, const std::string& backdrop, const std::string& area) {
  Image view(kViewWidth, kViewHeight, {0, 0, 0, 255});
  layer(view, book, "background/" + backdrop + "_back1", 200);
  layer(view, book, "background/" + backdrop + "_back2", 520);
  for (int cy = 0; cy < 15; ++cy)
    for (int cx = 0; cx < 26; ++cx) {
      char c = kMap[cy][cx];
      std::string tile;
      // Platform ends are chosen by the columns 18 and 21 of the PPPP run in kMap, so moving that
      // run means changing them too.
      if (c == 'G') tile = area + "/" + groundTile(cx, cy);
      else if (c == 'P') tile = area + (cx == 18 ? "/platform_l" : cx == 21 ? "/platform_r" : "/platform_m");
      else if (c == 'p') tile = "common/pipe_top_l";
      else if (c == 'q') tile = "common/pipe_top_r";
      else if (c == 'i') tile = "common/pipe_body_l";
      else if (c == 'j') tile = "common/pipe_body_r";
      if (!tile.empty() && book.has("tile/" + tile))
        view.blendImage(book.get("tile/" + tile).image, cx * 32, cy * 32);
      // Centre of the cell in world units: row 5 gives 9.5, which put turns into pixel 176, or 5 *
      // 32 + 16.
      float ux = cx + 0.5f, uy = 14.5f - cy;
      if (c == 'B') put(view, book, "block/bonus_idle_0", ux, uy);
      if (c == 'R') put(view, book, "block/break_normal_0", ux, uy);
      if (c == 'C') put(view, book, "item/coin_" + std::to_string((cx + cy) % 4), ux, uy);
    }
  const float ground = 3;
  const Placed things[] = {
      {"player/normal/idle_0", 3.5f, ground, 0.72f, 0.55f},
      {"player/normal/walk_1", 5.5f, ground, 0.9f, 0.9f},
      {"player/power/jump_0", 9.0f, 6.2f, 0.9f, 0.9f},
      {"enemy/worm/walk_0", 7.5f, ground},
      {"enemy/snail/walk_0", 16.5f, ground},
      {"enemy/turtle/walk_1", 19.5f, ground},
      {"enemy/frog/walk_0", 21.0f, 6.0f},
      {"enemy/bee/walk_0", 15.0f, 9.0f},
      {"enemy/bird/walk_1", 12.0f, 11.5f},
      {"item/mushroom", 13.0f, ground + 0.5f},
      {"level/checkpoint_on", 24.5f, ground},
  };
  for (const Placed& p : things) put(view, book, p.sprite, p.x, p.y, p.sx, p.sy);
  // Interface, drawn in screen pixels.
  put(view, book, "ui/hud_coin", 0.7f, 14.3f);
  // The icons go through put and so count units from the bottom (14.3 is about 22 pixels below the
  // top), unlike the text.
  drawText(view, 40, 12, "x 27", {255, 255, 255, 255}, 2);
  put(view, book, "ui/hud_clock", 22.6f, 14.3f);
  drawText(view, 750, 12, "318", {255, 255, 255, 255}, 2);
  put(view, book, "ui/dpad_rest", 2.9f, 1.6f, 0.5f, 0.5f);
  put(view, book, "ui/button_b_released", 21.4f, 1.2f, 0.5f, 0.5f);
  put(view, book, "ui/button_a_released", 24.2f, 1.8f, 0.5f, 0.5f);
  drawText(view, 330, 12, area, {255, 255, 255, 160}, 2);
  return view;
}

// Background name and tile area of each screen.
const char* kAreas[][2] = {{"world1", "world1"}, {"world2", "world2"}, {"world3", "world3"},
                           {"world4", "world4"}, {"castle", "castle"},  {"bonus1", "underground"},
                           {"bonus2", "clouds"}, {"bonus3", "water"}};

}  // namespace

// index is not checked and must be 0 to 7, the rows of kAreas.
Image mockScreen(const SpriteBook& book, int index) { return screen(book, kAreas[index][0], kAreas[index][1]); }

// The 8 in the height and in the loop must both match the number of rows in kAreas.
Image mockLevels(const SpriteBook& book) {
  Image out(kViewWidth, kViewHeight * 8);
  int y = 0;
  for (int i = 0; i < 8; ++i) {
    out.blit(mockScreen(book, i), 0, y, false);
    y += kViewHeight;
  }
  return out;
}

}  // namespace art
