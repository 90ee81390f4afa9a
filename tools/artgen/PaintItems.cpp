// Blocks and items: bonus blocks, breakable and crumbling blocks, coins,
// power-ups, trampoline, bubbles and the small video badge. Items are
// centred (pivot 0.5, 0.5); blocks are 32x32, one tile.
#include <cmath>
#include <string>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"

namespace art {

namespace {


// Offsets 4 and 26 mirror each other on a 32-pixel block: a two-pixel rivet at either one leaves
// four pixels to the nearest edge. A block of another size would need its own positions.
void rivets(Image& img, Rgba dark, Rgba light) {
  for (auto [x, y] : {std::pair{4, 4}, {26, 4}, {4, 26}, {26, 26}}) {
    img.fillRect(x, y, 2, 2, dark);
    img.set(x, y, light);
  }
}

// Gold bonus block: a raised bubble emblem; a glint sweeps across it.
Image bonusBlock(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "items", 32, 32);
  s.slab(1, 1, 30, 30, "gGyY", 3);
  s.clip([&](Image& img) {
    rivets(img, s.c('g'), s.c('Y'));
    ball(img, 16, 16, 7.5f, 7.5f, s.r("gGyY"));
    outline(img, s.c('b'));
    fillEllipse(img, 16, 16, 3.5f, 3.5f, s.c('Y'));
    fillEllipse(img, 16, 16, 1.5f, 1.5f, s.c('y'));
    // Glint: a light diagonal band moving left to right.
    const int band[4] = {-6, 6, 18, 40};
    // `img` is the clip's own scratch layer, so the opaque test sees the rivets and the emblem but
    // not the plain slab face. Frame 0 shows no glint, because x starts at 2 and can't fall below
    // -3. Frame 1 (sums 6 to 8) lights only the top-left rivet, frame 2 (18 to 20) crosses the
    // emblem, and frame 3 (40 to 42) catches the bottom-right rivet.
    int b = band[frame % 4];
    for (int y = 2; y < 30; ++y)
      for (int x = 2; x < 30; ++x)
        if (x + y / 2 >= b && x + y / 2 < b + 3 && img.at(x, y).opaque()) img.set(x, y, s.c('Y'));
  });
  return s.image();
}

// The outer slab and the rivets sit exactly where bonusBlock puts them, so swapping one picture
// for the other doesn't shift the block. The inner slab covers 8 to 23 on both axes and gets no
// outline, because clip never adds one.
Image emptyBlock(const ArtLibrary& lib) {
  Sketch s(lib, "items", 32, 32);
  s.slab(1, 1, 30, 30, "bBnN", 3);
  s.clip([&](Image& img) {
    rivets(img, s.c('c'), s.c('n'));
    slab(img, 8, 8, 16, 16, s.r("cbBn"), 2);
  });
  return s.image();
}

Image hiddenRevealed(const ArtLibrary& lib) {
  Sketch s(lib, "items", 32, 32);
  s.slab(1, 1, 30, 30, "eEff", 3);
  s.clip([&](Image& img) {
    fillPolygon(img, {{6, 24}, {20, 6}, {25, 6}, {11, 24}}, s.c('f'));
    rivets(img, s.c('F'), s.c('f'));
  });
  return s.image();
}

Image hiddenEdges(const ArtLibrary& lib) {
  Image img(32, 32);
  Rgba c = lib.color("items", 'f'), d = lib.color("items", 'e');
  // One index walks all four sides at once, which works only because the image is square. The
  // colour flips every four pixels: 0 to 3 take 'e', 4 to 7 take 'f'. The middle is left
  // unpainted.
  for (int i = 0; i < 32; ++i) {
    Rgba k = (i / 4) % 2 ? c : d;
    for (int t = 0; t < 2; ++t) {
      img.set(i, t, k);
      img.set(i, 31 - t, k);
      img.set(t, i, k);
      img.set(31 - t, i, k);
    }
  }
  return img;
}

// Brick styles, ramps in the "bricks" palette: dark, mid, light, shine.
const char* kBrickRamps[4] = {"1234", "5678", "90ab", "cdef"};

Image brickBlock(const ArtLibrary& lib, int style, bool spent) {
  Sketch s(lib, "bricks", 32, 32);
  // A spent block uses one fixed ramp whatever its style. Otherwise `style` indexes the table
  // unchecked and must be 0 to 3.
  const char* rp = spent ? "cdde" : kBrickRamps[style];
  // The slab fills the whole tile and leaves no margin, so the outline is switched off.
  s.slab(0, 0, 32, 32, rp, 1, false);
  s.clip([&](Image& img) {
    Ramp r = s.r(rp);
    Rgba mortar = spent ? s.c('c') : s.c(rp[0]);
    for (int row = 0; row < 4; ++row) {
      int y = row * 8;
      int off = row % 2 ? 8 : 0;
      for (int x = 0; x < 32; ++x) img.set(x, y + 7, mortar);
      // Even rows start at -8 and put their joints at x = 7 and 23; odd rows start at 0 with
      // joints at 15 and 31, which gives the half-brick stagger. The loop passes x values from -8
      // to 39, so set() has to ignore pixels off the image.
      for (int bx = -8 + off; bx < 32; bx += 16) {
        for (int yy = y; yy < y + 7; ++yy) img.set(bx + 15, yy, mortar);
        for (int xx = bx; xx < bx + 15; ++xx) img.set(xx, y, r.light);
        img.set(bx + 1, y + 1, r.shine);
      }
    }
    if (spent) rivets(img, s.c('c'), s.c('f'));
  });
  Image img = s.image();
  // This edge is drawn on the finished copy, not through clip, so it also covers corner pixels the
  // slab may have left clear. It replaces the last mortar row and the joint at x = 31.
  for (int i = 0; i < 32; ++i) {
    img.set(i, 31, lib.color("bricks", 'g'));
    img.set(31, i, lib.color("bricks", 'g'));
  }
  return img;
}

Image brickFragment(const ArtLibrary& lib, int style) {
  Sketch s(lib, "bricks", 14, 14);
  s.poly({{1, 4}, {8, 1}, {13, 5}, {12, 12}, {3, 13}}, kBrickRamps[style][1]);
  // The light line follows the upper-left edge and the dark one the bottom edge, each about a
  // pixel inside the outline. Move them together with the polygon's points.
  s.clip([&](Image& img) {
    line(img, 2, 5, 8, 2, s.c(kBrickRamps[style][2]));
    line(img, 4, 12, 12, 11, s.c(kBrickRamps[style][0]));
  });
  return s.image();
}

// Crumbling ice block: cracks spread, then it falls apart.
Image crumble(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "bricks", 32, 32);
  if (frame < 3) s.slab(1, 1, 30, 30, "90ab", 3);
  else {
    // Frame 3 swaps the single slab for four 11-pixel pieces at uneven offsets. The highlight and
    // cracks below are still painted, but clip keeps them off the gaps.
    for (auto [x, y] : {std::pair{2, 4}, {17, 2}, {6, 17}, {19, 18}}) s.slab(x, y, 11, 11, "90ab", 2);
  }
  s.clip([&](Image& img) {
    fillPolygon(img, {{5, 24}, {19, 5}, {23, 5}, {9, 24}}, s.c('b'));
    Rgba crack = s.c('9');
    // The stages add up, so a later frame keeps the earlier cracks. Each new crack starts at (14,
    // 12) or (20, 18), where the first two end; moving a joint means changing every line that uses
    // it.
    if (frame >= 1) {
      line(img, 16, 2, 14, 12, crack);
      line(img, 14, 12, 20, 18, crack);
    }
    if (frame >= 2) {
      line(img, 20, 18, 17, 30, crack);
      line(img, 14, 12, 3, 15, crack);
      line(img, 20, 18, 29, 14, crack);
    }
  });
  return s.image();
}

Image coin(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "items", 32, 32);
  // Half-widths for one turn, from full face to edge and back. Frames 4 and 5 repeat 2 and 1, so
  // the loop closes on frame 0. The index isn't wrapped, so `frame` must be 0 to 5.
  const float widths[6] = {10.5f, 8, 4, 1.6f, 4, 8};
  float rx = widths[frame];
  // Only frame 3 (1.6) gets here. The edge-on coin is a slab, since so thin an ellipse would taper
  // to points; its 22 pixels match the ball's height of twice 11.
  if (rx < 2) {
    s.slab(14, 5, 4, 22, "gGyY", 1);
  } else {
    s.ball(16, 16, rx, 11, "gGyY");
    s.clip([&](Image& img) {
      if (rx > 5) {
        Image ring(32, 32);
        fillEllipse(ring, 16, 16, rx * 0.62f, 7, s.c('G'));
        // Filling with an empty colour cuts a hole and leaves a ring. The 0.6 shift makes the ring
        // uneven: at full width it is about 1.6 pixels thick on the left and 0.4 on the right.
        fillEllipse(ring, 16.6f, 16.6f, rx * 0.62f - 1, 6, {});
        img.blendImage(ring, 0, 0);
        img.fillRect(15, 12, 2, 8, s.c('g'));
        img.fillRect(16, 12, 1, 8, s.c('Y'));
      }
    });
  }
  return s.image();
}

Image diamond(const ArtLibrary& lib) {
  Sketch s(lib, "items", 32, 32);
  s.poly({{4, 11}, {10, 4}, {22, 4}, {28, 11}, {16, 28}}, 'E');
  s.clip([&](Image& img) {
    // Order matters here, as the facets overlap and later ones win. The middle of the crown is not
    // repainted and keeps the base 'E'.
    fillPolygon(img, {{4, 11}, {28, 11}, {16, 28}}, s.c('e'));
    fillPolygon(img, {{10, 11}, {22, 11}, {16, 28}}, s.c('E'));
    fillPolygon(img, {{10, 4}, {16, 11}, {4, 11}}, s.c('f'));
    fillPolygon(img, {{22, 4}, {28, 11}, {16, 11}}, s.c('e'));
    fillPolygon(img, {{16, 11}, {22, 11}, {16, 28}}, s.c('F'));
    line(img, 8, 7, 11, 5, s.c('h'));
  });
  return s.image();
}

Image star(const ArtLibrary& lib) {
  Sketch s(lib, "items", 32, 32);
  s.poly(starPoints(16, 17, 15, 7), 'y');
  s.clip([&](Image& img) {
    // The 'G' star is shifted down and right, the smaller 'y' star up and left, so 'G' stays
    // visible as shading mainly along the lower right.
    fillPolygon(img, starPoints(16.8f, 17.8f, 13, 6), s.c('G'));
    fillPolygon(img, starPoints(15.4f, 16.4f, 12, 5.5f), s.c('y'));
    fillPolygon(img, {{12, 8}, {16, 3}, {14, 11}}, s.c('Y'));
    img.fillRect(12, 14, 2, 4, s.c('k'));
    img.fillRect(18, 14, 2, 4, s.c('k'));
    img.set(12, 14, s.c('h'));
    img.set(18, 14, s.c('h'));
  });
  return s.image();
}

// The grow item: a plump lilac mushroom with cream dots and a shy face.
Image mushroom(const ArtLibrary& lib) {
  Sketch s(lib, "items", 32, 32);
  s.slab(9, 16, 14, 13, "nNNz", 5);
  s.layer([&](Image& img) {
    ball(img, 16, 16, 14, 12, s.r("ijJJ"));
    // Cutting the ball at y = 17 leaves a dome with a flat underside. It has to happen inside this
    // layer: the outline then follows the cut, and the stem, already on the canvas, isn't erased.
    // The stem starts at y = 16, so no gap opens.
    img.fillRect(0, 17, 32, 15, {});
  });
  s.clip([&](Image& img) {
    for (auto [x, y, r] : {std::tuple{9.0f, 10.0f, 2.6f}, {18.0f, 7.0f, 3.0f}, {24.5f, 12.5f, 2.2f}})
      ball(img, x, y, r, r, s.r("Qzzz"));
  });
  s.clip([&](Image& img) {
    img.fillRect(13, 20, 2, 3, s.c('k'));
    img.fillRect(18, 20, 2, 3, s.c('k'));
    img.set(12, 24, s.c('p'));
    img.set(20, 24, s.c('p'));
  });
  return s.image();
}

// The power item: a blue-petalled flower with a sunny centre.
Image flower(const ArtLibrary& lib) {
  Sketch s(lib, "items", 32, 32);
  s.stroke(16, 18, 16, 30, 1.2f, 'v');
  s.ball(10, 25, 4.5f, 2.5f, "vVxx");
  s.ball(22, 24, 4.5f, 2.5f, "vVxx");
  for (int i = 0; i < 6; ++i) {
    float a = i * kPi / 3;
    // Petals stand 60 degrees apart, each overlapping the one before; the centre drawn afterwards
    // hides their inner ends. The vertical reach of 6.5 keeps the top petals at about y = 1,
    // inside the image.
    s.ball(16 + std::cos(a) * 7, 11 + std::sin(a) * 6.5f, 4.6f, 4.3f, "FeEf");
  }
  s.ball(16, 11, 5, 5, "GyyY");
  s.clip([&](Image& img) {
    img.fillRect(14, 10, 1, 2, s.c('k'));
    img.fillRect(17, 10, 1, 2, s.c('k'));
  });
  return s.image();
}

Image balloon(const ArtLibrary& lib) {
  Sketch s(lib, "items", 32, 32);
  s.stroke(16, 22, 18, 31, 0.5f, 'q', false);
  s.poly({{14, 22}, {18, 22}, {16, 19}}, 'm');
  // The ball comes last so that it covers the knot's tip, which reaches up to y = 19 while the
  // ball ends at 22.
  s.ball(16, 11, 10, 11, "mMll");
  s.clip([&](Image& img) { fillEllipse(img, 11.5f, 6.5f, 1.5f, 2.5f, s.c('h')); });
  return s.image();
}

// Trampoline: frame 0 at rest, then pressed deeper.
Image trampoline(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "items", 32, 32);
  int press = frame * 4;
  // The mat's top is 10, 14 or 18 for frames 0 to 2, while the base stays at 28. Legs and spring
  // lines are measured from it, so the lines thin out from five to two. The mat is drawn last to
  // hide the leg ends.
  int top = 10 + press;
  s.slab(3, 28, 26, 4, "cbBn", 1);
  for (int x : {7, 24}) s.stroke(x, 28, x, top + 3, 1.2f, 'q');
  s.layer([&](Image& img) {
    for (int y = top + 4; y < 28; y += 3) line(img, 9, y, 23, y + 1, s.c('Q'));
  }, false);
  s.slab(1, top, 30, 5, "mMlz", 2);
  return s.image();
}

Image bubble(const ArtLibrary& lib) {
  Image img(10, 10);
  fillEllipse(img, 5, 5, 4.5f, 4.5f, lib.color("items", 'f'));
  // Alpha 90 of 255 makes the middle see-through, and the radius one pixel smaller leaves a rim in
  // 'f'.
  fillEllipse(img, 5, 5, 3.5f, 3.5f, {200, 240, 255, 90});
  img.set(3, 3, lib.color("items", 'h'));
  img.set(3, 4, lib.color("items", 'h'));
  return img;
}

// Video badge shown on blocks whose reward needs a video.
Image adsBadge(const ArtLibrary& lib) {
  Sketch s(lib, "items", 18, 14);
  s.slab(1, 2, 11, 10, "mMll", 2);
  s.poly({{12, 7}, {17, 3}, {17, 11}}, 'M');
  s.clip([&](Image& img) {
    fillPolygon(img, {{5, 4}, {9, 7}, {5, 10}}, s.c('z'));
  });
  return s.image();
}

Image bullet(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "items", 14, 14);
  s.ball(7, 7, 5.5f, 5.5f, "gGyY");
  s.clip([&](Image& img) {
    float a = frame * kPi / 4;
    // The casts drop the fraction: frame 0 runs from (3, 7) to (11, 7), frame 1 from (4, 4) to (9,
    // 9).
    line(img, static_cast<int>(7 - std::cos(a) * 4), static_cast<int>(7 - std::sin(a) * 4),
         static_cast<int>(7 + std::cos(a) * 4), static_cast<int>(7 + std::sin(a) * 4), s.c('Y'));
  });
  return s.image();
}

}  // namespace

// The loop limits must match the frame and style tables above, which don't check their index.
void paintItems(const ArtLibrary& lib, SpriteBook& book) {
  for (int i = 0; i < 4; ++i) book.add("block/bonus_idle_" + std::to_string(i), bonusBlock(lib, i));
  book.add("block/bonus_empty", emptyBlock(lib));
  book.add("block/hidden_revealed", hiddenRevealed(lib));
  book.add("block/hidden_edges", hiddenEdges(lib));
  for (int st = 0; st < 4; ++st) {
    book.add("block/break_normal_" + std::to_string(st), brickBlock(lib, st, false));
    book.add("block/break_bonus_" + std::to_string(st), brickBlock(lib, st, true));
    book.add("block/break_fragment_" + std::to_string(st), brickFragment(lib, st));
  }
  for (int i = 0; i < 4; ++i) book.add("block/crumble_" + std::to_string(i), crumble(lib, i));
  book.add("block/ads_badge", adsBadge(lib));
  for (int i = 0; i < 6; ++i) book.add("item/coin_" + std::to_string(i), coin(lib, i));
  book.add("item/diamond", diamond(lib));
  book.add("item/star", star(lib));
  book.add("item/mushroom", mushroom(lib));
  book.add("item/flower", flower(lib));
  book.add("item/balloon", balloon(lib));
  // Unlike the other items, this one is anchored at its bottom centre, so the base stays put while
  // the mat sinks.
  for (int i = 0; i < 3; ++i) book.add("item/trampoline_" + std::to_string(i), trampoline(lib, i), 0.5f, 0.0f);
  book.add("item/bubble", bubble(lib));
  for (int i = 0; i < 2; ++i) book.add("player/bullet_" + std::to_string(i), bullet(lib, i));
}

}  // namespace art
