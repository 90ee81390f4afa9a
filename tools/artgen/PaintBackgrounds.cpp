// Background layers: back1 (far: sky and distant scenery, opaque) and back2
// (near: hills, trees, rocks; open sky above) for every area. Each layer is
// 832x480 (26 x 15 units) and repeats horizontally without a seam: every
// shape uses whole waves over the width, and shapes near an edge are drawn
// again one width further, so the right edge joins the left.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"

namespace art {

namespace {

constexpr int W = 832, H = 480;

// cycles has to be a whole number for the layer to repeat: only then does x = W land on the same
// height as x = 0. amp is in pixels and phase in radians.
struct Wave {
  float amp, cycles, phase;
};

// Rows count downwards, so a smaller result is a higher hill. Painters call this again with the
// wave list they give to hills, to find the ground under a tree or plant.
float ridge(int x, float base, const std::vector<Wave>& waves) {
  float y = base;
  for (const Wave& w : waves) y += w.amp * std::sin(2 * kPi * w.cycles * x / W + w.phase);
  return y;
}

// The canvas for one layer together with its palette. A painter fills img from back to front,
// since later shapes cover earlier ones, and then hands it to add. lib is held by reference and
// must outlive the Bg.
struct Bg {
  const ArtLibrary& lib;
  std::string pal;
  Image img{W, H};
  Rgba c(char ch) const { return lib.color(pal, ch); }

  // Sky in four bands from top to horizon, with dithered seams.
  void sky(int horizon) {
    const char bands[4] = {'s', 't', 'u', 'v'};
    for (int y = 0; y < H; ++y) {
      // The factor stays just under 4 so that b never passes 3, the last band, however far y is
      // below the horizon. With horizon 330 each band is about 82 rows high.
      float t = std::min(1.0f, static_cast<float>(y) / horizon) * 3.999f;
      int b = static_cast<int>(t);
      float f = t - b;
      for (int x = 0; x < W; ++x) {
        int band = b;
        // The last fifth of a band takes the next band's colour in a checkerboard. The bottom band
        // has no successor, hence b < 3.
        if (b < 3 && f > 0.8f && ((x + y) % 2 == 0)) band = b + 1;
        img.set(x, y, c(bands[band]));
      }
    }
  }

  // Fills below a periodic ridge; the top rim is `rim` for `rimRows` rows.
  void hills(float base, const std::vector<Wave>& waves, Rgba fill, Rgba rim, int rimRows = 2,
             Rgba shade = {}, float shadeFrom = 1e9f) {
    for (int x = 0; x < W; ++x) {
      int top = static_cast<int>(std::lround(ridge(x, base, waves)));
      // Height difference across two columns. It is negative where the ground climbs to the right,
      // because rows count downwards.
      float slope = ridge(x + 1, base, waves) - ridge(x - 1, base, waves);
      for (int y = std::max(0, top); y < H; ++y) {
        Rgba col = y < top + rimRows ? rim : fill;
        // A clear shade, the default, turns this off. Otherwise the climbing faces are shaded from
        // under the rim down to the row before shadeFrom, which is therefore a lower limit; with
        // shadeFrom 420 everything from row 420 on stays in the fill colour.
        if (shade.a && slope < -0.15f && y >= top + rimRows && y < shadeFrom) col = shade;
        img.set(x, y, col);
      }
    }
  }

  // Anything drawn at x is drawn again at x - W and x + W, on one layer
  // that is outlined (when `ink` is opaque) and laid over the picture.
  void wrapped(const std::function<void(Image&, float)>& draw, Rgba ink = {}) {
    // Outlining a separate layer keeps the ink around the new shapes only; done on img, it would
    // trace everything already painted. draw runs three times and must give the same shape each
    // time apart from the shift dx.
    Image layer(W, H);
    for (float dx : {-static_cast<float>(W), 0.0f, static_cast<float>(W)}) draw(layer, dx);
    if (ink.a) outline(layer, ink);
    img.blendImage(layer, 0, 0);
  }

  void cloud(float x, float y, float s, Ramp r) {
    Image layer(W, H);
    for (float dx : {-static_cast<float>(W), 0.0f, static_cast<float>(W)}) {
      ball(layer, x + dx, y, 22 * s, 14 * s, r);
      ball(layer, x + dx + 24 * s, y - 8 * s, 20 * s, 17 * s, r);
      ball(layer, x + dx + 48 * s, y, 22 * s, 13 * s, r);
    }
    // Cuts the puffs off to a flat base by overwriting everything lower with clear pixels, which
    // is why the cloud needs a layer of its own. For y 110 and s 1.2 the balls reach about row 127
    // and the cut is at row 117.
    layer.fillRect(0, static_cast<int>(y + 6 * s), W, H, {});
    img.blendImage(layer, 0, 0);
  }

  void roundTree(float x, float groundY, float s, Ramp leaves, Rgba trunk, Rgba ink) {
    wrapped([&](Image& layer, float dx) {
      // The trunk runs from 26 * s above the ground to 4 * s below it. Its top ends inside the
      // crown, whose lower edge is 19 * s up, so the crown must be drawn second.
      layer.fillRect(static_cast<int>(x + dx - 3 * s), static_cast<int>(groundY - 26 * s), static_cast<int>(6 * s),
                     static_cast<int>(30 * s), trunk);
      ball(layer, x + dx, groundY - 36 * s, 18 * s, 17 * s, leaves);
    }, ink);
  }

  void pineTree(float x, float groundY, float s, Rgba dark, Rgba light, Rgba snow, Rgba ink) {
    wrapped([&](Image& layer, float dx) {
      layer.fillRect(static_cast<int>(x + dx - 2 * s), static_cast<int>(groundY - 10 * s), static_cast<int>(4 * s),
                     static_cast<int>(12 * s), ink);
      // Tiers go from top to bottom, each 15 * s lower and 6 * s wider to each side. A tier is 22
      // * s high, so it overlaps the one above by 7 * s and no gap shows.
      for (int i = 0; i < 3; ++i) {
        float top = groundY - 58 * s + i * 15 * s, w = (12 + i * 6) * s;
        fillPolygon(layer, {{x + dx, top}, {x + dx + w, top + 22 * s}, {x + dx - w, top + 22 * s}}, dark);
        // Lights the left part of the tier, over the dark triangle.
        fillPolygon(layer, {{x + dx, top}, {x + dx - w * 0.2f, top + 20 * s}, {x + dx - w, top + 22 * s}}, light);
        // Snow caps the tip of each tier; a clear snow colour leaves the tree bare.
        if (snow.a) fillPolygon(layer, {{x + dx, top}, {x + dx + w * 0.35f, top + 8 * s}, {x + dx - w * 0.4f, top + 8 * s}}, snow);
      }
    }, ink);
  }

  // Passes no ink, so suns, moons and lamps stay without an outline.
  void disc(float x, float y, float r, Rgba col) {
    wrapped([&](Image& im, float dx) { fillEllipse(im, x + dx, y, r, r, col); });
  }

  // Each star draws its column, row, colour and size from separate noise rows (1 to 4), so these
  // do not depend on each other, and a seed always gives the same sky. Arms that cross the edge
  // are dropped, not wrapped.
  void stars(int count, int maxY, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
      int x = static_cast<int>(noise(i, 1, seed) * W), y = static_cast<int>(noise(i, 2, seed) * maxY);
      Rgba col = noise(i, 3, seed) > 0.7f ? Rgba{255, 255, 255, 255} : Rgba{200, 190, 255, 255};
      img.set(x, y, col);
      if (noise(i, 4, seed) > 0.85f) {
        img.set(x - 1, y, col);
        img.set(x + 1, y, col);
        img.set(x, y - 1, col);
        img.set(x, y + 1, col);
      }
    }
  }
};

// Alpha is mixed as well, so a translucent colour also becomes more opaque.
Rgba lighten(Rgba c, float t) { return mix(c, {255, 255, 255, 255}, t); }

// The names formed here are the ones the mock screens and the ad pictures look up, so renaming a
// layer makes it vanish there without an error.
void add(SpriteBook& book, const std::string& name, Image img) {
  book.add("background/" + name, std::move(img), 0.5f, 0.5f, Target::Background);
}

void world1(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "world1"};
  far.sky(330);
  // The wider, paler disc has to come first to remain visible as a ring 6 pixels wide around the
  // sun.
  far.disc(640, 90, 34, lighten(far.c('v'), 0.5f));
  far.disc(640, 90, 28, {255, 250, 214, 255});
  Ramp cloud{far.c('u'), far.c('v'), {255, 255, 255, 255}, {255, 255, 255, 255}};
  far.cloud(90, 110, 1.2f, cloud);
  far.cloud(420, 70, 0.9f, cloud);
  far.cloud(700, 160, 0.7f, cloud);
  // Distant mountains with snowy peaks, then a pale range in front.
  far.hills(250, {{60, 2, 0.3f}, {25, 5, 1.2f}, {10, 11, 0.4f}}, far.c('B'), far.c('v'), 3, far.c('A'));
  far.hills(320, {{30, 3, 2.0f}, {14, 7, 0.2f}}, lighten(far.c('A'), 0.15f), lighten(far.c('B'), 0.3f), 2);
  add(book, "world1_back1", far.img);

  Bg near{lib, "world1"};
  // No sky is painted on the near layer: whatever stays clear lets the far layer show through.
  near.img = Image(W, H);
  Ramp leaves{near.c('C'), near.c('D'), near.c('E'), lighten(near.c('E'), 0.3f)};
  for (int i = 0; i < 6; ++i) {
    float x = 60 + i * 140 + (i % 2) * 30;
    // The base and waves repeat those of the first hills call below, so each tree stands on that
    // slope, sunk by 6 pixels. Change both together, or the trees will float or drown.
    near.roundTree(x, ridge(static_cast<int>(x), 372, {{22, 2, 0.8f}, {10, 5, 0.1f}}) + 6, 1.1f + 0.2f * (i % 3), leaves,
                   near.c('G'), near.c('o'));
  }
  // Drawn after the trees so that the hill buries the lower ends of the trunks.
  near.hills(372, {{22, 2, 0.8f}, {10, 5, 0.1f}}, near.c('D'), near.c('E'), 3, near.c('C'), 420);
  near.hills(430, {{14, 3, 2.4f}, {6, 8, 0.5f}}, near.c('C'), near.c('D'), 2);
  add(book, "world1_back2", near.img);
}

void world2(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "world2"};
  far.sky(340);
  far.disc(300, 230, 70, lighten(far.c('v'), 0.4f));
  far.disc(300, 230, 60, {255, 246, 200, 255});
  // Flat-topped mesas: a ridge clipped at plateau heights.
  for (int x = 0; x < W; ++x) {
    float r = ridge(x, 300, {{70, 2, 0.2f}, {30, 5, 1.1f}});
    // Any ridge above row 270 is flattened to row 240. The jump at the limit makes the cliffs: a
    // height of 271 stays, while 269 becomes 240.
    float top = r < 270 ? 240 : r;
    for (int y = static_cast<int>(top); y < H; ++y) far.img.set(x, y, y < top + 3 ? far.c('B') : far.c('A'));
  }
  far.hills(345, {{12, 3, 0.4f}, {5, 9, 0.2f}}, lighten(far.c('C'), 0.35f), lighten(far.c('D'), 0.4f), 2);
  add(book, "world2_back1", far.img);

  Bg near{lib, "world2"};
  near.img = Image(W, H);
  near.hills(380, {{24, 2, 2.2f}, {8, 6, 0.5f}}, near.c('D'), near.c('E'), 3, near.c('C'), 430);
  for (int i = 0; i < 5; ++i) {
    float x = 90 + i * 170;
    // Uses the same waves as the hills call above to find the ground. Here the hill is painted
    // first, so the whole plant stands in front of it.
    float g = ridge(static_cast<int>(x), 380, {{24, 2, 2.2f}, {8, 6, 0.5f}}) + 4;
    near.wrapped([&](Image& layer, float dx) {
      Ramp green{near.c('F'), lighten(near.c('F'), 0.2f), lighten(near.c('F'), 0.4f), lighten(near.c('F'), 0.6f)};
      // A stem 58 high and two arms at different heights; the two rectangles after them join the
      // arms to the stem. The radii 5 and 4 are close to the largest that widths 12 and 9 allow in
      // slab.
      slab(layer, static_cast<int>(x + dx - 6), static_cast<int>(g - 56), 12, 58, green, 5);
      slab(layer, static_cast<int>(x + dx - 20), static_cast<int>(g - 40), 9, 22, green, 4);
      slab(layer, static_cast<int>(x + dx + 11), static_cast<int>(g - 48), 9, 22, green, 4);
      layer.fillRect(static_cast<int>(x + dx - 14), static_cast<int>(g - 22), 10, 5, green.mid);
      layer.fillRect(static_cast<int>(x + dx + 4), static_cast<int>(g - 30), 10, 5, green.mid);
    }, near.c('o'));
  }
  near.hills(440, {{10, 3, 0.4f}, {4, 10, 1.0f}}, near.c('C'), near.c('D'), 2);
  add(book, "world2_back2", near.img);
}

void world3(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "world3"};
  far.sky(320);
  Ramp cloud{far.c('u'), far.c('v'), {255, 255, 255, 255}, {255, 255, 255, 255}};
  far.cloud(200, 90, 1.0f, cloud);
  far.cloud(560, 130, 1.3f, cloud);
  for (int x = 0; x < W; ++x) {
    float top = ridge(x, 250, {{70, 3, 0.5f}, {22, 7, 1.9f}, {8, 15, 0.3f}});
    // Leaves out the finest wave used for top, so light and dark faces follow the large peaks
    // instead of flickering with every small notch.
    float slope = ridge(x + 1, 250, {{70, 3, 0.5f}, {22, 7, 1.9f}}) - ridge(x - 1, 250, {{70, 3, 0.5f}, {22, 7, 1.9f}});
    for (int y = static_cast<int>(top); y < H; ++y) {
      // The top 30 rows of each column are the snow cap, and the slope picks the lit or shaded
      // colour for both cap and rock.
      Rgba col = y < top + 30 ? (slope < 0 ? far.c('v') : far.c('u')) : (slope < 0 ? far.c('B') : far.c('A'));
      far.img.set(x, y, col);
    }
  }
  far.hills(340, {{16, 4, 0.3f}, {6, 9, 1.0f}}, far.c('u'), far.c('v'), 3);
  add(book, "world3_back1", far.img);

  Bg near{lib, "world3"};
  near.img = Image(W, H);
  for (int i = 0; i < 9; ++i) {
    float x = 40 + i * 92 + (i % 3) * 14;
    // Matches the waves of the near hills below, with the feet 8 pixels under the surface for the
    // hill to cover.
    float g = ridge(static_cast<int>(x), 390, {{20, 2, 1.3f}, {8, 5, 0.2f}}) + 8;
    near.pineTree(x, g, 1.1f + 0.25f * (i % 2), near.c('F'), lighten(near.c('F'), 0.25f), near.c('c'), near.c('o'));
  }
  near.hills(390, {{20, 2, 1.3f}, {8, 5, 0.2f}}, near.c('c'), near.c('d'), 3, near.c('b'), 440);
  near.hills(445, {{8, 3, 0.7f}}, near.c('b'), near.c('c'), 2);
  add(book, "world3_back2", near.img);
}

void world4(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "world4"};
  far.sky(360);
  far.stars(140, 300, 41);
  far.disc(150, 80, 30, {255, 240, 210, 255});
  // Covers the moon with a slightly smaller disc in the top sky colour, shifted 12 left and 8 up,
  // which leaves a crescent at the lower right.
  far.disc(138, 72, 26, far.c('s'));
  // A volcano with a glowing crown and a lava trickle.
  for (int x = 0; x < W; ++x) {
    float dxv = std::fabs(x - 560.0f);
    // Flat crater at row 210 for 60 pixels to either side of the centre, then falling 0.75 rows
    // per pixel: 100 pixels out, the flank is at row 240.
    float cone = dxv < 60 ? 210 : 210 + (dxv - 60) * 0.75f;
    // Keeps whichever is higher. At the right edge the cone is down to about row 368 while the
    // ridge is at about 354, as it is at the left edge, so the ends still meet.
    float top = std::min(cone, ridge(x, 330, {{40, 3, 0.6f}, {14, 8, 0.1f}}));
    for (int y = static_cast<int>(top); y < H; ++y) far.img.set(x, y, y < top + 2 ? far.c('B') : far.c('A'));
    if (dxv < 58 && static_cast<int>(top) < 214) far.img.set(x, static_cast<int>(top), far.c('G'));
  }
  // The trickle starts just inside the crater and sways up to 10 pixels to either side. The hills
  // drawn afterwards cover its lower end where they rise above it.
  for (int y = 212; y < 330; ++y) {
    int x = 560 + static_cast<int>(10 * std::sin(y * 0.05f));
    far.img.fillRect(x, y, 3, 1, far.c('F'));
  }
  far.hills(360, {{14, 4, 0.9f}, {6, 11, 0.3f}}, far.c('C'), far.c('D'), 2);
  add(book, "world4_back1", far.img);

  Bg near{lib, "world4"};
  near.img = Image(W, H);
  // Jagged crags: a sum of sharp waves.
  for (int x = 0; x < W; ++x) {
    // Taking the absolute value gives each wave a sharp kink where it crosses zero. The added wave
    // makes pointed peaks there and the subtracted one pointed notches; the height stays between
    // rows 365 and 420.
    float t = 390 + 30 * std::fabs(std::sin(2 * kPi * 4 * x / W)) - 25 * std::fabs(std::sin(2 * kPi * 9 * x / W + 0.5f));
    for (int y = static_cast<int>(t); y < H; ++y) {
      Rgba col = y < t + 2 ? near.c('E') : near.c('D');
      // Counting from the column's own top makes the veins run parallel to the crag's outline, at
      // depths 20, 57 and so on. The second test leaves gaps of 3 pixels in every 15.
      if ((y - static_cast<int>(t)) % 37 == 20 && (x / 3) % 5 != 0) col = near.c('F');
      near.img.set(x, y, col);
    }
  }
  near.hills(448, {{6, 5, 0.2f}}, near.c('C'), near.c('G'), 1);
  add(book, "world4_back2", near.img);
}

void castle(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "castle"};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Bricks are 32 by 16, with odd rows shifted by half a brick. W holds exactly 26 bricks, so
      // the courses join across the edges.
      int row = y / 16, xx = (x + (row % 2 ? 16 : 0)) % 32, yy = y % 16;
      Rgba col = (yy == 15 || xx == 31) ? far.c('C') : (yy == 0 || xx == 0) ? far.c('B') : far.c('A');
      far.img.set(x, y, col);
    }
  // The spacing of 208 is a quarter of W, so the gap across the seam equals the gaps between the
  // windows.
  for (int i = 0; i < 4; ++i) {
    int wx = 104 + i * 208;
    Image win(W, H);
    slab(win, wx - 26, 120, 52, 130, {far.c('C'), far.c('s'), far.c('t'), far.c('u')}, 25);
    far.img.blendImage(win, 0, 0);
    // Stars fall within 18 pixels of the window's centre and on rows 140 to 230, clear of its
    // rounded corners. The window's number feeds the noise, so each gets its own pattern. The bars
    // are drawn afterwards, on top.
    for (int s = 0; s < 8; ++s) far.img.set(wx - 18 + static_cast<int>(noise(s, i, 5) * 36), 140 + static_cast<int>(noise(s, i, 6) * 90), {230, 230, 255, 255});
    far.img.fillRect(wx - 2, 120, 4, 130, far.c('C'));
    far.img.fillRect(wx - 26, 185, 52, 4, far.c('C'));
  }
  add(book, "castle_back1", far.img);

  Bg near{lib, "castle"};
  near.img = Image(W, H);
  for (int i = 0; i < 4; ++i) {
    int px = i * 208;
    Image col(W, H);
    Ramp stone{near.c('C'), near.c('D'), near.c('E'), lighten(near.c('E'), 0.2f)};
    slab(col, px - 22, 0, 44, H, stone, 0);
    slab(col, px - 30, 60, 60, 16, stone, 2);
    slab(col, px - 30, H - 40, 60, 16, stone, 2);
    // Banner between columns.
    int bx = px + 104;
    // The lower edge rises from row 150 at the corners to row 128 in the middle, giving the cloth
    // a swallowtail.
    fillPolygon(col, {{bx - 24.0f, 0}, {bx + 24.0f, 0}, {bx + 24.0f, 150}, {static_cast<float>(bx), 128}, {bx - 24.0f, 150}}, near.c('F'));
    fillPolygon(col, {{bx - 10.0f, 40}, {bx + 10.0f, 40}, {static_cast<float>(bx), 70}}, near.c('G'));
    outline(col, near.c('o'));
    near.img.blendImage(col, 0, 0);
    // The first column is centred on x = 0 and loses its left half, so it is drawn again around W
    // to supply that half at the right edge. The slabs must match those of the column above.
    if (px == 0) {
      Image wrap(W, H);
      slab(wrap, W - 22, 0, 44, H, stone, 0);
      slab(wrap, W - 30, 60, 60, 16, stone, 2);
      slab(wrap, W - 30, H - 40, 60, 16, stone, 2);
      outline(wrap, near.c('o'));
      near.img.blendImage(wrap, 0, 0);
    }
  }
  add(book, "castle_back2", near.img);
}

void underground(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "underground"};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float n = smoothNoise(static_cast<float>(x % W), static_cast<float>(y), 32, 23);
      float n2 = smoothNoise(static_cast<float>((x + W / 2) % W), static_cast<float>(y), 32, 23);
      float t = static_cast<float>(x) / W;
      float v = n * (1 - t) + n2 * t;  // blend two copies so the ends agree
      // Cuts the continuous noise into three flat shades at 0.4 and 0.62.
      far.img.set(x, y, v > 0.62f ? far.c('u') : v > 0.4f ? far.c('t') : far.c('s'));
    }
  for (int i = 0; i < 7; ++i) {
    // Lamps sit 118 pixels apart at a noisy height between rows 120 and 380, each a disc with a
    // smaller core over it.
    float x = 60 + i * 118, y = 120 + noise(i, 0, 9) * 260;
    far.disc(x, y, 3, far.c('j'));
    far.disc(x, y, 1.5f, far.c('J'));
  }
  add(book, "bonus1_back1", far.img);

  Bg near{lib, "underground"};
  near.img = Image(W, H);
  for (int x = 0; x < W; ++x) {
    // Lower edge of the rock hanging from the ceiling. It stays between rows 15 and 85, so the
    // ceiling is never broken and the middle of the view remains open.
    float hang = 30 + 40 * std::fabs(std::sin(2 * kPi * 6 * x / W)) + 15 * std::sin(2 * kPi * 13 * x / W);
    for (int y = 0; y < hang; ++y) near.img.set(x, y, y > hang - 2 ? near.c('E') : near.c('D'));
  }
  near.hills(420, {{18, 3, 0.4f}, {9, 8, 1.3f}}, near.c('D'), near.c('E'), 2, near.c('C'), 460);
  add(book, "bonus1_back2", near.img);
}

void clouds(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "clouds"};
  far.sky(420);
  Ramp soft{far.c('C'), far.c('D'), far.c('E'), {255, 255, 255, 255}};
  far.cloud(80, 140, 1.6f, soft);
  far.cloud(430, 90, 1.2f, soft);
  far.cloud(620, 220, 1.8f, soft);
  // Painted after the clouds, so stars may also land on them.
  far.stars(25, 200, 77);
  add(book, "bonus2_back1", far.img);

  Bg near{lib, "clouds"};
  near.img = Image(W, H);
  Ramp bright{far.c('a'), far.c('c'), far.c('d'), far.c('d')};
  // Eight clouds at 104 pixels span exactly W, which keeps the bank even across the seam. The
  // heights cycle through rows 420, 406 and 392.
  for (int i = 0; i < 8; ++i) near.cloud(i * 104.0f + 10, 420 - (i % 3) * 14.0f, 1.4f, bright);
  near.hills(430, {{8, 4, 0.2f}}, near.c('c'), near.c('d'), 2);
  add(book, "bonus2_back2", near.img);
}

void water(const ArtLibrary& lib, SpriteBook& book) {
  Bg far{lib, "water"};
  for (int y = 0; y < H; ++y) {
    // The reverse of the order used by sky, in equal bands of 120 rows with the same checkerboard
    // at the seams.
    const char bands[4] = {'v', 'u', 't', 's'};
    float t = std::min(3.999f, y / 120.0f);
    int b = static_cast<int>(t);
    for (int x = 0; x < W; ++x) {
      int band = (b < 3 && t - b > 0.8f && (x + y) % 2 == 0) ? b + 1 : b;
      far.img.set(x, y, far.c(bands[band]));
    }
  }
  // Light rays from the surface.
  for (int i = 0; i < 5; ++i) {
    float x0 = i * 166.0f + 40;
    far.wrapped([&](Image& im, float dx) {
      for (int y = 0; y < 360; ++y)
        for (int w = 0; w < 22; ++w) {
          // The ray leans 0.35 pixels to the right per row, about 125 pixels over its whole
          // length.
          int x = static_cast<int>(x0 + dx + y * 0.35f + w);
          // Alpha falls from 34 at the surface to 5 at row 359. Making the ray longer than 408
          // rows would take it below zero, and the cast would wrap it to nearly opaque.
          if (x >= 0 && x < W) im.blend(x, y, {255, 255, 255, static_cast<uint8_t>(34 - y / 12)});
        }
    });
  }
  far.hills(410, {{16, 3, 0.5f}, {8, 7, 1.1f}}, far.c('C'), far.c('D'), 2);
  add(book, "bonus3_back1", far.img);

  Bg near{lib, "water"};
  near.img = Image(W, H);
  // Thirteen plants at 64 pixels again fill W exactly; noise makes them 90 to 210 pixels tall.
  for (int i = 0; i < 13; ++i) {
    float x = i * 64.0f + 20, h = 90 + noise(i, 0, 3) * 120;
    near.wrapped([&](Image& layer, float dx) {
      for (int y = static_cast<int>(H - h); y < H; ++y) {
        // The sway depends on the row and the plant, not on dx, so the wrapped copies bend alike
        // and meet at the seam.
        float sx = x + dx + 6 * std::sin(y * 0.06f + i);
        layer.fillRect(static_cast<int>(sx), y, 7, 1, near.c('F'));
        layer.set(static_cast<int>(sx) + 1, y, near.c('G'));
      }
    }, near.c('o'));
  }
  // Drawn last so that the sea floor hides the feet of the plants.
  near.hills(448, {{8, 4, 0.6f}, {4, 11, 0.2f}}, near.c('g'), near.c('h'), 2);
  add(book, "bonus3_back2", near.img);
}

}  // namespace

// Adds a back1 and a back2 layer for each area. The areas are independent of each other, but this
// has to run before paintAds, which falls back to a plain colour when a backdrop is not yet in the
// book.
void paintBackgrounds(const ArtLibrary& lib, SpriteBook& book) {
  world1(lib, book);
  world2(lib, book);
  world3(lib, book);
  world4(lib, book);
  castle(lib, book);
  underground(lib, book);
  clouds(lib, book);
  water(lib, book);
}

}  // namespace art
