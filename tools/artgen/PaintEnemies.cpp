// The enemies, painted from shaded shapes in each kind's own palette.
// Enemy art faces left (the game flips it to walk right); characters stand
// on the bottom edge (pivot bottom-centre), flyers and projectiles are
// centred.
#include <cmath>
#include <vector>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"

namespace art {

namespace {


// Draws the frames of the ordinary enemies and their projectiles and stores them in the SpriteBook
// under enemy/. Each painter takes a frame or pose, builds its picture on a canvas of its own and
// returns a finished Image, so frames can be made in any order. paintEnemies chooses the poses,
// and addSet files them as base_0, base_1 and so on in list order, even when there is one frame.
// Walkers use the default bottom pivot, while flyers pass 0.5 for both values. shell and dome are
// shared by the walking and the shell-only sprites, so a change there alters both.
void addSet(SpriteBook& book, const std::string& base, const std::vector<Image>& frames, float px = 0.5f,
            float py = 0.0f) {
  for (size_t i = 0; i < frames.size(); ++i) book.add(base + "_" + std::to_string(i), frames[i], px, py);
}

// ---- worm: a pink caterpillar whose segments ripple as it crawls -------
Image worm(const ArtLibrary& lib, int frame, bool dead) {
  Sketch s(lib, "worm", 32, 24);
  // Segments run from tail to head, growing as they go; the head is the last entry and so is drawn
  // over its neighbour.
  const float xs[4] = {27, 22, 16.5f, 9};
  const float rs[4] = {4.2f, 5.2f, 6.0f, 7.2f};
  for (int i = 0; i < 4; ++i) {
    // Each frame and each segment adds a quarter turn, so four frames make one full cycle and the
    // wave travels along the body.
    float wave = dead ? 0 : std::sin((frame * 0.5f + i * 0.5f) * kPi) * 1.4f;
    // Subtracting the radius puts the undersides of all segments on one line at 22.4 before the
    // wave is added, whatever their size. Dead segments share the centre 20.5 and are flattened to
    // 0.45 of their height instead.
    float cy = dead ? 20.5f : 23.0f - rs[i] - 0.6f + wave;
    float ry = dead ? rs[i] * 0.45f : rs[i];
    s.ball(xs[i], cy, rs[i] * (dead ? 1.25f : 1.0f), ry, "1234");
    if (i < 3 && !dead) s.flat(xs[i] + 0.5f, cy + rs[i] - 1.2f, 1.6f, 1.0f, 'o', false);  // little feet
  }
  if (dead) {
    s.stamp("enemy/eye_cross", 4, 17);
  } else {
    // This repeats the loop's height for segment 3, where 3 * 0.5 gives the 1.5, so the face
    // follows the head. Change both together. In frame 0 the sine is -1, headY is 13.8 and the
    // eyes are stamped at row 8.
    float headY = 23.0f - rs[3] - 0.6f + std::sin((frame * 0.5f + 1.5f) * kPi) * 1.4f;
    int hy = static_cast<int>(headY);
    s.stamp("enemy/eye", 2, hy - 5);
    s.stamp("enemy/eye", 7, hy - 5);
    s.stroke(7, hy - 6.5f, 5, hy - 11.5f, 0.6f, 'o', false);  // antenna
    s.flat(5, hy - 11.5f, 1.6f, 1.6f, '6');
    s.clip([&](Image& img) { line(img, 4, hy + 3, 7, hy + 3, s.c('r')); });
  }
  return s.image();
}

// ---- snail: lime slug under a spiral orange shell --------------------------
void shell(Sketch& s, float cx, float cy, float r) {
  s.ball(cx, cy, r, r * 0.95f, "5678");
  s.clip([&](Image& img) {
    // The spiral: a line winding in towards the centre.
    float px = cx + r * 0.75f, py = cy;
    // A little over two turns. The divisor 4.6 is larger than the limit 4.2, so the radius never
    // reaches zero: for r = 9.5 it shrinks from 7.1 to about 0.6 pixels.
    for (float t = 0; t < 4.2f * kPi; t += 0.05f) {
      float rad = r * 0.75f * (1 - t / (4.6f * kPi));
      float x = cx + std::cos(t) * rad, y = cy + std::sin(t) * rad * 0.95f;
      // Joining each point to the one before keeps the spiral unbroken where neighbouring points
      // are more than a pixel apart.
      line(img, static_cast<int>(px), static_cast<int>(py), static_cast<int>(x), static_cast<int>(y), s.c('5'));
      px = x;
      py = y;
    }
  });
}

Image snail(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "snail", 32, 28);
  float stretch = frame % 2 ? 1.0f : 0.0f;
  // The bob covers frames 1 and 2 while the stretch covers 1 and 3, so the four frames show four
  // different combinations.
  float bob = (frame == 1 || frame == 2) ? -0.7f : 0.0f;
  // Body along the ground, head raised at the front with eye stalks.
  s.ball(16 - stretch * 0.5f, 23.5f, 13 + stretch * 0.5f, 3.6f, "1234");
  s.stroke(6.5f - stretch, 14, 5 - stretch, 6, 1.0f, '2');
  s.stroke(9.5f - stretch, 14, 10.5f - stretch, 6.5f, 1.0f, '2');
  s.ball(6.5f - stretch, 17.5f, 4.6f, 5.6f, "1234");
  s.stamp("enemy/eye", static_cast<int>(1 - stretch), 2);
  s.stamp("enemy/eye", static_cast<int>(7.5f - stretch), 3);
  s.clip([&](Image& img) { line(img, static_cast<int>(3 - stretch), 19, static_cast<int>(5 - stretch), 20, s.c('r')); });
  // Drawn last so that the shell covers the back of the body. It takes the bob but not the
  // stretch, so the slug slides out from under it.
  shell(s, 19.5f, 13.5f + bob, 9.5f);
  return s.image();
}

Image snailShell(const ArtLibrary& lib) {
  Sketch s(lib, "snail", 28, 24);
  // The empty shell is drawn a little larger than the worn one, radius 10.5 against 9.5, on a
  // smaller canvas.
  shell(s, 14, 12.5f, 10.5f);
  s.flat(14, 22.2f, 9, 1.4f, '1', false);
  return s.image();
}

// ---- turtle: green walker with a domed, plated shell -----------------------
void dome(Sketch& s, float cx, float base, float rx, float ry) {
  s.layer([&](Image& img) {
    ball(img, cx, base, rx, ry, s.r("5678"));
    // The ball is centred on the base line, so wiping from there down leaves its upper half. The
    // height given runs past the bottom of the image; what matters is that no row below the base
    // is left.
    img.fillRect(0, static_cast<int>(base), img.width(), img.height(), {});
  });
  s.clip([&](Image& img) {
    // Plates: a centre hexagon and spokes to the rim.
    Rgba seam = s.c('5');
    // The hexagon is sized from the dome's radii. For the walking turtle the flat edges run from x
    // 14 to 22 at rows 13 and 19, and the side corners stick out 2 pixels further at row 16.
    int x0 = static_cast<int>(cx - rx * 0.35f), x1 = static_cast<int>(cx + rx * 0.35f);
    int yt = static_cast<int>(base - ry * 0.72f), yb = static_cast<int>(base - ry * 0.25f);
    line(img, x0, yt, x1, yt, seam);
    line(img, x0, yb, x1, yb, seam);
    line(img, x0, yt, x0 - 2, (yt + yb) / 2, seam);
    line(img, x0 - 2, (yt + yb) / 2, x0, yb, seam);
    line(img, x1, yt, x1 + 2, (yt + yb) / 2, seam);
    line(img, x1 + 2, (yt + yb) / 2, x1, yb, seam);
    line(img, x0, yb, x0 - 3, static_cast<int>(base), seam);
    line(img, x1, yb, x1 + 3, static_cast<int>(base), seam);
    // The side spokes drop 2 rows on their way to the rim, which makes the plates look wrapped
    // around a curve.
    line(img, x0 - 2, (yt + yb) / 2, static_cast<int>(cx - rx), (yt + yb) / 2 + 2, seam);
    line(img, x1 + 2, (yt + yb) / 2, static_cast<int>(cx + rx), (yt + yb) / 2 + 2, seam);
  });
  // The rim starts one row above the base and is wider than the dome on both sides, so it hides
  // the flat cut.
  s.slab(static_cast<int>(cx - rx) - 1, static_cast<int>(base) - 1, static_cast<int>(rx * 2) + 3, 4, "1234", 1);
}

Image turtle(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "turtle", 32, 30);
  float step = (frame % 2) ? 1.5f : -1.5f;
  // The feet move in opposite directions and trade places on the next frame. They are painted
  // before the dome, which covers their tops.
  s.ball(11 + step, 26, 3.4f, 3.0f, "1234");
  s.ball(24 - step, 26, 3.4f, 3.0f, "1234");
  s.ball(29, 21, 2.4f, 1.6f, "1234");  // tail
  s.ball(6, 14 + (frame == 1 ? -0.6f : 0), 5.2f, 5.0f, "1234");  // head
  s.stamp("enemy/eye", 1, 9);
  s.clip([&](Image& img) { line(img, 2, 17, 4, 17, s.c('r')); });
  dome(s, 18.5f, 23, 11, 13);
  return s.image();
}

Image turtleShell(const ArtLibrary& lib) {
  Sketch s(lib, "turtle", 28, 22);
  dome(s, 14, 18, 11.5f, 14);
  return s.image();
}

// ---- frog: squat lime hopper with bulging eyes ----------------------------
Image frog(const ArtLibrary& lib, int pose) {  // 0,1 idle (throat pulses); 2,3 jump
  Sketch s(lib, "frog", 32, 28);
  bool jump = pose >= 2;
  if (jump) {
    float ext = pose == 2 ? 0 : 3;
    s.stroke(22, 19, 28 + ext, 25 + ext * 0.5f, 2.6f, '1');
    s.ball(29 + ext, 26, 3.0f, 1.5f, "1234");
    s.ball(16, 15, 11, 8.5f, "1234");
    s.stroke(8, 19, 4, 24, 1.8f, '2');
  } else {
    s.ball(25, 22, 5.5f, 4.0f, "1234");  // folded back leg
    s.ball(16, 18.5f, 13, 8.5f, "1234");
    s.ball(7, 25.5f, 3.5f, 2.0f, "1234");  // front foot
  }
  // Must match the centre height of the body drawn above in each branch, since belly, eyes and
  // mouth are all placed from it. Jumping raises them by 3.5 pixels along with the body.
  float by = jump ? 15 : 18.5f;
  s.clip([&](Image& img) { ball(img, 13, by + 5, 7, 3.4f, s.r("5666")); });
  if (!jump && pose == 1) s.ball(8, by + 4.5f, 3.5f, 2.8f, "5666");  // throat sac
  s.ball(9, by - 7, 4.6f, 4.4f, "1234");
  s.ball(18, by - 7.5f, 4.6f, 4.4f, "1234");
  s.stamp("enemy/eye", 5, static_cast<int>(by) - 11);
  s.stamp("enemy/eye", 14, static_cast<int>(by) - 12);
  s.clip([&](Image& img) { line(img, 3, static_cast<int>(by) + 1, 12, static_cast<int>(by) + 2, s.c('o')); });
  return s.image();
}

// Uses the same canvas size as the live frog, so the flattened body lies on the ground line when
// the sprites are swapped. Its centre at 24 and height radius of 4 put the underside at 28.
Image frogFlat(const ArtLibrary& lib) {
  Sketch s(lib, "frog", 32, 28);
  s.ball(16, 24, 14, 4, "1234");
  s.stamp("enemy/eye_cross", 7, 19);
  s.stamp("enemy/eye_cross", 17, 19);
  return s.image();
}

// ---- bird: round red flyer, wings flapping --------------------------------
Image bird(const ArtLibrary& lib, const std::string& pal, int frame, bool dead) {
  Sketch s(lib, pal, 32, 28);
  // Up, middle, down, middle: the level value appears twice so that the four frames loop without a
  // jump.
  const float wingY[4] = {-6, -1, 4, -1};
  float wy = wingY[frame % 4];
  s.poly({{24, 12}, {31, 9}, {31, 16}, {25, 17}}, '1');  // tail
  s.ball(17, 15, 10, 9.5f, "1234");
  s.clip([&](Image& img) { ball(img, 15, 20, 6, 4, s.r("2344")); });
  s.poly({{8, 12}, {1, 15}, {8, 18}}, '6');  // beak
  s.clip([&](Image& img) { line(img, 2, 15, 7, 15, s.c('5')); });
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye_angry", 7, 8);
  // Wing: a feather fan from the shoulder.
  s.layer([&](Image& img) {
    // The wing's root follows half the flap and the feather tip 1.3 times it, which bends the
    // wing. The root also thickens away from level: its height radius is 5 at -6 and 3.75 at -1.
    ball(img, 20, 14 + wy * 0.5f, 6.5f, 3.5f + std::fabs(wy) * 0.25f, s.r("1233"));
    fillPolygon(img, {{15, 14}, {25, 12 + wy}, {28, 14 + wy * 1.3f}, {22, 18}}, s.c('2'));
  });
  // The legs are left out once the bird is dead.
  if (!dead) {
    s.stroke(14, 24, 13, 27, 0.5f, '5', false);
    s.stroke(19, 24, 19, 27, 0.5f, '5', false);
  }
  return s.image();
}

// ---- vertical bird: blue round bat-winged flyer seen from the front --------
Image vbird(const ArtLibrary& lib, int frame, bool dead) {
  Sketch s(lib, "vbird", 32, 28);
  float up = (frame % 2 == 0) ? -4.0f : 3.0f;
  // One set of offsets is mirrored through side, so both wings beat together. The tips are at row
  // 4 when raised and row 11 when lowered.
  for (int side : {-1, 1}) {
    float bx = 16 + side * 7.0f;
    s.poly({{bx, 12}, {16 + side * 15.5f, 8 + up}, {16 + side * 14.0f, 16 + up * 0.5f}, {16 + side * 10.0f, 19}}, '2');
  }
  s.ball(16, 15, 9, 9.5f, "1234");
  s.clip([&](Image& img) { ball(img, 16, 20, 5.5f, 4, s.r("3444")); });
  s.poly({{11, 7}, {9, 1}, {14, 6}}, '1');
  s.poly({{21, 7}, {23, 1}, {18, 6}}, '1');
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye", 9, 9);
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye", 16, 9);
  s.poly({{14, 15}, {18, 15}, {16, 19}}, '6');
  return s.image();
}

// The vertical bird's drop: its belly glows while a stone gathers under it.
Image vbirdShot(const ArtLibrary& lib, int frame) {
  // The wings keep beating during the shot, as poses 0, 1, 0, while the stone grows through radii
  // 1.5, 2.7 and 3.9. It is painted on the finished image in fixed colours, so the vbird palette
  // does not affect it.
  Image img = vbird(lib, frame % 2, false);
  const float r = 1.5f + 1.2f * static_cast<float>(frame);
  fillEllipse(img, 16, 24, r + 1, r + 1, Rgba{120, 90, 60, 255});
  fillEllipse(img, 16, 24, r, r, Rgba{190, 160, 120, 255});
  return img;
}

// ---- bee: striped yellow ball with quick glassy wings ---------------------
Image bee(const ArtLibrary& lib, int frame, bool dead) {
  Sketch s(lib, "bee", 32, 28);
  float wy = frame % 2 ? 2.0f : -2.0f;
  s.poly({{28, 16}, {31.5f, 18}, {28, 20}}, '5');  // sting
  s.ball(18, 18, 10.5f, 8, "1234");
  // The bars run the full height of the canvas and rely on the clip to trim them to the bee. They
  // must come before the wings, which share these columns and would otherwise be striped too.
  s.clip([&](Image& img) {
    for (int x : {17, 23}) img.fillRect(x, 0, 3, 28, s.c('5'));
    img.fillRect(26, 0, 6, 28, s.c('5'));
  });
  s.clip([&](Image& img) {  // keep the shading on the stripes too
    // Lightens just the left column of each stripe, and only above row 13, to suggest light from
    // above.
    for (int x : {17, 23})
      for (int y = 0; y < 28; ++y)
        if (y < 13) img.set(x, y, s.c('6'));
  });
  s.ball(8, 16, 6.5f, 6.2f, "1234");  // head
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye", 3, 11);
  s.clip([&](Image& img) { line(img, 3, 19, 5, 20, s.c('r')); });
  s.stroke(8, 10, 6, 4, 0.5f, 'o', false);
  s.flat(6, 4, 1.5f, 1.5f, '5', false);
  // A dead bee loses its wings; alive, they move 4 pixels between the two frames.
  if (!dead) {
    s.layer([&](Image& img) {
      fillEllipse(img, 17, 7 + wy, 5, 3.5f, s.c('7'));
      fillEllipse(img, 23, 8 + wy, 4.5f, 3, s.c('8'));
    });
  }
  return s.image();
}

// ---- hedgehog: brown spiky dome with a pale snout -------------------------
Image hedgehog(const ArtLibrary& lib, int frame, bool dead) {
  Sketch s(lib, "hedgehog", 32, 26);
  float step = frame % 2 ? 1.2f : -1.2f;
  if (!dead) {
    s.ball(11 + step, 23, 3, 2.4f, "1234");
    s.ball(22 - step, 23, 3, 2.4f, "1234");
  }
  s.layer([&](Image& img) {
    std::vector<Pt> spikes;
    // Ten spikes from 0.95 to 2.05 pi cover the back and dip slightly below level at both ends.
    // Neighbours are about 0.38 radians apart and each base is 0.34 wide, so they nearly touch.
    for (int i = 0; i <= 9; ++i) {
      float a = kPi * (0.95f + 1.1f * i / 9.0f);
      float r0 = 10.5f, r1 = 14.5f;
      float a1 = a + 0.17f, a2 = a - 0.17f;
      Pt base1{18 + std::cos(a1) * r0, 20 + std::sin(a1) * r0 * 0.9f};
      Pt tip{18 + std::cos(a) * r1, 20 + std::sin(a) * r1 * 0.9f};
      Pt base2{18 + std::cos(a2) * r0, 20 + std::sin(a2) * r0 * 0.9f};
      // Each spike is a kite reaching to the centre of the body, so its root lies well under the
      // ball painted next. That ball has radius 11, just over the spike roots at 10.5, and hides
      // the gaps between them.
      fillPolygon(img, {base1, tip, base2, {18, 20}}, s.c('1'));
    }
  });
  s.layer([&](Image& img) {
    ball(img, 18, 20, 11, 10, s.r("1234"));
    // The cut is 2 rows below the ball's centre, giving a flat underside with slightly more than
    // half a ball above it.
    img.fillRect(0, 22, 32, 10, {});
  });
  s.ball(8, 16.5f, 6, 5.2f, "5666");
  s.flat(2.5f, 15.5f, 1.7f, 1.5f, '7');
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye", 5, 9);
  return s.image();
}

// ---- spider: purple hanging spider on a silk thread ------------------------
Image spider(const ArtLibrary& lib, int frame, bool dead) {
  Sketch s(lib, "spider", 32, 28);
  float wig = frame % 2 ? 1.5f : -1.5f;
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      // Death lowers the knees by 4 and raises the feet by 6, so the legs fold up. The first leg
      // in frame 0 goes from knee row 7 and foot row 20.5 to 11 and 14.5.
      float sy = 12 + i * 2.5f, kneeX = 16 + side * (10 + i * 0.8f), kneeY = sy - 5 + i * 1.5f + (dead ? 4 : 0);
      // Odd and even legs shift in opposite directions, so neighbouring feet never move together.
      float footX = 16 + side * (13 + i * 0.5f), footY = sy + 7 + (i % 2 ? wig : -wig) + (dead ? -6 : 0);
      s.stroke(16, sy, kneeX, kneeY, 1.0f, '1', true);
      s.stroke(kneeX, kneeY, footX, footY, 0.9f, '1', true);
    }
  s.ball(16, 14, 9, 8.5f, "1234");
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye_angry", 8, 9);
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye_angry", 17, 9, true);
  s.stamp("enemy/fang", 12, 19);
  s.stamp("enemy/fang", 17, 19);
  return s.image();
}

// ---- fireball and the chain links: living flames --------------------------
Image flame(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "fire", 24, 32);
  // The outer tips take +f and the middle one -f, so the points draw together and apart between
  // frames. The inner flame uses the same f to stay within the outer one.
  float f = frame % 2 ? 1.5f : -1.5f;
  s.layer([&](Image& img) {
    fillPolygon(img, {{3, 21}, {5 + f, 7}, {9, 14}, {12 - f, 1}, {15, 13}, {19 + f, 6}, {21, 21}}, s.c('1'));
    ball(img, 12, 21, 9.5f, 9.5f, s.r("1233"));
  });
  s.clip([&](Image& img) {
    fillPolygon(img, {{6, 22}, {8 + f, 12}, {12 - f, 5}, {16, 12}, {18 + f, 22}}, s.c('2'));
    ball(img, 12, 22, 6.5f, 6.5f, s.r("2334"));
  });
  s.stamp("enemy/eye_angry", 4, 17);
  s.stamp("enemy/eye_angry", 12, 17, true);
  return s.image();
}

Image link(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "fire", 18, 18);
  s.ball(9, 9, 7.5f, 7.5f, "1233");
  // The glow moves one pixel up and left in frame 1. The frame number is used directly as the
  // offset, so it must stay small.
  s.clip([&](Image& img) { ball(img, 8.5f - frame, 8.5f - frame, 4.5f, 4.5f, s.r("3344")); });
  return s.image();
}

Image pivot(const ArtLibrary& lib) {
  Sketch s(lib, "metal", 20, 20);
  s.slab(2, 2, 16, 16, "1234", 3);
  s.ball(10, 10, 4, 4, "1234");
  s.clip([&](Image& img) {
    for (auto [x, y] : {std::pair{5, 5}, {14, 5}, {5, 14}, {14, 14}}) img.set(x, y, s.c('1'));
  });
  return s.image();
}

// ---- saw: a spinning steel blade -------------------------------------------
Image saw(const ArtLibrary& lib) {
  Sketch s(lib, "metal", 64, 64);
  s.layer([&](Image& img) {
    std::vector<Pt> teeth;
    // Points alternate between radius 31 and 25, giving 16 teeth. The disc drawn over them also
    // has radius 25, so it fills the blade exactly to the bottom of the gaps.
    for (int i = 0; i < 32; ++i) {
      float a = 2 * kPi * i / 32.0f;
      float r = i % 2 ? 25.0f : 31.0f;
      teeth.push_back({32 + std::cos(a + (i % 2 ? 0.05f : 0)) * r, 32 + std::sin(a) * r});
    }
    fillPolygon(img, teeth, s.c('2'));
    ball(img, 32, 32, 25, 25, s.r("1234"));
  });
  s.clip([&](Image& img) {
    for (int i = 0; i < 6; ++i) {
      float a = 2 * kPi * i / 6.0f;
      // Holes reach from 10.8 to 17.2 pixels from the centre, clear of both the hub, radius 6, and
      // the disc's edge.
      fillEllipse(img, 32 + std::cos(a) * 14, 32 + std::sin(a) * 14, 3.2f, 3.2f, s.c('1'));
    }
  });
  s.ball(32, 32, 6, 6, "5666");
  return s.image();
}

// ---- fish: blue sea fish and the pink winged flying fish ------------------
Image fish(const ArtLibrary& lib, const std::string& pal, int frame, bool wings, bool dead) {
  Sketch s(lib, pal, 32, 24);
  // Both tail tips shift the same way, so the tail swings instead of opening. The wing takes the
  // opposite sign and rises as the tail drops.
  float t = frame % 2 ? 2.5f : -2.5f;
  s.poly({{22, 12}, {31, 4 + t}, {29, 12}, {31, 20 + t}}, '1');  // tail
  s.ball(14, 12, 11, 8, "1234");
  s.clip([&](Image& img) { ball(img, 12, 16.5f, 8, 3.5f, s.r("3444")); });
  s.poly({{12, 5}, {18, 0}, {21, 5}}, '2');  // back fin
  if (wings) s.poly({{14, 12}, {26, 3 - t}, {24, 13}}, '5');
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye", 4, 6);
  s.clip([&](Image& img) { line(img, 3, 15, 6, 14, s.c('o')); });
  return s.image();
}

// ---- sea bomb: a spiked mine with a blinking light ------------------------
Image seaBomb(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "metal", 32, 32);
  for (int i = 0; i < 8; ++i) {
    // The spikes start at radius 9, inside the body of radius 11 that covers their roots, and the
    // 0.2 turn keeps them off the axes. The frame changes nothing but the colour of the light.
    float a = 2 * kPi * i / 8.0f + 0.2f;
    s.stroke(16 + std::cos(a) * 9, 16 + std::sin(a) * 9, 16 + std::cos(a) * 14, 16 + std::sin(a) * 14, 1.6f, '3');
  }
  s.ball(16, 16, 11, 11, "1234");
  s.flat(16, 16, 3, 3, frame % 2 ? 'r' : 'R');
  return s.image();
}

// ---- octopus: purple swimmer, two looks -----------------------------------
Image octopus(const ArtLibrary& lib, bool jumping) {
  Sketch s(lib, "octopus", 32, 36);
  for (int i = 0; i < 4; ++i) {
    float x0 = 8 + i * 5.3f;
    // Jumping gathers the four tips between x 12 and 19.8 at row 34, so the arms trail. Sinking
    // spreads them from about 0 to 32, nearly the full canvas, with the outer tips 2 rows higher
    // than the inner ones.
    if (jumping) s.stroke(x0, 20, 12 + i * 2.6f, 34, 1.8f, '2');
    else s.stroke(x0, 20, x0 + (i - 1.5f) * 5.5f, 31 - std::fabs(i - 1.5f) * 2, 1.9f, '2');
  }
  s.ball(16, 13, 11, 11.5f, "1234");
  s.stamp("enemy/eye", 8, 10);
  s.stamp("enemy/eye", 17, 10);
  s.flat(16, 21, 2, 1.5f, 'r', false);
  return s.image();
}

// ---- crab: red side-walker with raised claws ------------------------------
Image crab(const ArtLibrary& lib, int frame, bool dead) {
  Sketch s(lib, "crab", 32, 24);
  float step = frame % 2 ? 1.5f : -1.5f;
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i)
      s.stroke(16 + side * (4 + i * 3), 18, 16 + side * (8 + i * 3) + (i % 2 ? step : -step), 23, 0.8f, '1');
  s.ball(16, 15, 11, 7, "1234");
  for (int side : {-1, 1}) {
    // Living claws are held up at row 6 or 7; dead ones drop to 15, level with the body. The arm
    // below ends at the claw, so it follows by itself.
    float cx = 16 + side * 12.5f, cy = dead ? 15 : 6 + (frame % 2) * 1.0f;
    s.stroke(16 + side * 8, 13, cx, cy + 3, 1.3f, '2');
    s.ball(cx, cy, 4, 3.5f, "1234");
    s.clip([&](Image& img) { line(img, static_cast<int>(cx), static_cast<int>(cy - 4), static_cast<int>(cx), static_cast<int>(cy), s.c('o')); });
  }
  s.stroke(12, 9, 12, 4, 0.6f, '1', false);
  s.stroke(20, 9, 20, 4, 0.6f, '1', false);
  // The eyes start one row above the canvas, so the top row of each stamp falls outside the
  // picture.
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye", 8, -1);
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye", 17, -1);
  s.clip([&](Image& img) { line(img, 14, 17, 18, 17, s.c('o')); });
  return s.image();
}

// ---- cactus: rises out of a pipe, arms waving ------------------------------
Image cactus(const ArtLibrary& lib, int frame, bool dead) {
  Sketch s(lib, "cactus", 32, 48);
  float a = frame % 2 ? -2.0f : 1.0f;
  // The arms move in opposite directions: their tops are at 17 and 13 in frame 0, then 14 and 16.
  // The strokes joining them use the same a, and the trunk is drawn afterwards to cover the
  // joints.
  s.slab(3, 16 + static_cast<int>(a), 6, 12, "1234", 3);
  s.slab(23, 14 - static_cast<int>(a), 6, 12, "1234", 3);
  s.stroke(7, 26 + a, 10, 27, 2.5f, '2');
  s.stroke(25, 24 - a, 22, 25, 2.5f, '2');
  s.slab(8, 6, 16, 42, "1234", 7);
  s.clip([&](Image& img) {
    for (int y = 12; y < 46; y += 5) {
      img.set(12, y, s.c('1'));
      img.set(19, y + 2, s.c('1'));
      img.set(12, y - 1, s.c('4'));
    }
  });
  s.ball(16, 5, 4, 3, "6666");
  s.flat(16, 5, 1.2f, 1.2f, '5', false);
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye_angry", 9, 14);
  s.stamp(dead ? "enemy/eye_cross" : "enemy/eye_angry", 16, 14, true);
  s.clip([&](Image& img) { line(img, 13, 24, 18, 24, s.c('o')); });
  return s.image();
}

// ---- snowman: waddles and throws snowballs --------------------------------
Image snowman(const ArtLibrary& lib, int frame, int throwPose, bool dead) {
  Sketch s(lib, "snow", 32, 44);
  // The melted pile ignores both frame and throwPose and returns at once, but keeps the canvas
  // size of the live snowman so that the ground line matches.
  if (dead) {
    s.ball(16, 40, 14, 4, "1234");
    s.flat(9, 37, 2, 1.5f, '6', false);
    s.poly({{14, 36}, {9, 38}, {14, 39}}, '5');
    return s.image();
  }
  float sway = frame % 2 ? 0.7f : -0.7f;
  s.ball(16, 33, 11, 10, "1234");
  s.ball(16 + sway, 16, 8, 7.5f, "1234");
  s.slab(8 + static_cast<int>(sway), 20, 17, 4, "7888", 1);  // scarf
  s.slab(19 + static_cast<int>(sway), 21, 4, 8, "7888", 1);
  s.slab(9 + static_cast<int>(sway), 3, 14, 3, "6666", 0);  // hat brim
  s.slab(11 + static_cast<int>(sway), -2, 10, 6, "6666", 0);
  s.stamp("enemy/eye", 7 + static_cast<int>(sway), 10);
  s.stamp("enemy/eye", 13 + static_cast<int>(sway), 10);
  s.poly({{9 + sway, 16}, {2 + sway, 18}, {9 + sway, 19}}, '5');  // carrot nose
  s.clip([&](Image& img) {
    for (int y : {29, 34, 39}) fillEllipse(img, 14, y, 1.2f, 1.2f, s.c('6'));
  });
  // Throwing arm: back, up, forward (shot frames); a twig at rest.
  Pt hands[4] = {{4, 28}, {28, 22}, {22, 8}, {3, 18}};
  Pt hand = hands[throwPose];
  // At rest the arm starts from the near side, x 9; in a throw it starts from x 20 and swings
  // over.
  s.stroke(throwPose == 0 ? 9 : 20, 28, hand.x, hand.y, 0.8f, '6', false);
  // The snowball is in the hand for poses 1 and 2. Pose 3 shows an empty hand, because the ball
  // has left it.
  if (throwPose >= 1 && throwPose <= 2) s.ball(hand.x, hand.y - 2, 3.5f, 3.5f, "2344");
  return s.image();
}

// ---- falling block: a stone crusher with a face ---------------------------
Image fallingBlock(const ArtLibrary& lib, bool landed) {
  Sketch s(lib, "stone", 64, 64);
  s.slab(1, 1, 62, 62, "1234", 5);
  s.clip([&](Image& img) {
    // The seams lie at rows 8, 24, 40 and 56, evenly spaced and centred on the block.
    for (int i = 0; i < 64; i += 16) {
      line(img, 6, i + 8, 58, i + 8, s.c('2'));
    }
    for (auto [x, y] : {std::pair{8, 8}, {54, 8}, {8, 54}, {54, 54}}) fillEllipse(img, x, y, 2.5f, 2.5f, s.c('1'));
  });
  // Both states share the block painted above, so landing changes the face and nothing else.
  if (landed) {
    s.stamp("enemy/eye_shut", 16, 26);
    s.stamp("enemy/eye_shut", 40, 26);
    s.clip([&](Image& img) { line(img, 26, 44, 38, 44, s.c('5')); });
  } else {
    s.layer([&](Image& img) {
      fillEllipse(img, 20, 30, 6, 7, s.c('w'));
      fillEllipse(img, 44, 30, 6, 7, s.c('w'));
      // Pupils are set 2 pixels left of the whites, so the block looks the way the other enemies
      // face.
      fillEllipse(img, 18, 31, 3, 4, s.c('k'));
      fillEllipse(img, 42, 31, 3, 4, s.c('k'));
      fillPolygon(img, {{12, 19}, {28, 24}, {27, 26}, {11, 22}}, s.c('5'));
      fillPolygon(img, {{52, 19}, {36, 24}, {37, 26}, {53, 22}}, s.c('5'));
      fillPolygon(img, {{22, 46}, {42, 46}, {40, 50}, {24, 50}}, s.c('5'));
      for (int x = 25; x < 40; x += 4) img.fillRect(x, 46, 2, 2, s.c('w'));
    }, false);
  }
  return s.image();
}

// ---- projectiles ----------------------------------------------------------
Image cannonBall(const ArtLibrary& lib) {
  Sketch s(lib, "metal", 22, 22);
  // The ramp repeats its first shade and stops at the third, which keeps the ball dark; the small
  // flat spot adds the one bright glint.
  s.ball(11, 11, 9.5f, 9.5f, "1123");
  s.flat(7, 7, 1.5f, 1.5f, '4', false);
  return s.image();
}

Image stone(const ArtLibrary& lib) {
  Sketch s(lib, "stone", 22, 20);
  s.layer([&](Image& img) {
    fillPolygon(img, {{3, 8}, {8, 2}, {15, 2}, {20, 8}, {19, 15}, {12, 18}, {4, 16}}, s.c('2'));
  });
  s.clip([&](Image& img) {
    // Two facets over the flat outline, lighter at the upper left and darker at the lower right,
    // give the stone its shape.
    fillPolygon(img, {{4, 8}, {8, 3}, {14, 3}, {12, 8}}, s.c('3'));
    fillPolygon(img, {{12, 17}, {19, 14}, {19, 9}}, s.c('1'));
  });
  return s.image();
}

Image snowball(const ArtLibrary& lib) {
  Sketch s(lib, "snow", 16, 16);
  s.ball(8, 8, 6.5f, 6.5f, "1234");
  return s.image();
}

Image ghost(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "ghost", 32, 32);
  float w = frame % 2 ? 1.5f : -1.5f;
  s.layer([&](Image& img) {
    ball(img, 16, 13, 11, 11, s.r("1234"));
    // The hem points take +w and -w in turn, so each frame turns the peaks of the other into
    // hollows. The cloth starts at the ball's centre line and at its full width, which hides the
    // join.
    fillPolygon(img, {{5, 13}, {27, 13}, {29, 24 + w}, {23, 22 - w}, {19, 28 + w}, {14, 23 - w}, {9, 29 + w}, {4, 24 - w}},
                s.c('2'));
  });
  s.clip([&](Image& img) {
    fillEllipse(img, 11, 12, 2.2f, 3.2f, s.c('5'));
    fillEllipse(img, 19, 12, 2.2f, 3.2f, s.c('5'));
    fillEllipse(img, 15, 19, 2.5f, 2.0f, s.c('5'));
  });
  return s.image();
}

Image webThread(const ArtLibrary& lib) {
  Image img(4, 32);
  // Only the two middle columns are painted. The right one changes shade every 4 rows, a pattern
  // that repeats every 8, so copies of this 32-row piece stack without a visible seam.
  for (int y = 0; y < 32; ++y) {
    img.set(1, y, lib.color("spider", '5'));
    img.set(2, y, lib.color("spider", (y / 4) % 2 ? '6' : '5'));
  }
  return img;
}

}  // namespace

void paintEnemies(const ArtLibrary& lib, SpriteBook& book) {
  // Collects f(0) to f(n - 1) in order; that order becomes the frame numbers in addSet.
  auto frames = [](int n, const std::function<Image(int)>& f) {
    std::vector<Image> v;
    for (int i = 0; i < n; ++i) v.push_back(f(i));
    return v;
  };
  addSet(book, "enemy/worm/walk", frames(4, [&](int i) { return worm(lib, i, false); }));
  addSet(book, "enemy/worm/die", {worm(lib, 0, true)});
  addSet(book, "enemy/snail/walk", frames(4, [&](int i) { return snail(lib, i); }));
  addSet(book, "enemy/snail/die", {snailShell(lib)});
  addSet(book, "enemy/turtle/walk", frames(4, [&](int i) { return turtle(lib, i); }));
  addSet(book, "enemy/turtle/die", {turtleShell(lib)});
  addSet(book, "enemy/frog/walk", frames(2, [&](int i) { return frog(lib, i); }));
  // Jump frames are numbered from 0 in the book, but come from poses 2 and 3 of the painter.
  addSet(book, "enemy/frog/jump", frames(2, [&](int i) { return frog(lib, 2 + i); }));
  addSet(book, "enemy/frog/die", {frogFlat(lib)});
  addSet(book, "enemy/bird/walk", frames(4, [&](int i) { return bird(lib, "bird", i, false); }), 0.5f, 0.5f);
  addSet(book, "enemy/bird/die", {bird(lib, "bird", 1, true)}, 0.5f, 0.5f);
  addSet(book, "enemy/vbird/walk", frames(2, [&](int i) { return vbird(lib, i, false); }), 0.5f, 0.5f);
  addSet(book, "enemy/vbird/die", {vbird(lib, 1, true)}, 0.5f, 0.5f);
  addSet(book, "enemy/vbird/shot", frames(3, [&](int i) { return vbirdShot(lib, i); }), 0.5f, 0.5f);
  addSet(book, "enemy/bee/walk", frames(2, [&](int i) { return bee(lib, i, false); }), 0.5f, 0.5f);
  addSet(book, "enemy/bee/die", {bee(lib, 0, true)}, 0.5f, 0.5f);
  addSet(book, "enemy/hedgehog/walk", frames(2, [&](int i) { return hedgehog(lib, i, false); }));
  addSet(book, "enemy/hedgehog/die", {hedgehog(lib, 0, true)});
  addSet(book, "enemy/spider/walk", frames(2, [&](int i) { return spider(lib, i, false); }), 0.5f, 0.5f);
  addSet(book, "enemy/spider/die", {spider(lib, 0, true)}, 0.5f, 0.5f);
  book.add("enemy/spider/web", webThread(lib), 0.5f, 0.0f);
  addSet(book, "enemy/fireball/up", frames(2, [&](int i) { return flame(lib, i); }), 0.5f, 0.5f);
  // The falling flame is the finished rising one turned upside down, face included, so the two
  // sets stay in step.
  addSet(book, "enemy/fireball/down", frames(2, [&](int i) { return flame(lib, i).flippedY(); }), 0.5f, 0.5f);
  addSet(book, "enemy/chain/link", frames(2, [&](int i) { return link(lib, i); }), 0.5f, 0.5f);
  // Single pictures added directly have no number in their name, and without pivot arguments they
  // take the defaults of book.add rather than those of addSet.
  book.add("enemy/chain/pivot", pivot(lib));
  book.add("enemy/saw/blade", saw(lib));
  addSet(book, "enemy/ffish/walk", frames(2, [&](int i) { return fish(lib, "ffish", i, true, false); }), 0.5f, 0.5f);
  addSet(book, "enemy/ffish/die", {fish(lib, "ffish", 0, true, true)}, 0.5f, 0.5f);
  addSet(book, "enemy/seafish/walk", frames(2, [&](int i) { return fish(lib, "fish", i, false, false); }), 0.5f, 0.5f);
  addSet(book, "enemy/seafish/die", {fish(lib, "fish", 0, false, true)}, 0.5f, 0.5f);
  addSet(book, "enemy/seabomb/walk", frames(2, [&](int i) { return seaBomb(lib, i); }), 0.5f, 0.5f);
  book.add("enemy/fblock/hanging", fallingBlock(lib, false));
  book.add("enemy/fblock/landed", fallingBlock(lib, true));
  book.add("enemy/octopus/sink", octopus(lib, false));
  book.add("enemy/octopus/jump", octopus(lib, true));
  addSet(book, "enemy/crab/walk", frames(2, [&](int i) { return crab(lib, i, false); }));
  addSet(book, "enemy/crab/die", {crab(lib, 0, true)});
  addSet(book, "enemy/cactus/walk", frames(2, [&](int i) { return cactus(lib, i, false); }));
  addSet(book, "enemy/cactus/die", {cactus(lib, 0, true)});
  addSet(book, "enemy/snowman/walk", frames(2, [&](int i) { return snowman(lib, i, 0, false); }));
  // Shifts the frame by one to skip the rest pose, and holds the walk frame at 0 so that only the
  // arm moves during the throw.
  addSet(book, "enemy/snowman/shot", frames(3, [&](int i) { return snowman(lib, 0, i + 1, false); }));
  addSet(book, "enemy/snowman/die", {snowman(lib, 0, 0, true)});
  book.add("enemy/projectile/cannonball", cannonBall(lib));
  book.add("enemy/projectile/stone", stone(lib));
  book.add("enemy/projectile/snowball", snowball(lib));
  addSet(book, "enemy/projectile/ghost", frames(2, [&](int i) { return ghost(lib, i); }), 0.5f, 0.5f);
}

}  // namespace art
