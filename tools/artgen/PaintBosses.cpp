// The eight bosses: big (80 px, 2.5 units), each with its own silhouette
// and colours, two walk frames and a death animation (hurt, squashed,
// flattened, a puff of smoke). The jumping boss has crouch and air frames;
// the flying boss flaps. Bosses face left and stand on the bottom edge.
#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"

namespace art {

namespace {

// Builds the sprite frames of each boss and files them in the SpriteBook under boss/bossN/.
// paintBosses gives a painter function to addBoss, which calls paint once per frame with a Look
// describing the pose; paint runs the painter on a new Sketch, so nothing carries over from one
// frame to the next. Painters work back to front, because later shapes cover earlier ones, and
// derive body heights from the squash value. addShotFrames reuses the same painters and draws a
// growing shot over them. Most coordinates are absolute pixels for a canvas of S by S, so changing
// S alone does not scale the art.
constexpr int S = 80;

// Pose of one frame. It is filled by position, as in {0.75f, true, 0}, so the order of the fields
// must not change.
struct Look {
  float squash = 1;  // vertical scale of the body, 1 standing
  bool dead = false;
  // Painters mostly test whether this is odd or even to pick the walk step; the toad also gives 2
  // and 3 a meaning of their own.
  int frame = 0;
};

using BossPainter = std::function<void(Sketch&, const Look&)>;

// Death wins over mood: a dead boss gets crosses even when angry is true. The second eye sits 9
// pixels to the right, and its last argument is true only for the living angry pair. Positions are
// cut to whole pixels.
void eyes(Sketch& s, float x, float y, bool dead, bool angry = true) {
  const char* e = dead ? "enemy/eye_cross" : angry ? "enemy/eye_angry" : "enemy/eye";
  s.stamp(e, static_cast<int>(x), static_cast<int>(y));
  s.stamp(e, static_cast<int>(x + 9), static_cast<int>(y), angry && !dead);
}

// Crowns are gold whatever the boss's palette.
void crown(Sketch& s, float cx, float top) {
  const Rgba gold{255, 210, 63, 255}, deep{217, 154, 30, 255}, shine{255, 243, 168, 255};
  s.layer([&](Image& img) {
    // The outline spans 22 pixels around cx and reaches from top - 2 down to top + 10, so callers
    // pass a top a little above the head and let the base overlap it.
    fillPolygon(img, {{cx - 10, top + 10}, {cx - 11, top}, {cx - 5, top + 5}, {cx, top - 2}, {cx + 5, top + 5},
                      {cx + 11, top}, {cx + 10, top + 10}},
                gold);
    img.fillRect(static_cast<int>(cx - 10), static_cast<int>(top + 8), 21, 2, deep);
    img.set(static_cast<int>(cx - 9), static_cast<int>(top + 3), shine);
    img.set(static_cast<int>(cx), static_cast<int>(top + 1), shine);
  });
}

// 1: the mole king, brown and broad, with digging claws and a crown.
void mole(Sketch& s, const Look& l) {
  // The centre is worked out from the radius so that the bottom of the body stays at 76 while it
  // squashes: at squash 1, ry is 28 and cy 48; at 0.45, ry is 12.6 and cy 63.4.
  float ry = 28 * l.squash, cy = 79 - ry - 3;
  float step = l.frame % 2 ? 2 : -2;
  s.ball(26 + step, 76, 9, 5, "1234");
  s.ball(54 - step, 76, 9, 5, "1234");
  s.ball(40, cy, 32, ry, "1234");
  s.clip([&](Image& img) { ball(img, 36, cy + ry * 0.45f, 18, ry * 0.45f, s.r("5666")); });
  s.ball(14, cy + 10, 9, 7, "5666");  // snout
  s.flat(7, cy + 8, 3.5f, 3, '7');
  for (int i = 0; i < 3; ++i) s.poly({{8.0f + i * 5, cy + 22}, {5.0f + i * 5, cy + 30}, {11.0f + i * 5, cy + 24}}, 'w');
  eyes(s, 16, cy - 10, l.dead);
  // The crown goes when the boss dies. Alive, its top is at 48 - 28 - 6 = 14 and its base at 24, 4
  // pixels below the top of the body.
  if (!l.dead) crown(s, 40, cy - ry - 6);
}

// 2: the great toad, who jumps; frame 2 is the crouch, 3 the leap.
void toad(Sketch& s, const Look& l) {
  bool crouch = l.frame == 2, air = l.frame == 3;
  // The pose scale multiplies the death squash instead of replacing it, so both feed the same
  // radius below.
  float sq = l.squash * (crouch ? 0.8f : air ? 1.1f : 1.0f);
  // In the leap the reference line moves from 79 to 66, which lifts the underside from 75 to 62.
  // The crouch gives ry 19.2 and keeps the underside at 75, so only the top sinks.
  float ry = 24 * sq, cy = (air ? 66 : 79) - ry - 4;
  if (air) {
    s.stroke(58, cy + 10, 74, cy + 30, 5, '1');
    s.stroke(22, cy + 12, 10, cy + 30, 4, '2');
  } else {
    s.ball(64, 72, 12, 7, "1234");
    s.ball(16, 76, 8, 4, "1234");
  }
  s.ball(40, cy, 34, ry, "1234");
  s.clip([&](Image& img) { ball(img, 34, cy + ry * 0.5f, 20, ry * 0.4f, s.r("5666")); });
  s.ball(24, cy - ry + 4, 9, 8, "1234");
  s.ball(46, cy - ry + 3, 9, 8, "1234");
  eyes(s, 19, cy - ry - 2, l.dead, false);
  s.stamp(l.dead ? "enemy/eye_cross" : "enemy/eye", 41, static_cast<int>(cy - ry - 3));
  s.clip([&](Image& img) { line(img, 8, static_cast<int>(cy + 2), 40, static_cast<int>(cy + 6), s.c('o')); });
  for (auto [x, y] : {std::pair{52.0f, -6.0f}, {60.0f, 4.0f}, {30.0f, -2.0f}})
    s.clip([&](Image& img) { fillEllipse(img, x, cy + y, 3, 2.5f, s.c('1')); });
}

// 3: the sand crab, wide and low with two huge claws.
void bigCrab(Sketch& s, const Look& l) {
  float ry = 18 * l.squash, cy = 79 - ry - 8;
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i)
      s.stroke(40 + side * (10 + i * 7), cy + 8, 40 + side * (18 + i * 7) + (l.frame % 2 ? 2 : -2) * (i % 2 ? 1 : -1), 79,
               1.6f, '1');
  s.ball(40, cy, 30, ry, "1234");
  for (int side : {-1, 1}) {
    // Living claws are held 22 pixels above the body centre and dip by 2 on the odd frame; dead
    // ones hang 6 below it.
    float cx = 40 + side * 30, ccy = l.dead ? cy + 6 : cy - 22 + (l.frame % 2) * 2;
    s.stroke(40 + side * 20, cy - 4, cx, ccy + 6, 3, '2');
    s.ball(cx, ccy, 10, 8, "1234");
    s.clip([&](Image& img) { thickLine(img, cx, ccy - 8, cx + side * 2, ccy + 1, 1.2f, s.c('o')); });
  }
  s.stroke(33, cy - ry + 2, 31, cy - ry - 10, 1.2f, '1', false);
  s.stroke(47, cy - ry + 2, 49, cy - ry - 10, 1.2f, '1', false);
  eyes(s, 27, cy - ry - 16, l.dead);
  s.clip([&](Image& img) { line(img, 32, static_cast<int>(cy + 6), 48, static_cast<int>(cy + 6), s.c('o')); });
}

// 4: the snow yeti, shaggy white with blue horns.
void yeti(Sketch& s, const Look& l) {
  float ry = 30 * l.squash, cy = 79 - ry - 2;
  float step = l.frame % 2 ? 2 : -2;
  s.ball(28 + step, 76, 8, 4.5f, "1234");
  s.ball(52 - step, 76, 8, 4.5f, "1234");
  s.layer([&](Image& img) {
    ball(img, 40, cy, 30, ry, s.r("1234"));
    for (int i = 0; i < 14; ++i) {  // shaggy fringe
      // Fourteen tufts are spread evenly from 0.1 to 0.9 pi. With y growing downwards that is the
      // lower half of the body, so the fringe hangs and leaves the head clear.
      float a = kPi * 0.1f + i * kPi * 0.8f / 13;
      fillPolygon(img, {{40 + std::cos(a) * 26, cy + std::sin(a) * ry * 0.8f}, {40 + std::cos(a) * 34, cy + std::sin(a) * ry * 1.05f},
                        {40 + std::cos(a + 0.15f) * 27, cy + std::sin(a + 0.15f) * ry * 0.85f}},
                  s.c('2'));
    }
  });
  s.poly({{22, cy - ry + 8}, {12, cy - ry - 6}, {28, cy - ry + 2}}, '1');
  s.poly({{58, cy - ry + 8}, {68, cy - ry - 6}, {52, cy - ry + 2}}, '1');
  s.ball(30, cy - 4, 14, 11, "2333");
  eyes(s, 20, cy - 12, l.dead);
  s.clip([&](Image& img) {
    fillEllipse(img, 28, cy + 3, 6, 3, s.c('6'));
    img.fillRect(24, static_cast<int>(cy + 1), 2, 2, s.c('4'));
    img.fillRect(31, static_cast<int>(cy + 1), 2, 2, s.c('4'));
  });
  s.ball(10, cy + 8, 7, 7, "1234");
}

// 5: the lava golem, stacked boulders with glowing seams.
void golem(Sketch& s, const Look& l) {
  float sq = l.squash, base = 79;
  float step = l.frame % 2 ? 2 : -2;
  s.slab(18 + static_cast<int>(step), static_cast<int>(base - 12), 16, 12, "1234", 3);
  s.slab(46 - static_cast<int>(step), static_cast<int>(base - 12), 16, 12, "1234", 3);
  // Only the body height shrinks; feet and head keep their size. The standing body is 40 high with
  // its top at 29, and at squash 0.45 it is 18 high with its top at 51.
  float bodyH = 40 * sq;
  s.slab(12, static_cast<int>(base - 10 - bodyH), 56, static_cast<int>(bodyH), "1234", 10);
  s.clip([&](Image& img) {
    line(img, 20, static_cast<int>(base - 20), 34, static_cast<int>(base - 34 * sq), s.c('5'));
    line(img, 34, static_cast<int>(base - 34 * sq), 30, static_cast<int>(base - 46 * sq), s.c('6'));
    line(img, 52, static_cast<int>(base - 16), 60, static_cast<int>(base - 30 * sq), s.c('5'));
  });
  // The head rides on the body top, 12 pixels above it. Being 22 high, it overlaps the body by 10,
  // so no gap opens as the body collapses.
  float headY = base - 10 - bodyH - 12;
  s.slab(20, static_cast<int>(headY), 34, 22, "1234", 7);
  s.stroke(10, base - 30 * sq, 4, base - 14, 5, '2');
  s.stroke(68, base - 32 * sq, 74, base - 16, 5, '2');
  s.clip([&](Image& img) {
    fillEllipse(img, 29, headY + 10, 3, 2.5f, s.c(l.dead ? '1' : '6'));
    fillEllipse(img, 43, headY + 10, 3, 2.5f, s.c(l.dead ? '1' : '6'));
    line(img, 30, static_cast<int>(headY + 17), 42, static_cast<int>(headY + 16), s.c('5'));
  });
}

// 6: the storm bat, who flies: wide wings that flap.
void bat(Sketch& s, const Look& l) {
  // Negative lifts the wing tips, since y grows downwards: they are at cy - 26 on even frames and
  // cy - 6 on odd ones.
  float up = (l.frame % 2 == 0) ? -12 : 8;
  // Squashing also makes the bat fall, as it has no ground to sink onto. The centre goes from 40
  // alive to 46, 56 and 68 over the three squash steps of its death.
  float cy = 40 * (2 - l.squash) - (l.dead ? -6 : 0);
  for (int side : {-1, 1}) {
    std::vector<Pt> wing = {{40.0f + side * 10, cy - 6}, {40.0f + side * 38, cy - 14 + up}, {40.0f + side * 34, cy + 4 + up * 0.5f},
                            {40.0f + side * 26, cy + 0}, {40.0f + side * 20, cy + 10 + up * 0.2f}, {40.0f + side * 12, cy + 6}};
    s.poly(wing, '2');
  }
  s.ball(40, cy, 16, 15 * l.squash, "1234");
  s.poly({{28, cy - 10}, {26, cy - 24}, {36, cy - 13}}, '1');
  s.poly({{52, cy - 10}, {54, cy - 24}, {44, cy - 13}}, '1');
  eyes(s, 30, cy - 8, l.dead);
  s.stamp("enemy/fang", 34, static_cast<int>(cy + 6));
  s.stamp("enemy/fang", 42, static_cast<int>(cy + 6));
}

// 7: the iron tortoise, a steel shell studded with spikes.
void ironShell(Sketch& s, const Look& l) {
  float ry = 30 * l.squash;
  float step = l.frame % 2 ? 2 : -2;
  s.ball(22 + step, 75, 8, 5, "5666");
  s.ball(56 - step, 75, 8, 5, "5666");
  s.ball(12, 56 - (l.dead ? -6 : 0), 11, 10, "5666");
  eyes(s, 2, 48 - (l.dead ? -6 : 0), l.dead);
  for (int i = 0; i < 5; ++i) {
    // Five spikes fan from 1.1 to 1.9 pi, the upper half of the shell. Their roots lie just inside
    // the rim and are drawn first, so the shell covers them.
    float a = kPi * (1.1f + i * 0.2f);
    float bx = 44 + std::cos(a) * 30, by = 72 + std::sin(a) * ry;
    s.poly({{bx - 4, by + 2}, {44 + std::cos(a) * 40, 72 + std::sin(a) * (ry + 10)}, {bx + 4, by + 2}}, '4');
  }
  s.layer([&](Image& img) {
    ball(img, 44, 72, 32, ry, s.r("1234"));
    // Rows 72 to 79 are wiped to turn the ball into a dome; the slab drawn next, from row 68,
    // hides the cut edge.
    img.fillRect(0, 72, S, 8, {});
  });
  s.slab(10, 68, 68, 6, "1234", 2);
  s.clip([&](Image& img) {
    for (int x = 20; x < 72; x += 12) fillEllipse(img, x, 70, 1.5f, 1.5f, s.c('4'));
  });
}

// 8: the shadow king: a caped dark blob with a golden crown, the last boss.
void shadowKing(Sketch& s, const Look& l) {
  float ry = 30 * l.squash, cy = 79 - ry - 2;
  float sway = l.frame % 2 ? 2 : -2;
  // Only the hem sways; the shoulders stay fixed, so the cape seems to swing from them.
  s.poly({{14, cy - 6}, {66, cy - 6}, {74 + sway, 79}, {6 + sway, 79}}, '7');
  s.ball(40, cy, 28, ry, "1234");
  s.clip([&](Image& img) { ball(img, 40, cy + 4, 16, ry * 0.6f, s.r("2333")); });
  s.layer([&](Image& img) {
    fillEllipse(img, 30, cy - 6, 6, 7, s.c(l.dead ? '1' : '6'));
    fillEllipse(img, 48, cy - 6, 6, 7, s.c(l.dead ? '1' : '6'));
    if (!l.dead) {
      // Pupils sit 2 pixels left of the eye centres, which turns the gaze the way the boss faces.
      fillEllipse(img, 28, cy - 5, 2.5f, 4, s.c('o'));
      fillEllipse(img, 46, cy - 5, 2.5f, 4, s.c('o'));
    }
    fillPolygon(img, {{30, cy + 10}, {50, cy + 10}, {40, cy + 16}}, s.c('o'));
  }, false);
  if (!l.dead) {
    crown(s, 40, cy - ry - 8);
    s.flat(40, cy - ry - 3, 2, 2, '7', false);
  }
}

Image paint(const ArtLibrary& lib, const char* pal, int w, int h, const BossPainter& p, const Look& l) {
  Sketch s(lib, pal, w, h);
  p(s, l);
  return s.image();
}

Image poof(const ArtLibrary& lib, const char* pal, int w, int h) {
  Sketch s(lib, pal, w, h);
  // Positions and sizes are fractions of the canvas: the first puff lands at 24, 56 with radius
  // 12.8 on 80 pixels. Both radii use the width, which keeps the puffs round.
  for (auto [x, y, r] : {std::tuple{0.3f, 0.7f, 0.16f}, {0.55f, 0.6f, 0.2f}, {0.42f, 0.42f, 0.15f}, {0.7f, 0.78f, 0.13f}})
    s.ball(x * w, y * h, r * w, r * w, "3444");
  return s.image();
}

// Death runs through die_0 to die_3: crossed eyes at full height, then squash 0.75 and 0.45, then
// smoke. Each frame gets the same pivot, so the boss does not jump between them.
void addBoss(const ArtLibrary& lib, SpriteBook& book, int n, const char* pal, const BossPainter& p, int w = S, int h = S,
             float pivotY = 0) {
  std::string base = "boss/boss" + std::to_string(n) + "/";
  for (int i = 0; i < 2; ++i) book.add(base + "walk_" + std::to_string(i), paint(lib, pal, w, h, p, {1, false, i}), 0.5f, pivotY);
  book.add(base + "die_0", paint(lib, pal, w, h, p, {1, true, 0}), 0.5f, pivotY);
  book.add(base + "die_1", paint(lib, pal, w, h, p, {0.75f, true, 0}), 0.5f, pivotY);
  book.add(base + "die_2", paint(lib, pal, w, h, p, {0.45f, true, 0}), 0.5f, pivotY);
  book.add(base + "die_3", poof(lib, pal, w, h), 0.5f, pivotY);
}

// Shot frames: the walk pose with a shot gathering in front of the mouth,
// growing over three frames, so the player sees a throw coming.
void addShotFrames(const ArtLibrary& lib, SpriteBook& book, int n, const char* pal, const BossPainter& p,
                   float mouthX, float mouthY) {
  std::string base = "boss/boss" + std::to_string(n) + "/";
  for (int i = 0; i < 3; ++i) {
    // Radii are 3, 5.5 and 8. The orange rim adds 1.5, so the largest shot reaches 9.5 from the
    // mouth and still fits with mouthX at 10.
    const float r = 3.0f + 2.5f * static_cast<float>(i);
    // The painter is held by reference, which works because the wrapper is used up by paint within
    // this pass of the loop.
    BossPainter charged = [&p, r, mouthX, mouthY, i](Sketch& s, const Look& l) {
      p(s, l);
      s.layer([&](Image& img) {
        fillEllipse(img, mouthX, mouthY, r + 1.5f, r + 1.5f, Rgba{255, 120, 40, 255});
        fillEllipse(img, mouthX, mouthY, r, r, Rgba{255, 214, 90, 255});
        fillEllipse(img, mouthX - r * 0.3f, mouthY - r * 0.3f, r * 0.4f, r * 0.4f, Rgba{255, 250, 220, 255});
      });
      (void)i;
    };
    book.add(base + "shot_" + std::to_string(i), paint(lib, pal, S, S, charged, {1, false, i % 2}), 0.5f, 0.0f);
  }
}

}  // namespace

void paintBosses(const ArtLibrary& lib, SpriteBook& book) {
  addBoss(lib, book, 1, "hedgehog", mole);
  addBoss(lib, book, 2, "frog", toad);
  // Look frames 2 and 3 select the toad's crouch and leap; addBoss only asks for 0 and 1.
  book.add("boss/boss2/jump_0", paint(lib, "frog", S, S, toad, {1, false, 2}), 0.5f, 0.0f);
  book.add("boss/boss2/jump_1", paint(lib, "frog", S, S, toad, {1, false, 3}), 0.5f, 0.0f);
  addBoss(lib, book, 3, "crab", bigCrab);
  addBoss(lib, book, 4, "snow", yeti);
  addBoss(lib, book, 5, "golem", golem);
  // The bat alone is pivoted at mid-height instead of at its bottom edge.
  addBoss(lib, book, 6, "bat", bat, S, S, 0.5f);
  addBoss(lib, book, 7, "metal", ironShell);
  addBoss(lib, book, 8, "shadow", shadowKing);
  // The bosses that throw things telegraph each throw.
  addShotFrames(lib, book, 3, "crab", bigCrab, 10, 44);
  addShotFrames(lib, book, 5, "golem", golem, 12, 40);
  addShotFrames(lib, book, 7, "metal", ironShell, 12, 40);
  addShotFrames(lib, book, 8, "shadow", shadowKing, 10, 36);
}

}  // namespace art
