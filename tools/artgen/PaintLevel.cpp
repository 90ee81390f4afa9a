// Level objects that are sprites rather than tiles: checkpoint, finish
// flag and pole, the castle, the pipe doors of bonus rooms and the moving
// platforms. Standing objects have their pivot at the bottom centre;
// platforms and parts that the game moves or rotates are centred.
#include <cmath>
#include <string>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"

namespace art {

namespace {


// A post with a round lamp: grey and dark when off, a green glow when on.
Image checkpoint(const ArtLibrary& lib, bool on) {
  Sketch s(lib, "ui", 32, 64);
  s.slab(9, 58, 14, 6, "TPSS", 2);
  s.slab(14, 20, 4, 40, "PSOO", 0);
  // The glow goes under the lamp, so only a ring three pixels wide shows around it (radius 11
  // against 8). It has no outline, which would give it a hard edge.
  if (on) s.flat(16, 14, 11, 11, '3', false);
  s.ball(16, 14, 8, 8, on ? "1234" : "TPPS");
  s.clip([&](Image& img) { fillPolygon(img, {{13, 10}, {19, 14}, {13, 18}}, s.c(on ? 'O' : 'S')); });
  return s.image();
}

Image flag(const ArtLibrary& lib, int frame) {
  Sketch s(lib, "ui", 48, 32);
  s.layer([&](Image& img) {
    for (int x = 0; x < 46; ++x) {
      // The wave grows with x, from nothing at the pole side to about 2.4 pixels at the free end.
      // Each frame shifts it a quarter turn, so four frames make a seamless loop. Together with
      // the 0.05 taper the cloth stays within rows 1 to 28 of 32.
      float w = std::sin((x / 46.0f) * 2 * kPi + frame * kPi / 2) * 2.5f * (x / 46.0f);
      int top = static_cast<int>(2 + w + x * 0.05f), bottom = static_cast<int>(28 + w - x * 0.05f);
      for (int y = top; y <= bottom; ++y) {
        // The cosine is the slope of the sine above, so the light colour sits on one flank of each
        // wave and travels with it.
        bool lit = std::cos((x / 46.0f) * 2 * kPi + frame * kPi / 2) > 0.3f;
        img.set(x + 1, y, s.c(lit ? '7' : '6'));
      }
    }
    fillPolygon(img, {{16, 9}, {24, 15}, {16, 21}}, s.c('O'));
  });
  return s.image();
}

Image pole(const ArtLibrary& lib) {
  Sketch s(lib, "ui", 16, 320);
  s.slab(5, 8, 6, 306, "TPSO", 0);
  s.ball(8, 7, 6, 6, "gGyY");
  // The foot starts at y = 308 and is drawn last, covering the pole's lower end at 313.
  s.slab(1, 308, 14, 12, "DHIL", 2);
  return s.image();
}

Image castle(const ArtLibrary& lib) {
  Sketch s(lib, "castle", 160, 160);
  // Walls run from `top` down to the picture's bottom edge. Battlements start eight pixels higher
  // and are ten tall, so they overlap the wall by two rows and leave no gap.
  auto tower = [&](int x, int w, int top) {
    s.slab(x, top, w, 160 - top, "efgh", 0);
    for (int i = 0; i < w; i += 12) s.slab(x + i, top - 8, 8, 10, "efgh", 0);
  };
  tower(8, 40, 48);
  tower(112, 40, 48);
  // The middle block follows the side towers because it overlaps each by eight pixels and has to
  // stand in front.
  tower(40, 80, 72);
  s.slab(64, 16, 32, 60, "efgh", 0);
  s.poly({{58, 18}, {80, -8}, {102, 18}}, 'j');
  s.clip([&](Image& img) {
    // Every second course is shifted by 8, half the 16-pixel step. The door is painted afterwards
    // so that these lines don't cross it.
    for (int y = 80; y < 160; y += 10)
      for (int x = 42; x < 118; x += 16) img.fillRect(x + (y / 10 % 2) * 8, y, 14, 1, s.c('e'));
    // Door and windows.
    fillEllipse(img, 80, 124, 16, 16, s.c('i'));
    // The width is twice the radius plus the centre column, x = 64 to 96, so the straight part
    // lines up with the arch above. The windows do the same with 13 for radius 6.
    img.fillRect(64, 124, 33, 36, s.c('i'));
    for (int x : {22, 126}) {
      fillEllipse(img, x + 6, 78, 6, 6, s.c('J'));
      img.fillRect(x, 78, 13, 14, s.c('J'));
    }
    fillEllipse(img, 80, 40, 6, 6, s.c('J'));
    img.fillRect(74, 40, 13, 12, s.c('J'));
  });
  return s.image();
}

Image castleDoor(const ArtLibrary& lib, bool open) {
  Sketch s(lib, "castle", 34, 36);
  s.layer([&](Image& img) {
    fillEllipse(img, 17, 17, 16, 16, s.c(open ? 'i' : 'G'));
    img.fillRect(1, 17, 33, 19, s.c(open ? 'i' : 'G'));
    if (!open) {
      for (int x = 6; x < 30; x += 7) img.fillRect(x, 4, 1, 32, s.c('e'));
      fillEllipse(img, 26, 22, 2, 2, s.c('J'));
    }
  });
  return s.image();
}

Image pipeDoor(const ArtLibrary& lib, bool exit) {
  Image img(64, 64);
  Ramp r = ramp(lib, "common", exit ? "b0cd" : "1234");
  if (exit) r = {lib.color("common", 'b'), lib.color("common", 'c'), lib.color("common", 'd'), lib.color("common", 'a')};
  slab(img, 4, 24, 56, 40, r, 0);
  img.fillRect(12, 24, 4, 40, r.shine);
  // The collar comes after the body and overlaps it, four pixels wider on each side. A single
  // outline at the end then goes round the joined shape, with no line between the two.
  slab(img, 0, 1, 64, 26, r, 2);
  img.fillRect(6, 6, 4, 17, r.shine);
  img.fillRect(2, 22, 60, 2, r.dark);
  outline(img, lib.color("common", 'o'));
  // Clearing the bottom row has to follow the outline; done earlier, the cut would count as an
  // edge and be outlined too.
  img.fillRect(0, 63, 64, 1, {});
  return img;
}

// The inside of a pit: a crumbly soil lip under the rim, then the dark
// falling away to black. One unit wide and two deep; the level stretches it.
Image pit(const ArtLibrary& lib) {
  Image img(32, 64);
  const Rgba lip = lib.color("items", 'b'), soil = lib.color("items", 'c'), deep{14, 9, 8, 255};
  for (int y = 0; y < 64; ++y) {
    // Fades over 24 rows: pure soil at y = 3, halfway at 15, fully dark from 27 on. Without the
    // min() the factor would climb to 2.5 at the last row.
    const Rgba row = y < 3 ? lip : mix(soil, deep, std::min(1.f, static_cast<float>(y - 3) / 24.f));
    for (int x = 0; x < 32; ++x) img.set(x, y, row);
  }
  // A ragged lip, so the rim reads as broken ground.
  for (int x = 0; x < 32; x += 5) img.fillRect(x, 3, 2, 2 + (x * 7) % 3, lip);
  // The depths come from arithmetic, not a random source, so every run gives the same lip: 2, 4,
  // 3, then repeating.
  return img;
}

// The palette named by `pal` must define '1' to '4', plus 'o', which Sketch looks up for its
// outline.
Image platform(const ArtLibrary& lib, int width, const char* pal) {
  Sketch s(lib, pal, width, 18);
  s.slab(0, 0, width, 16, "1234", 4);
  s.clip([&](Image& img) {
    // Studs sit 16 apart and stop short of the right end: a width of 64 gives x = 8, 24, 40 and
    // 56.
    for (int x = 8; x < width - 4; x += 16) {
      img.fillRect(x, 6, 3, 3, s.c('1'));
      img.set(x, 6, s.c('4'));
    }
    img.fillRect(2, 13, width - 4, 2, s.c('1'));
  });
  return s.image();
}

Image hub(const ArtLibrary& lib) {
  Sketch s(lib, "metal", 36, 36);
  s.ball(18, 18, 16, 16, "1234");
  s.ball(18, 18, 7, 7, "5666");
  s.clip([&](Image& img) {
    for (int i = 0; i < 6; ++i) {
      float a = i * kPi / 3;
      // A distance of 11.5 is midway between the inner disc's radius 7 and the rim's 16, so the
      // six bolts touch neither.
      fillEllipse(img, 18 + std::cos(a) * 11.5f, 18 + std::sin(a) * 11.5f, 1.8f, 1.8f, s.c('1'));
    }
  });
  return s.image();
}

Image spoke(const ArtLibrary& lib) {
  Image img(4, 32);
  img.fillRect(0, 0, 4, 32, lib.color("metal", '1'));
  img.fillRect(1, 0, 2, 32, lib.color("metal", '3'));
  return img;
}

}  // namespace

// Pivot y is 0 at the bottom and 1 at the top. The flag and the pit therefore hang from their
// top-left corner, while standing objects rest on their base.
void paintLevel(const ArtLibrary& lib, SpriteBook& book) {
  book.add("level/checkpoint_off", checkpoint(lib, false), 0.5f, 0.0f);
  book.add("level/checkpoint_on", checkpoint(lib, true), 0.5f, 0.0f);
  for (int i = 0; i < 4; ++i) book.add("level/flag_" + std::to_string(i), flag(lib, i), 0.0f, 1.0f);
  book.add("level/flag_pole", pole(lib), 0.5f, 0.0f);
  book.add("level/castle", castle(lib), 0.5f, 0.0f);
  book.add("level/pit", pit(lib), 0.0f, 1.0f);
  book.add("level/castle_door", castleDoor(lib, false), 0.5f, 0.0f);
  book.add("level/castle_door_open", castleDoor(lib, true), 0.5f, 0.0f);
  book.add("level/pipe_enter", pipeDoor(lib, false), 0.5f, 0.0f);
  book.add("level/pipe_exit", pipeDoor(lib, true), 0.5f, 0.0f);
  book.add("level/platform", platform(lib, 96, "metal"));
  book.add("level/platform_small", platform(lib, 64, "metal"));
  book.add("level/platform_seat", platform(lib, 64, "bird"));
  book.add("level/platform_column", platform(lib, 64, "turtle"));
  book.add("level/wheel_hub", hub(lib));
  book.add("level/wheel_spoke", spoke(lib), 0.5f, 0.0f);
}

}  // namespace art
