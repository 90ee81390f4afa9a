// The tileset: ground, platforms, walls, columns and decoration for every
// area, plus pipes and hazards shared by all. Tiles are drawn from a solid
// mask: pixels next to an open side become the outline, the ground cap
// (grass, sand, snow...) follows the open top, and fill textures repeat
// every 32 pixels so neighbouring tiles join without seams.
#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"
#include "tools/artgen/TileIds.h"

namespace art {

namespace {

constexpr int T = 32;

enum class Cap { Grass, Sand, Snow, Basalt, None, Moss, Cloud };
enum class Fill { Dirt, Strata, Ice, Basalt, Bricks, Cave, Cloud };

// area does three jobs: tile name prefix, palette name, and the key addArea compares to pick an
// area's own pieces. Renaming one means changing all three.
struct Style {
  std::string area;  // tile name prefix and palette
  TileArea id;
  Cap cap;
  Fill fill;
};

// Periodic helpers: everything repeats every 32 pixels.
float pnoise(int x, int y, uint32_t seed) { return noise(x & 31, y & 31, seed); }
// k is the number of whole waves across a tile. It must be an integer, or column 32 would not
// match column 0 and the neighbours would show a step.
float wave(int x, int k, float phase) { return std::sin(2 * kPi * (k * x / 32.0f) + phase); }

// Holds references only, so the library and the style must outlive it; addArea makes one on its
// stack for each area.
struct Ctx {
  const ArtLibrary& lib;
  const Style& st;
  Rgba c(char ch) const { return lib.color(st.area, ch); }
};

// Colours one inner pixel of the ground. It depends only on the position and the style, so equal
// positions in different tiles of an area get the same colour, whichever sides are open.
Rgba fillColor(const Ctx& k, int x, int y) {
  switch (k.st.fill) {
    case Fill::Dirt: {
      // Pebbles on a fixed, periodic scatter; sparse dark grains.
      for (auto [px, py] : {std::pair{6, 8}, {21, 4}, {14, 20}, {27, 24}, {3, 27}}) {
        // Each pebble is three pixels wide with a dark row beneath and one bright pixel above its
        // left end. The scatter keeps them inside the tile (the rightmost ends at 27 + 2 = 29), so
        // none has to wrap.
        int dx = x - px, dy = y - py;
        if (dy == 0 && dx >= 0 && dx < 3) return k.c('g');
        if (dy == 1 && dx >= 0 && dx < 3) return k.c('e');
        if (dy == -1 && dx == 0) return k.c('h');
      }
      return pnoise(x, y, 3) > 0.94f ? k.c('e') : k.c('f');
    }
    case Fill::Strata: {
      // Four bands of 8 rows, bent by the wave. The mask wraps rows pushed past an edge: y = 0
      // with a shift of -1 becomes 31, band 3, the same band that ends the tile above.
      int band = ((y + static_cast<int>(2 * wave(x, 1, 0))) & 31) / 8;
      Rgba base = band % 2 ? k.c('f') : k.c('g');
      if (pnoise(x, y, 5) > 0.95f) return k.c('h');
      return base;
    }
    case Fill::Ice: {
      // Diagonals 16 pixels apart, broken by a checkerboard of 8 pixel cells. On x + y = 16 the
      // cells let x = 1 to 7 and 9 to 15 through and drop x = 8, giving dashes of seven.
      if (((x + y) & 15) == 0 && ((x / 8 + y / 8) & 1)) return k.c('h');
      return pnoise(x, y, 7) > 0.95f ? k.c('g') : k.c('f');
    }
    case Fill::Basalt: {
      float n = smoothNoise(static_cast<float>(x & 31), static_cast<float>(y & 31), 8, 11);
      // Veins follow the line where the noise crosses one half. A value of 0.52 is the vein's
      // core, 0.55 its dark rim, and beyond that the two sides take different tones. The narrow
      // test must come first, since the wide one includes it.
      if (std::fabs(n - 0.5f) < 0.03f) return k.c('j');
      if (std::fabs(n - 0.5f) < 0.07f) return k.c('e');
      return n > 0.5f ? k.c('f') : k.c('g');
    }
    case Fill::Bricks: {
      // Bricks are 16 by 8 with odd rows shifted by half a brick. A tile holds four rows, an even
      // number, so the shift carries on correctly into the tile below.
      int row = (y & 31) / 8, yy = y & 7;
      int xx = (x + (row % 2 ? 8 : 0)) & 15;
      if (yy == 7 || xx == 15) return k.c('e');
      if (yy == 0 || xx == 0) return k.c('g');
      return pnoise(x, y, 13) > 0.93f ? k.c('g') : k.c('f');
    }
    case Fill::Cave: {
      float n = smoothNoise(static_cast<float>(x & 31), static_cast<float>(y & 31), 6, 17);
      return n > 0.62f ? k.c('g') : n < 0.3f ? k.c('e') : k.c('f');
    }
    case Fill::Cloud: {
      float n = smoothNoise(static_cast<float>(x & 31), static_cast<float>(y & 31), 8, 19);
      return n > 0.6f ? k.c('h') : k.c('g');
    }
  }
  return k.c('f');
}

// Depth of the cap below the surface at column x.
int capDepth(const Ctx& k, int x) {
  switch (k.st.cap) {
    // Two waves of 2 and 5 cycles make the lower edge uneven. Together they reach at most 2.5, so
    // after rounding the depth stays within 4 to 10.
    case Cap::Grass: return 7 + static_cast<int>(std::lround(1.5f * wave(x, 2, 0.4f) + wave(x, 5, 1.0f)));
    case Cap::Sand: return 5 + static_cast<int>(std::lround(wave(x, 1, 0.0f)));
    case Cap::Snow: {
      int d = 7 + static_cast<int>(std::lround(wave(x, 2, 0.3f)));
      int m = x & 15;  // icicles
      // Adds 2, 4 and 2 rows at m = 5, 6 and 7, which makes a point. With a period of 16 there are
      // two icicles in each tile, centred on columns 6 and 22.
      if (m >= 5 && m <= 7) d += 4 - std::abs(m - 6) * 2;
      return d;
    }
    case Cap::Basalt: return 4;
    case Cap::Moss: return 5 + static_cast<int>(std::lround(wave(x, 3, 0.0f)));
    case Cap::Cloud: return 6;
    case Cap::None: return 0;
  }
  return 0;
}

// Gives the number of empty rows above the surface in a column, from 0 to 3. In grass the columns
// with 0 stand one pixel higher and read as blades. ground asks only for columns 0 to 31, so the
// step of 7 need not fit the tile.
int surfaceBump(const Ctx& k, int x) {
  if (k.st.cap == Cap::Grass) return (x % 4 == 1 || x % 7 == 3) ? 0 : 1;
  if (k.st.cap == Cap::Cloud) return static_cast<int>(std::lround(1.5f + 1.5f * wave(x, 2, 0.0f)));
  return 1;
}

// d counts rows from just under the outline, and depth is the row count the caller allows. With
// sand 5 deep the caller passes 6: row 0 is c or d, 1 is c, 2 is b, 3 has dashes, 4 is b and 5 is
// a. Rows at or past depth occur only where the cap wraps down a side.
Rgba capColor(const Ctx& k, int x, int d, int depth) {
  if (d >= depth) return k.c('i');
  if (k.st.cap == Cap::Sand && (d == 3) && ((x & 7) < 5)) return k.c('c');
  if (d == 0) return (x & 3) == 0 ? k.c('d') : k.c('c');
  if (d == 1) return k.c('c');
  if (d == depth - 1) return k.c('a');
  return k.c('b');
}

// A ground piece of height h (32 for full tiles, less for ledges) with the
// given open sides; corners between two open sides are rounded.
Image ground(const Ctx& k, bool top, bool left, bool right, bool bottom, int h = T) {
  // Also answers for pixels outside the tile: beyond a closed side it reports solid, beyond an
  // open side empty. That is what keeps the outline and the shading off the joins between tiles.
  auto solid = [&](int x, int y) {
    if (x < 0) return !left && y >= 0 && y < h;
    if (x >= T) return !right && y >= 0 && y < h;
    if (y >= h) return !bottom;
    if (y < 0) return !top;
    int surface = top ? surfaceBump(k, x) : 0;
    if (y < surface) return false;
    const int r = 5;
    // True outside a circle of radius 5 round the given centre. With a bump of 1 the top left
    // centre is (5, 6): pixel (1, 2) gives 16 + 16 = 32, over 25, and is cut, while (2, 2) gives
    // 25 and stays.
    auto cut = [&](int cx, int cy) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r; };
    if (top && left && x < r && y < r + surface && cut(r, r + surface)) return false;
    if (top && right && x > T - 1 - r && y < r + surface && cut(T - 1 - r, r + surface)) return false;
    if (bottom && left && x < r && y > h - 1 - r && cut(r, h - 1 - r)) return false;
    if (bottom && right && x > T - 1 - r && y > h - 1 - r && cut(T - 1 - r, h - 1 - r)) return false;
    return true;
  };
  // Ledges use a full-size tile too; with an open bottom, the rows from h down stay empty.
  Image img(T, T);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      if (!solid(x, y)) continue;
      bool edge = !solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1);
      if (edge) {
        img.set(x, y, k.c('o'));
        continue;
      }
      // The fill is only the default. The cap overrides it, then the light rim at the left or top,
      // then the dark rim at the right or bottom, so a pixel near both kinds of edge turns out
      // light.
      Rgba c = fillColor(k, x, y);
      int surface = top ? surfaceBump(k, x) : 0;
      // The outline takes the surface row itself, so the first coloured row below it has d = 0.
      int d = y - surface - 1;
      int depth = capDepth(k, x);
      // The cap also wraps a little way down the open sides.
      int side = std::min(left ? x - 1 : 99, right ? T - 2 - x : 99);
      // side is 0 in the first column inside an open edge, and 99 stands for a closed one. Columns
      // 0, 1 and 2 from the edge get 3, 2 and 1 extra rows. With a depth of 7, the first column is
      // capped down to d = 10, and rows 8 to 10 take capColor's shadow tone.
      if (top && k.st.cap != Cap::None && d < depth + 1 + (side < 3 ? 3 - side : 0)) c = capColor(k, x, d, depth + 1);
      else if (!solid(x - 2, y) || !solid(x, y - 2)) c = k.st.cap == Cap::None ? k.c('h') : k.c('g');
      else if (!solid(x + 2, y) || !solid(x, y + 2)) c = k.c('e');
      img.set(x, y, c);
    }
  return img;
}

// ---- decoration ------------------------------------------------------------

Image bush(const Ctx& k, bool leftHalf) {
  Image img(T, T);
  Ramp r{k.c('C'), k.c('D'), k.c('E'), k.c('E')};
  // Both halves draw the same 64 pixel bush, the right one moved 32 to the left. The middle ball
  // spans 17 to 43 and crosses the cut, so the halves need identical numbers.
  float ox = leftHalf ? 0 : -32;
  ball(img, ox + 14, 22, 11, 10, r);
  ball(img, ox + 30, 17, 13, 14, r);
  ball(img, ox + 48, 22, 11, 10, r);
  // The balls reach the tile's bottom edge, so the last row is wiped before the outline is drawn.
  img.fillRect(0, 31, 32, 1, {});
  outline(img, k.c('o'));
  return img;
}

Image flowers(const Ctx& k) {
  Image img(T, T);
  for (auto [x, h] : {std::pair{6, 10}, {15, 14}, {24, 9}}) {
    line(img, x, 31, x, 31 - h, k.c('a'));
    fillEllipse(img, x + 0.5f, 31.5f - h, 2.6f, 2.6f, k.c(x == 15 ? 'J' : 'j'));
    img.set(x, 31 - h, k.c('d'));
  }
  img.set(8, 28, k.c('b'));
  img.set(13, 27, k.c('b'));
  outline(img, k.c('o'));
  return img;
}

Image tuft(const Ctx& k) {
  Image img(T, T);
  for (int i = 0; i < 7; ++i) {
    // Seven blades with heights 4, 6, 8, 4, 6, 8, 4. Integer division makes the lean -1, -1, 0, 0,
    // 0, 1, 1, so the tuft spreads outwards from its middle.
    int x = 9 + i * 2, h = 4 + (i % 3) * 2;
    line(img, x, 31, x + (i - 3) / 2, 31 - h, i % 2 ? k.c('b') : k.c('c'));
  }
  outline(img, k.c('o'));
  return img;
}

Image rock(const Ctx& k) {
  Image img(T, T);
  Ramp r{k.c('e'), k.c('g'), k.c('h'), k.c('h')};
  ball(img, 16, 27, 10, 7, r);
  // The ball runs to row 34, below the tile. Clearing the last two rows gives the rock a flat
  // foot, and it has to happen before the outline.
  img.fillRect(0, 30, 32, 2, {});
  outline(img, k.c('o'));
  return img;
}

Image fence(const Ctx& k) {
  Image img(T, T);
  Rgba wood = k.c('G'), light = mix(k.c('G'), {255, 255, 255, 255}, 0.35f);
  // Rails span the full width so that fences side by side connect. The posts at 5 and 21 are 16
  // apart, and the next tile's first post, at 37, keeps that spacing.
  img.fillRect(0, 14, 32, 3, wood);
  img.fillRect(0, 22, 32, 3, wood);
  img.fillRect(0, 14, 32, 1, light);
  for (int x : {5, 21}) {
    img.fillRect(x, 8, 6, 24, wood);
    img.fillRect(x, 8, 2, 24, light);
    img.set(x + 2, 7, wood);
    img.set(x + 3, 7, wood);
  }
  outline(img, k.c('o'));
  return img;
}

Image sign(const Ctx& k) {
  Image img(T, T);
  Rgba wood = k.c('G'), light = mix(k.c('G'), {255, 255, 255, 255}, 0.35f);
  img.fillRect(14, 16, 4, 16, wood);
  fillPolygon(img, {{4, 5}, {24, 5}, {30, 11}, {24, 17}, {4, 17}}, wood);
  img.fillRect(5, 6, 18, 1, light);
  img.fillRect(8, 10, 12, 2, k.c('o'));
  fillPolygon(img, {{19, 7}, {24, 11}, {19, 15}}, k.c('o'));
  outline(img, k.c('o'));
  return img;
}

Image pine(const Ctx& k) {
  Image img(T, T);
  img.fillRect(14, 26, 4, 6, k.c('G'));
  for (int i = 0; i < 3; ++i) {
    // Tiers start at 2, 9 and 16 with half widths 7, 10.5 and 14. Each is 11 tall, so it overlaps
    // the one above by 4 rows, and the last ends at 27, covering the trunk's top at 26.
    float top = 2 + i * 7, w = 7 + i * 3.5f;
    fillPolygon(img, {{16, top}, {16 + w, top + 11}, {16 - w, top + 11}}, k.c('F'));
    fillPolygon(img, {{16, top + 1}, {16 + w * 0.6f, top + 7}, {16 - w * 0.8f, top + 8}}, k.c('c'));
  }
  outline(img, k.c('o'));
  return img;
}

Image crystal(const Ctx& k) {
  Image img(T, T);
  fillPolygon(img, {{10, 31}, {8, 14}, {13, 6}, {17, 14}, {16, 31}}, k.c('j'));
  fillPolygon(img, {{17, 31}, {19, 18}, {23, 12}, {26, 19}, {24, 31}}, k.c('j'));
  line(img, 11, 10, 11, 28, k.c('J'));
  line(img, 22, 16, 21, 28, k.c('J'));
  outline(img, k.c('o'));
  return img;
}

Image smallCactus(const Ctx& k) {
  Image img(T, T);
  Ramp g{k.c('F'), mix(k.c('F'), {255, 255, 255, 255}, 0.2f), mix(k.c('F'), {255, 255, 255, 255}, 0.45f), k.c('J')};
  slab(img, 12, 6, 8, 26, g, 3);
  slab(img, 4, 12, 5, 10, g, 2);
  slab(img, 23, 9, 5, 10, g, 2);
  // Bridges between trunk and arms: columns 8 to 11 close the gap on the left, and 20 to 22 the
  // one on the right. They come before the outline so that the cactus gets one contour.
  img.fillRect(8, 19, 4, 3, g.mid);
  img.fillRect(20, 16, 3, 3, g.mid);
  outline(img, k.c('o'));
  return img;
}

Image torch(const Ctx& k) {
  Image img(T, T);
  img.fillRect(14, 14, 4, 14, k.c('G'));
  img.fillRect(11, 12, 10, 3, k.c('b'));
  fillPolygon(img, {{11, 12}, {13, 4}, {16, 8}, {18, 1}, {21, 12}}, k.c('j'));
  // The inner flame shares the outer one's base row and must be painted after it to show.
  fillPolygon(img, {{13, 12}, {16, 6}, {19, 12}}, k.c('J'));
  outline(img, k.c('o'));
  return img;
}

Image banner(const Ctx& k) {
  Image img(T, T);
  img.fillRect(6, 0, 20, 2, k.c('G'));
  fillPolygon(img, {{8, 2}, {24, 2}, {24, 30}, {16, 24}, {8, 30}}, k.c('F'));
  fillPolygon(img, {{12, 8}, {20, 8}, {16, 16}}, k.c('G'));
  outline(img, k.c('o'));
  return img;
}

// Declared early because the window and the doorway below start from a wall tile.
Image wall(const Ctx& k, bool top);

// A lit window set into the castle's brick wall: the wall fills the whole
// cell, so nothing behind the castle shows round the window.
Image window(const Ctx& k) {
  Image img = wall(k, false);
  slab(img, 8, 4, 16, 26, {k.c('i'), k.c('e'), k.c('e'), k.c('f')}, 7);
  // The circle and the rectangle below it both span columns 10 to 21, which makes a pane with a
  // round head. The bars come last, since the light would cover them.
  fillEllipse(img, 16, 12, 6, 6, k.c('J'));
  img.fillRect(10, 12, 12, 16, k.c('J'));
  img.fillRect(15, 5, 2, 24, k.c('i'));
  img.fillRect(9, 17, 14, 2, k.c('i'));
  return img;
}

// The castle's doorway, two tiles wide: an arched top over a body that
// repeats down to the ground. Each row is drawn 64 wide and cut in halves,
// so the halves join: a stone frame with a keystone round the dark hall
// that the walk from the flag ends in. Drawn over the player, who walks in
// behind the castle's front, it takes the player into the dark.
Image doorway(const Ctx& k, bool top, bool leftHalf) {
  Image full(2 * T, T);
  const Image brick = wall(k, false);
  full.blit(brick, 0, 0, false);
  full.blit(brick, T, 0, false);
  // The opening runs from column 10 to 54 and the frame from 6 to 58, which leaves 6 columns of
  // brick on each side. Both rows of the door use these numbers, so the jambs line up between
  // them.
  constexpr int kHalf = 22, kFrame = 4;  // half the opening's width; the frame round it
  constexpr float kCx = 32, kArchY = 28;  // the centre of the arch's round in the top row
  const Rgba stone = k.c('c'), joint = k.c('a'), shine = k.c('d'), hall = k.c('s'), deep = k.c('i');
  const int x0 = 32 - kHalf, x1 = 32 + kHalf;
  if (top) {
    // The arch is built from the outside in, each shape covering the middle of the one before:
    // radius 26 for the stone, 23 for a thin joint, 22 for the opening. The rectangles carry frame
    // and opening straight down from row 28 to the tile's end.
    fillEllipse(full, kCx, kArchY, kHalf + kFrame, kHalf + kFrame, stone);
    full.fillRect(x0 - kFrame, static_cast<int>(kArchY), 2 * (kHalf + kFrame), T - static_cast<int>(kArchY), stone);
    fillEllipse(full, kCx, kArchY, kHalf + 1, kHalf + 1, joint);
    fillEllipse(full, kCx, kArchY, kHalf, kHalf, deep);
    full.fillRect(x0, static_cast<int>(kArchY), 2 * kHalf, T - static_cast<int>(kArchY), hall);
    full.fillRect(x0, static_cast<int>(kArchY), 2 * kHalf, 2, deep);
    // The keystone, and the joints between the arch's stones.
    full.fillRect(29, 1, 6, 6, shine);
    full.fillRect(29, 7, 6, 1, joint);
    // Mirrors each joint about the centre column, so the arch stays symmetrical.
    for (int side : {-1, 1}) {
      thickLine(full, kCx + side * 12, kArchY - 13, kCx + side * 16, kArchY - 19, 1, joint);
      thickLine(full, kCx + side * 20, kArchY - 4, kCx + side * 25, kArchY - 6, 1, joint);
    }
  } else {
    full.fillRect(x0 - kFrame, 0, 2 * (kHalf + kFrame), T, stone);
    // One pixel wider than the hall on each side. The hall, painted next, leaves just those two
    // columns showing as a line inside the frame.
    full.fillRect(x0 - 1, 0, 2 * kHalf + 2, T, joint);
    full.fillRect(x0, 0, 2 * kHalf, T, hall);
    // Joints in the jambs, and a lit edge on their faces.
    for (int y = 7; y < T; y += 16) {
      full.fillRect(x0 - kFrame, y, kFrame - 1, 1, joint);
      full.fillRect(x1 + 1, y, kFrame - 1, 1, joint);
    }
    full.fillRect(x0 - kFrame, 0, 1, T, shine);
    full.fillRect(x1 + kFrame - 1, 0, 1, T, joint);
  }
  return full.crop(leftHalf ? 0 : T, 0, T, T);
}

Image seaweed(const Ctx& k) {
  Image img(T, T);
  for (int y = 2; y < 32; ++y) {
    // The stem sways up to 3 pixels either side of column 14, one full swing in about 18 rows.
    float x = 14 + 3 * std::sin(y * 0.35f);
    img.fillRect(static_cast<int>(x), y, 4, 1, k.c('F'));
    img.set(static_cast<int>(x), y, k.c('G'));
  }
  outline(img, k.c('o'));
  return img;
}

Image coral(const Ctx& k) {
  Image img(T, T);
  thickLine(img, 16, 31, 16, 14, 2, k.c('j'));
  thickLine(img, 16, 22, 8, 10, 1.6f, k.c('j'));
  thickLine(img, 16, 20, 25, 8, 1.6f, k.c('j'));
  // The knobs sit on the ends of the two branches and the trunk, and go on after the strokes so
  // that they cover those ends.
  for (auto [x, y] : {std::pair{8, 10}, {25, 8}, {16, 13}}) fillEllipse(img, x, y, 2.4f, 2.4f, k.c('J'));
  outline(img, k.c('o'));
  return img;
}

Image stalactite(const Ctx& k) {
  Image img(T, T);
  // The wide end lies on row 0, so the piece hangs from whatever tile is above it.
  fillPolygon(img, {{4, 0}, {28, 0}, {20, 14}, {16, 30}, {12, 14}}, k.c('f'));
  fillPolygon(img, {{6, 0}, {13, 0}, {14, 16}}, k.c('g'));
  outline(img, k.c('o'));
  return img;
}

Image column(const Ctx& k, bool top) {
  Image img(T, T);
  Ramp r{k.c('e'), k.c('f'), k.c('g'), k.c('h')};
  // The shaft fills the full height with square corners, and its rings repeat every 8 rows, so
  // column tiles stack without a break.
  slab(img, 7, 0, 18, 32, r, 0);
  for (int y = 0; y < 32; y += 8) img.fillRect(8, y, 16, 1, k.c('e'));
  if (top) {
    slab(img, 3, 2, 26, 8, {k.c('a'), k.c('b'), k.c('c'), k.c('d')}, 2);
    // The shaft starts at row 0 but the capital at row 2. This removes the piece of shaft that
    // would stick out above it.
    img.fillRect(0, 0, 32, 2, {});
  }
  return img;
}

Image wall(const Ctx& k, bool top) {
  Image img(T, T);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      // The same brick layout as the castle's ground fill, but in other tones, so wall and ground
      // stay distinct. No outline is drawn, since wall tiles meet on every side.
      int row = y / 8, yy = y & 7, xx = (x + (row % 2 ? 8 : 0)) & 15;
      Rgba c = yy == 7 || xx == 15 ? k.c('i') : (yy == 0 || xx == 0) ? k.c('h') : k.c('g');
      img.set(x, y, c);
    }
  if (top) {
    // Paints over the first brick row: two rows of outline, then two of highlight as a lit edge.
    img.fillRect(0, 0, 32, 2, k.c('o'));
    img.fillRect(0, 2, 32, 2, k.c('h'));
  }
  return img;
}

// Each area gets the same shared set in the same order, and pieces of its own follow after it, so
// the shared part does not shift from area to area.
void addArea(const ArtLibrary& lib, SpriteBook& book, const Style& st) {
  Ctx k{lib, st};
  TileAdder add(book, st.id);
  const std::string a = st.area + "/";
  // The flags are top, left, right, bottom, each true for an open side. The letters in the name
  // say which sides those are: tl opens the top and the left, m none, single all four.
  add.add(a + "ground_tl", ground(k, true, true, false, false));
  add.add(a + "ground_t", ground(k, true, false, false, false));
  add.add(a + "ground_tr", ground(k, true, false, true, false));
  add.add(a + "ground_l", ground(k, false, true, false, false));
  add.add(a + "ground_m", ground(k, false, false, false, false));
  add.add(a + "ground_r", ground(k, false, false, true, false));
  add.add(a + "ground_bl", ground(k, false, true, false, true));
  add.add(a + "ground_b", ground(k, false, false, false, true));
  add.add(a + "ground_br", ground(k, false, false, true, true));
  add.add(a + "ground_single", ground(k, true, true, true, true));
  add.add(a + "ground_tlr", ground(k, true, true, true, false));
  add.add(a + "ground_lr", ground(k, false, true, true, false));
  // Ledges are 22 pixels thick and always open below.
  add.add(a + "platform_l", ground(k, true, true, false, true, 22));
  add.add(a + "platform_m", ground(k, true, false, false, true, 22));
  add.add(a + "platform_r", ground(k, true, false, true, true, 22));
  add.add(a + "platform_single", ground(k, true, true, true, true, 22));
  add.add(a + "wall_t", wall(k, true));
  add.add(a + "wall_m", wall(k, false));
  add.add(a + "column_t", column(k, true));
  add.add(a + "column_m", column(k, false));
  add.add(a + "deco_bush_l", bush(k, true));
  add.add(a + "deco_bush_r", bush(k, false));
  add.add(a + "deco_flowers", flowers(k));
  add.add(a + "deco_tuft", tuft(k));
  add.add(a + "deco_rock", rock(k));
  add.add(a + "deco_fence", fence(k));
  add.add(a + "deco_sign", sign(k));
  // A few pieces that belong to one area only.
  if (st.area == "world2") add.add(a + "deco_cactus", smallCactus(k));
  if (st.area == "world3") add.add(a + "deco_pine", pine(k));
  if (st.area == "world4" || st.area == "underground") add.add(a + "deco_crystal", crystal(k));
  if (st.area == "underground") add.add(a + "deco_stalactite", stalactite(k));
  if (st.area == "castle") {
    add.add(a + "deco_torch", torch(k));
    add.add(a + "deco_banner", banner(k));
    add.add(a + "deco_window", window(k));
    add.add(a + "door_tl", doorway(k, true, true));
    add.add(a + "door_tr", doorway(k, true, false));
    add.add(a + "door_l", doorway(k, false, true));
    add.add(a + "door_r", doorway(k, false, false));
  }
  if (st.area == "water") {
    add.add(a + "deco_seaweed", seaweed(k));
    add.add(a + "deco_coral", coral(k));
  }
}

// ---- shared tiles -------------------------------------------------------------

Image pipe(const ArtLibrary& lib, bool top, bool leftHalf) {
  // Drawn 64 wide and cut in halves, so the two tiles join exactly.
  Image full(64, 32);
  // The colours come from the common palette, so one set of pipes serves every area.
  Ramp r = ramp(lib, "common", "1234");
  if (top) {
    slab(full, 0, 1, 64, 31, r, 2);
    full.fillRect(6, 6, 4, 22, r.shine);
    full.fillRect(2, 26, 60, 2, r.dark);
  } else {
    // The body starts above the tile and ends below it (-4 to 36), which keeps the slab's top and
    // bottom edges out of the picture so that the pieces stack.
    slab(full, 4, -4, 56, 40, r, 0);
    full.fillRect(12, 0, 4, 32, r.shine);
    full.fillRect(20, 0, 2, 32, r.light);
    full.fillRect(48, 0, 3, 32, r.dark);
  }
  outline(full, lib.color("common", 'o'));
  if (!top) {
    // Columns 3 and 60 lie just outside the slab, which spans 4 to 59. Drawing them over all 32
    // rows makes sure the side outline is unbroken from tile to tile.
    for (int y = 0; y < 32; ++y) {
      full.set(3, y, lib.color("common", 'o'));
      full.set(60, y, lib.color("common", 'o'));
    }
  }
  return full.crop(leftHalf ? 0 : 32, 0, 32, 32);
}

Image spikes(const ArtLibrary& lib, bool down) {
  Image img(T, T);
  Ramp r = ramp(lib, "common", "90aa");
  for (int i = 0; i < 4; ++i) {
    float x = i * 8.0f;
    fillPolygon(img, {{x + 0.5f, 31}, {x + 4, 14}, {x + 7.5f, 31}}, r.mid);
    // Covers the left part of each spike from the tip down, leaving the right in the middle tone
    // as if lit from the left.
    fillPolygon(img, {{x + 0.5f, 31}, {x + 4, 14}, {x + 3.5f, 31}}, r.light);
  }
  img.fillRect(0, 28, 32, 4, r.dark);
  outline(img, lib.color("common", 'o'));
  // Flipped as a finished picture, so the hanging spikes keep their outline and their light on the
  // left.
  return down ? img.flippedY() : img;
}

Image liquid(const ArtLibrary& lib, bool top, bool lava) {
  Image img(T, T);
  const char* cs = lava ? "5678" : "bcdd";
  Rgba dark = lib.color("common", cs[0]), mid = lib.color("common", cs[1]), light = lib.color("common", cs[2]),
       shine = lib.color("common", cs[3]);
  if (!lava) {
    // Water is see-through and lava is not. Water's last two palette letters are the same, so the
    // lower alpha of light is all that sets it apart from the crest's shine.
    dark.a = mid.a = 170;
    light.a = 200;
  }
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      // The surface moves between rows 4 and 8 in two whole waves, so it meets the next tile at
      // the same height.
      int surf = top ? 6 + static_cast<int>(std::lround(2 * wave(x, 2, 0))) : -1;
      if (y < surf) continue;
      // Under the crest come two light rows, then short glints, then the dark bottom from row 25.
      // Glints are 3 pixels long on rows 3, 11, 19 and 27, at columns 26 and 10 in turn. They are
      // tested before the dark band, so the one on row 27 still shows.
      Rgba c = mid;
      if (y == surf) c = shine;
      else if (y <= surf + 2) c = light;
      else if (((x + y * 2) & 31) < 3 && (y & 7) == 3) c = light;
      else if (y > 24) c = dark;
      img.set(x, y, c);
    }
  return img;
}

}  // namespace

void paintTiles(const ArtLibrary& lib, SpriteBook& book) {
  // Each row pairs a cap with a fill freely: water has the sand cap over dirt, while the castle
  // has bricks and no cap. A new area needs a palette with the same name as its first field.
  const Style styles[] = {
      {"world1", TileArea::World1, Cap::Grass, Fill::Dirt},       {"world2", TileArea::World2, Cap::Sand, Fill::Strata},
      {"world3", TileArea::World3, Cap::Snow, Fill::Ice},         {"world4", TileArea::World4, Cap::Basalt, Fill::Basalt},
      {"castle", TileArea::Castle, Cap::None, Fill::Bricks},      {"underground", TileArea::Underground, Cap::Moss, Fill::Cave},
      {"water", TileArea::Water, Cap::Sand, Fill::Dirt},          {"clouds", TileArea::Clouds, Cap::Cloud, Fill::Cloud},
  };
  for (const Style& st : styles) addArea(lib, book, st);

  TileAdder common(book, TileArea::Common);
  common.add("common/pipe_top_l", pipe(lib, true, true));
  common.add("common/pipe_top_r", pipe(lib, true, false));
  common.add("common/pipe_body_l", pipe(lib, false, true));
  common.add("common/pipe_body_r", pipe(lib, false, false));
  common.add("common/spikes", spikes(lib, false));
  common.add("common/spikes_down", spikes(lib, true));
  common.add("common/lava_top", liquid(lib, true, true));
  common.add("common/lava_m", liquid(lib, false, true));
  common.add("common/water_top", liquid(lib, true, false));
  common.add("common/water_m", liquid(lib, false, false));
}

}  // namespace art
