// Interface art: touch controls, heads-up icons, stars, level-select and
// store pieces, panels and buttons (nine-slice), reward slots, the world
// pages and the app icons. Painted at half size and doubled, so the
// interface keeps the same chunky pixels as the level art at twice the
// screen density. Every piece is centred (pivot 0.5, 0.5).
#include <cmath>
#include <string>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"

namespace art {

namespace {


// Exactly double in each direction, so a 20 by 20 icon becomes 40 by 40.
Image twice(const Image& img) { return img.resized(img.width() * 2, img.height() * 2); }

// Takes picture and border at half size and doubles both, so a border of 12 is stored as 24.
// Leaving the border out stores four zeros, which hasBorder() reads as no nine-slice. The name
// must be new, because book.add throws on a duplicate.
void addUi(SpriteBook& book, const std::string& name, const Image& halfSize, std::array<int, 4> border = {}) {
  Sprite& s = book.add("ui/" + name, twice(halfSize));
  for (int i = 0; i < 4; ++i) s.border[i] = border[i] * 2;
}

// A round push button: a raised face over a darker lip; pressed, the face
// sinks onto the lip.
Image roundButton(const ArtLibrary& lib, int size, const char* rampChars, bool pressed,
                  const std::function<void(Image&, int dy)>& icon) {
  Sketch s(lib, "ui", size, size);
  // The radius stops 1.5 short of half the canvas, leaving a margin at the edge: 26.5 for a size
  // of 56.
  float r = size / 2.0f - 1.5f;
  int lip = 3;
  s.flat(size / 2.0f, size / 2.0f + 1, r, r - 1, rampChars[0]);
  // The lip is centred at size / 2 + 1 and the resting face at size / 2 - 1. Pressing adds 2, so
  // for size 56 the face moves from 27 to 29, the same centre as the lip.
  int dy = pressed ? lip - 1 : 0;
  s.ball(size / 2.0f, size / 2.0f - 1 + dy, r - 0.5f, r - 1.5f, rampChars);
  // The icon callback gets dy and must add it to its own y positions, or the symbol would stay put
  // while the face sinks.
  s.layer([&](Image& img) { icon(img, dy); }, true);
  return s.image();
}

std::vector<Pt> arrow(float cx, float cy, float size, int dir) {  // dir: 0 left 1 right 2 down 3 up
  // Unit arrow pointing left with its tip at (-1, 0). The other directions are made by mirroring
  // or swapping axes before scaling, so size is the distance from centre to tip.
  std::vector<Pt> p = {{-1, 0}, {0.1f, -0.9f}, {0.1f, -0.35f}, {0.9f, -0.35f}, {0.9f, 0.35f}, {0.1f, 0.35f}, {0.1f, 0.9f}};
  for (Pt& q : p) {
    float x = q.x, y = q.y;
    if (dir == 1) x = -x;
    // The comma keeps both steps under the one if. The tip (-1, 0) is swapped to (0, -1), then
    // negated to (0, 1), which points down because y grows downwards. Without the negation it
    // would point up, as for dir 3.
    if (dir == 2) std::swap(x, y), y = -y;
    if (dir == 3) std::swap(x, y);
    q = {cx + x * size, cy + y * size};
  }
  return p;
}

// Draws a base plate with two keys on it, and at most one key is shown pressed.
Image dpad(const ArtLibrary& lib, int pressedSide) {  // -1 none, 0 left, 1 right
  Sketch s(lib, "ui", 84, 44);
  s.slab(1, 4, 82, 39, "TPPS", 18);
  for (int side = 0; side < 2; ++side) {
    bool down = pressedSide == side;
    // Keys are 37 wide, so the left one covers 4 to 40 and the right one starts at 43, leaving a
    // gap of two pixels.
    int x = side == 0 ? 4 : 43;
    s.slab(x, down ? 6 : 3, 37, 34, down ? "TPPS" : "PSOO", 14);
    // The side number doubles as the arrow direction, since 0 is left and 1 is right in both. The
    // arrow drops by 3 when pressed, matching the key's move from 3 to 6.
    s.poly(arrow(x + 18.5f, (down ? 23 : 20), 10, side), down ? 'S' : '0');
  }
  return s.image();
}

// Bold letters for the A and B buttons, 9x11 cells.
void letter(Image& img, char ch, int x, int y, Rgba c) {
  static const char* A[11] = {"..###....", ".##.##...", "##...##..", "##...##..", "##...##..", "#######..",
                              "##...##..", "##...##..", "##...##..", "##...##..", "........."};
  static const char* B[11] = {"######...", "##...##..", "##...##..", "##...##..", "######...", "##...##..",
                              "##...##..", "##...##..", "##...##..", "######...", "........."};
  // Anything other than 'A' draws the B.
  const char** g = ch == 'A' ? A : B;
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 9; ++i)
      if (g[j][i] == '#') img.set(x + i, y + j, c);
}

// The slit covers x 9 to 10 and y 6 to 13, which centres it on the disc at (10, 10).
Image coinIcon(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 20, 20);
  s.ball(10, 10, 8, 8.5f, "gGyY");
  s.clip([&](Image& img) { img.fillRect(9, 6, 2, 8, s.c('g')); });
  return s.image();
}

Image clockIcon(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 20, 20);
  // The two bells come before the face so that the face overlaps their lower parts.
  s.flat(5, 4, 3, 3, '6');
  s.flat(15, 4, 3, 3, '6');
  s.ball(10, 11, 8, 8, "SOOO");
  s.clip([&](Image& img) {
    // Both hands start at the centre of the face, (10, 11), so they must move with it.
    line(img, 10, 11, 10, 6, s.c('o'));
    line(img, 10, 11, 13, 12, s.c('6'));
  });
  return s.image();
}

// A shot in flight, not a coin: a small hot ball racing right with its
// red-orange streaks trailing behind, in the colours of danger.
Image bulletIcon(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 20, 20);
  // The streaks are drawn first because they run on to x 8 to 10, while the ball begins at about
  // 7.5 and covers their ends.
  s.layer([&](Image& img) {
    line(img, 1, 7, 8, 7, s.c('m'));
    line(img, 0, 10, 9, 10, s.c('M'));
    line(img, 2, 13, 8, 13, s.c('m'));
    line(img, 4, 9, 10, 9, s.c('l'));
    line(img, 4, 11, 10, 11, s.c('l'));
  });
  s.ball(13, 10, 5.5f, 5.5f, "mMlY");
  s.clip([&](Image& img) { img.fillRect(14, 7, 2, 2, s.c('Y')); });
  return s.image();
}

Image bigStar(const ArtLibrary& lib, int size, bool on) {
  Sketch s(lib, "ui", size, size);
  // For size 44 the outer radius is 20.5 and the inner one 9.84. The smaller stars below subtract
  // up to 1.5 from the inner radius, so a size under 10 would make it negative.
  float c = size / 2.0f, r0 = size / 2.0f - 1.5f, r1 = r0 * 0.48f;
  s.poly(starPoints(c, c + 1, r0, r1), on ? 'y' : 'T');
  // Smaller stars are laid over the first one, each with its own offset, so strips of the earlier
  // colours stay visible as shading. Both states share this geometry and differ only in colour.
  s.clip([&](Image& img) {
    fillPolygon(img, starPoints(c + 1, c + 2, r0 - 2, r1 - 1), s.c(on ? 'G' : 'T'));
    fillPolygon(img, starPoints(c - 0.5f, c + 0.5f, r0 - 3, r1 - 1.5f), s.c(on ? 'y' : 'P'));
    fillPolygon(img, {{c - 2, c - r0 * 0.4f}, {c, c - r0 + 3}, {c - 1, c - 1}}, s.c(on ? 'Y' : 'S'));
  });
  return s.image();
}

// Lights the first count stars and leaves the others grey: 0 lights none, 3 lights the whole row.
Image starRow(const ArtLibrary& lib, int count) {
  // Three stars of 16 at steps of 17 start at 0, 17 and 34, and the last ends at 50, the width of
  // the row.
  Image row(50, 16);
  for (int i = 0; i < 3; ++i) row.blendImage(bigStar(lib, 16, i < count), i * 17, i == 1 ? 0 : 0);
  return row;
}

Image lock(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 20, 24);
  s.layer([&](Image& img) {
    // Stamps overlapping discs along a half circle to build the shackle. The sine is subtracted
    // because y grows downwards, which puts the arch above its ends.
    for (float t = 0; t <= kPi; t += 0.05f)
      fillEllipse(img, 10 + std::cos(t) * 5.5f, 10 - std::sin(t) * 6.5f, 1.6f, 1.6f, s.c('S'));
    // Short legs carry the arch ends down to row 12. The body starts at row 11 and is drawn
    // afterwards, so no gap shows between them.
    img.fillRect(4, 10, 3, 3, s.c('S'));
    img.fillRect(13, 10, 3, 3, s.c('S'));
  });
  s.slab(2, 11, 16, 12, "gGyY", 2);
  s.clip([&](Image& img) {
    img.fillRect(9, 15, 2, 4, s.c('o'));
    img.set(9, 14, s.c('o'));
    img.set(10, 14, s.c('o'));
  });
  return s.image();
}

Image castleIcon(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 26, 26);
  s.slab(3, 8, 20, 17, "TPSS", 0);
  // Battlements span rows 5 to 8 and so overlap the top row of the wall. The tower drawn next
  // covers x 9 to 16, hiding much of the middle two.
  for (int x : {3, 9, 15, 20}) s.slab(x, 5, 3, 4, "TPSS", 0);
  s.slab(9, 1, 8, 10, "TPSS", 0);
  s.clip([&](Image& img) {
    fillEllipse(img, 13, 19, 3, 3, s.c('o'));
    img.fillRect(10, 19, 7, 6, s.c('o'));
    img.fillRect(12, 4, 2, 3, s.c('o'));
  });
  s.poly({{13, 1}, {13, -4}, {19, -2}}, '6', false);
  return s.image();
}

// The face ends at row 36 and the darker slab under it at row 40, so four rows show as a lip.
Image levelButton(const ArtLibrary& lib, bool locked) {
  Sketch s(lib, "ui", 40, 42);
  s.slab(1, 4, 38, 37, locked ? "TTPP" : "DDHH", 7);
  s.slab(1, 1, 38, 36, locked ? "TPSS" : "HILO", 7);
  return s.image();
}

Image nextArrow(const ArtLibrary& lib, bool next) {
  Sketch s(lib, "ui", 26, 32);
  s.layer([&](Image& img) {
    fillPolygon(img, {{3, 3}, {23, 16}, {3, 29}, {8, 16}}, s.c('2'));
    fillPolygon(img, {{3, 3}, {23, 16}, {8, 16}}, s.c('3'));
  });
  Image img = s.image();
  // The previous arrow is the mirrored next arrow, so a change to the shape reaches both.
  return next ? img : img.flippedX();
}

Image strawberry(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 32, 32);
  s.layer([&](Image& img) {
    ball(img, 16, 17, 11, 10, s.r("5677"));
    fillPolygon(img, {{6, 19}, {26, 19}, {16, 30}}, s.c('6'));
  });
  s.clip([&](Image& img) {
    // Only the first element names std::pair, and the list takes its type from it. Each seed is a
    // light pixel with a dark one directly beneath.
    for (auto [x, y] : {std::pair{11, 14}, {17, 13}, {22, 17}, {13, 20}, {19, 21}, {16, 26}, {9, 18}}) {
      img.set(x, y, s.c('L'));
      img.set(x, y + 1, s.c('5'));
    }
  });
  s.poly({{9, 8}, {16, 4}, {23, 8}, {16, 11}}, '2');
  s.stroke(16, 5, 17, 1, 0.7f, '1', false);
  return s.image();
}

Image lollipop(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 32, 32);
  // The stick starts at row 20, inside the sweet that reaches down to row 22, so the sweet drawn
  // next hides the joint.
  s.stroke(16, 20, 16, 31, 1.2f, 'O');
  s.ball(16, 12, 10, 10, "ijJJ");
  s.clip([&](Image& img) {
    // The radius grows from 1 to about 9.8 over one and three quarter turns, just inside the
    // sweet's radius of 10. At the rim a step of 0.05 moves about half a pixel, so the line has no
    // holes.
    for (float t = 0; t < 3.5f * kPi; t += 0.05f) {
      float r = 1 + t * 0.8f;
      img.set(static_cast<int>(16 + std::cos(t) * r), static_cast<int>(12 + std::sin(t) * r), s.c('O'));
    }
  });
  return s.image();
}

Image shield(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 32, 32);
  s.poly({{4, 5}, {16, 1}, {28, 5}, {27, 17}, {16, 30}, {5, 17}}, '0');
  s.clip([&](Image& img) {
    // Repaints the half to the right of x = 16 in a second colour. The lighter inset on the left
    // and the star follow, so they lie on top.
    fillPolygon(img, {{16, 1}, {28, 5}, {27, 17}, {16, 30}}, s.c('9'));
    fillPolygon(img, {{8, 8}, {16, 5}, {16, 25}, {9, 16}}, s.c('A'));
    fillPolygon(img, starPoints(16, 15, 7, 3), s.c('y'));
  });
  return s.image();
}

Image eye(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 32, 32);
  s.layer([&](Image& img) {
    fillPolygon(img, {{2, 16}, {9, 9}, {16, 7}, {23, 9}, {30, 16}, {23, 23}, {16, 25}, {9, 23}}, s.c('O'));
  });
  s.clip([&](Image& img) {
    // The iris, pupil and glint are painted in that order, each over the one before, so the order
    // matters.
    ball(img, 16, 16, 7, 7, s.r("90AC"));
    fillEllipse(img, 16, 16, 3, 3, s.c('o'));
    img.set(14, 13, s.c('h'));
    img.set(15, 13, s.c('h'));
  });
  return s.image();
}

Image coinStack(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 32, 32);
  // Builds the pile from the bottom up at y 22, 17, 12 and 7. Coins are 6 high but 5 apart, so
  // each covers the top row of the one below, and i % 2 shifts alternate coins by a pixel.
  for (int i = 0; i < 4; ++i) s.slab(5 + (i % 2), 22 - i * 5, 18, 6, "gGyY", 2);
  s.ball(22, 12, 8, 8.5f, "gGyY");
  s.clip([&](Image& img) { img.fillRect(21, 8, 2, 8, s.c('g')); });
  return s.image();
}

Image video(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 32, 32);
  s.slab(2, 9, 20, 16, "5677", 3);
  s.poly({{22, 17}, {30, 10}, {30, 24}}, '6');
  s.flat(8, 6, 4, 4, 'T');
  s.flat(17, 6, 4, 4, 'T');
  s.clip([&](Image& img) { fillPolygon(img, {{9, 12}, {16, 17}, {9, 22}}, s.c('O')); });
  return s.image();
}

Image speaker(const ArtLibrary& lib, bool on) {
  Sketch s(lib, "ui", 32, 32);
  s.poly({{4, 12}, {10, 12}, {17, 5}, {17, 27}, {10, 20}, {4, 20}}, 'O');
  if (on) {
    s.layer([&](Image& img) {
      // Sweeps about 52 degrees either side of straight right, at radii 6 and 11. The outer arc is
      // plotted twice, one pixel apart, to make it thicker.
      for (float t = -0.9f; t <= 0.9f; t += 0.05f) {
        img.set(static_cast<int>(18 + std::cos(t) * 6), static_cast<int>(16 + std::sin(t) * 6), s.c('O'));
        img.set(static_cast<int>(18 + std::cos(t) * 11), static_cast<int>(16 + std::sin(t) * 11), s.c('O'));
        img.set(static_cast<int>(19 + std::cos(t) * 11), static_cast<int>(16 + std::sin(t) * 11), s.c('O'));
      }
    });
  } else {
    s.stroke(20, 11, 29, 21, 1.4f, '6');
    s.stroke(29, 11, 20, 21, 1.4f, '6');
  }
  return s.image();
}

// Nine-slice panel: wooden rim, cream centre; border 12 (24 on screen).
Image panel(const ArtLibrary& lib, bool dark) {
  Sketch s(lib, "ui", 48, 48);
  s.slab(0, 2, 48, 46, "DDDH", 8, false);
  s.slab(0, 0, 48, 45, "DHII", 8, false);
  s.slab(5, 5, 38, 35, dark ? "TPPS" : "ILOO", 5, false);
  Image img = s.image();
  // Outlining waits until the three slabs are merged, so it works on the finished shape.
  outline(img, lib.color("ui", 'o'));
  return img;
}

Image wideButton(const ArtLibrary& lib, const char* rampChars, bool pressed) {
  Sketch s(lib, "ui", 48, 26);
  // Repeats the darkest position of the ramp, its first character, so "1234" gives "1111" and the
  // lip has a single tone. The string must stay alive while slab reads c_str().
  std::string lip(4, rampChars[0]);
  s.slab(0, 3, 48, 23, lip.c_str(), 6, false);
  // The face is 22 high and the lip ends at row 25. At rest four rows of lip show; pressed, the
  // face moves down 3 and one row is left.
  s.slab(0, pressed ? 3 : 0, 48, 22, rampChars, 6, false);
  Image img = s.image();
  return img;
}

Image slot(const ArtLibrary& lib, bool highlight) {
  Sketch s(lib, "ui", 36, 36);
  s.slab(0, 0, 36, 36, highlight ? "gGyY" : "DHII", 6);
  // The inner slab is inset by 4 on each side, hence 36 - 2 * 4 = 28.
  s.slab(4, 4, 28, 28, highlight ? "GyYY" : "HILO", 4, false);
  return s.image();
}

Image pointer(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 22, 20);
  s.poly({{1, 1}, {21, 1}, {11, 19}}, '6');
  s.clip([&](Image& img) { fillPolygon(img, {{3, 2}, {11, 2}, {10, 12}}, s.c('7')); });
  return s.image();
}

Image pauseIcon(const ArtLibrary& lib) {
  // This button has no pressed picture, so dy is 0 here. The bars at x 12 to 15 and 20 to 23 sit
  // evenly about the centre line at 18.
  return roundButton(lib, 36, "90AC", false, [&](Image& img, int dy) {
    img.fillRect(12, 10 + dy, 4, 14, lib.color("ui", 'O'));
    img.fillRect(20, 10 + dy, 4, 14, lib.color("ui", 'O'));
  });
}

}  // namespace

// Must run after the player and background sprites are in the book: the world pages and app icons
// look them up by name, and get throws when one is missing.
void paintUi(const ArtLibrary& lib, SpriteBook& book) {
  const Rgba white = lib.color("ui", 'O');
  addUi(book, "dpad_rest", dpad(lib, -1));
  addUi(book, "dpad_left", dpad(lib, 0));
  addUi(book, "dpad_right", dpad(lib, 1));
  for (bool pressed : {false, true}) {
    std::string state = pressed ? "pressed" : "released";
    addUi(book, "button_a_" + state, roundButton(lib, 56, "1234", pressed, [&](Image& img, int dy) {
            letter(img, 'A', 24, 21 + dy, white);
          }));
    addUi(book, "button_b_" + state, roundButton(lib, 56, "5678", pressed, [&](Image& img, int dy) {
            letter(img, 'B', 24, 21 + dy, white);
          }));
    addUi(book, "button_squat_" + state, roundButton(lib, 48, "90AC", pressed, [&](Image& img, int dy) {
            fillPolygon(img, arrow(24, 23 + dy, 11, 2), white);
          }));
  }
  addUi(book, "hud_coin", coinIcon(lib));
  addUi(book, "hud_clock", clockIcon(lib));
  addUi(book, "hud_bullet", bulletIcon(lib));
  addUi(book, "star_off", bigStar(lib, 44, false));
  addUi(book, "star_on", bigStar(lib, 44, true));
  // Draws one picture for each result from no stars to three. The numbered names let splitFrame
  // gather them as the frame set "ui/stars".
  for (int i = 0; i <= 3; ++i) addUi(book, "stars_" + std::to_string(i), starRow(lib, i));
  addUi(book, "lock", lock(lib));
  addUi(book, "castle", castleIcon(lib));
  // The bottom border is 10 rather than 8 to take in the lip under the face. Stored values are
  // doubled to 16, 16, 16 and 20.
  addUi(book, "level_button", levelButton(lib, false), {8, 8, 8, 10});
  addUi(book, "level_button_locked", levelButton(lib, true), {8, 8, 8, 10});
  addUi(book, "arrow_next", nextArrow(lib, true));
  addUi(book, "arrow_prev", nextArrow(lib, false));
  addUi(book, "store_strawberry", strawberry(lib));
  addUi(book, "store_lollipop", lollipop(lib));
  addUi(book, "store_shield", shield(lib));
  addUi(book, "store_eye", eye(lib));
  addUi(book, "store_coins", coinStack(lib));
  addUi(book, "store_video", video(lib));
  addUi(book, "sound_on", speaker(lib, true));
  addUi(book, "sound_off", speaker(lib, false));
  addUi(book, "pause", pauseIcon(lib));
  addUi(book, "panel", panel(lib, false), {12, 12, 12, 12});
  addUi(book, "panel_dark", panel(lib, true), {12, 12, 12, 12});
  // These ramps match those of the round A, B and squat buttons, so change them together to keep
  // the colours alike.
  const std::pair<const char*, const char*> buttons[] = {{"green", "1234"}, {"red", "5678"}, {"blue", "90AC"}};
  for (auto [name, rampChars] : buttons) {
    addUi(book, std::string("button_") + name, wideButton(lib, rampChars, false), {8, 8, 8, 8});
    addUi(book, std::string("button_") + name + "_pressed", wideButton(lib, rampChars, true), {8, 8, 8, 8});
  }
  addUi(book, "reward_slot", slot(lib, false), {8, 8, 8, 8});
  addUi(book, "reward_slot_selected", slot(lib, true), {8, 8, 8, 8});
  addUi(book, "reward_pointer", pointer(lib));

  // World pages: the world's two layers together, with a soft frame.
  for (int w = 1; w <= 4; ++w) {
    std::string world = "world" + std::to_string(w);
    // This is a copy, so blending the second layer and the frame leaves the stored background
    // untouched.
    Image page = book.get("background/" + world + "_back1").image;
    page.blendImage(book.get("background/" + world + "_back2").image, 0, 0);
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        // Distance to the nearest edge, 0 on the outermost pixels.
        int edge = std::min({x, y, page.width() - 1 - x, page.height() - 1 - y});
        // Opacity falls from 150 at the edge to 18 at distance 11. Widening the frame needs a
        // gentler slope: at distance 13 the sum is -6, which would wrap to a nearly opaque value
        // in uint8_t.
        if (edge < 12) page.blend(x, y, {27, 26, 51, static_cast<uint8_t>(150 - edge * 12)});
      }
    book.add("background/worldpage" + std::to_string(w), page, 0.5f, 0.5f, Target::Background);
  }

  // App icons: Wobble waving from a grassy hill under a blue sky.
  Image icon(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const char* bands = "stuv";
      // Each band is 12 rows high, but 63 / 12 is 5, so min holds the index at 3 and the last band
      // fills rows 36 to 63.
      icon.set(x, y, lib.color("world1", bands[std::min(3, y / 12)]));
    }
  // Both ellipses are centred below the canvas so only their tops show. The first peaks at row 50
  // and the second at row 52, leaving a thin rim of the first colour.
  fillEllipse(icon, 32, 66, 44, 16, lib.color("world1", 'b'));
  fillEllipse(icon, 32, 67, 44, 15, lib.color("world1", 'a'));
  icon.blendImage(book.get("player/normal/jump_0").image, 16, 8);
  for (int y = 0; y < 64; ++y)  // rounded corners
    for (int x = 0; x < 64; ++x) {
      // Clamping finds the nearest point of the inner square from 8 to 55. Pixel (0, 0) is 8 away
      // on both axes, and 128 > 64 clears it; (0, 30) gives exactly 64 and stays, so only the
      // corners are cut.
      int cx = std::clamp(x, 8, 55), cy = std::clamp(y, 8, 55);
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > 64) icon.set(x, y, {});
    }
  // Both sizes are whole multiples of 64, three and eight times, so each source pixel can grow
  // evenly.
  book.add("icon/icon_0", icon.resized(192, 192), 0.5f, 0.5f, Target::Icon);
  book.add("icon/icon_1", icon.resized(512, 512), 0.5f, 0.5f, Target::Icon);
}

}  // namespace art
