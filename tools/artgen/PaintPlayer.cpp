// Wobble, the player: a round painted body with text-drawn face pieces, in
// every pose the game shows, then the same frames in the power colours.
#include <vector>

#include "tools/artgen/PaintKit.h"
#include "tools/artgen/Painters.h"

namespace art {

namespace {

// Every pose shares this cell. The lowest feet end near row 51 (die_0: 48 + 3.2), which leaves
// little room below.
constexpr int kW = 32, kH = 52;

struct Xy {
  float x, y;
};

// Positions are pixels in the cell with y growing downwards. The defaults are the idle pose, and
// the other poses are changed copies of it, so a new default here moves them too.
struct Pose {
  float bodyY = 29.5f, rx = 13.0f, ry = 14.5f;
  Xy farFoot{10.5f, 47.5f}, nearFoot{21.5f, 47.5f};
  float footRy = 3.2f;
  Xy leftArm{4.0f, 35.0f}, rightArm{28.0f, 35.0f};
  const char* eyes = "player/eye_open";
  const char* mouth = "player/mouth_smile";
  // With front false the belly and face sit right of centre, so Wobble looks right; front centres
  // them.
  bool brow = false, blush = true, front = false;
};

// Paint order is depth order: sprout, feet, body with belly and face, then arms. Moving a block
// changes what covers what.
Image paintPose(const ArtLibrary& lib, const Pose& p) {
  const std::string pal = "player";
  const Rgba ink = lib.color(pal, 'o');
  const Ramp body = ramp(lib, pal, "1234"), belly = ramp(lib, pal, "5677");
  // The far shoe's ramp is the near one's moved a step: 8890 against 890a repeats the first tone
  // and drops the last.
  const Ramp shoe = ramp(lib, pal, "890a"), farShoe = ramp(lib, pal, "8890");
  Layers L(kW, kH, ink);
  // Sprout and face hang off the body's numbers and follow it; feet and arms are absolute and must
  // be moved by hand in each pose.
  const float top = p.bodyY - p.ry;

  // Sprout behind the body, its stem hidden in the head.
  {
    Image s = L.blank();
    s.blit(part(lib, "player/sprout", pal), 10, static_cast<int>(top) - 7);
    L.add(s, false);
  }
  // Feet: the far one darker, both outlined so they read against the body.
  for (auto [f, r] : {std::pair{p.farFoot, farShoe}, std::pair{p.nearFoot, shoe}}) {
    Image foot = L.blank();
    ball(foot, f.x, f.y, 5.0f, p.footRy, r);
    L.add(foot);
  }
  // Body and belly.
  Image b = L.blank();
  ball(b, 16.0f, p.bodyY, p.rx, p.ry, body);
  L.add(b);
  Image bellyImg = L.blank();
  float bellyX = p.front ? 16.0f : 17.5f;
  ball(bellyImg, bellyX, p.bodyY + p.ry * 0.5f, p.rx * 0.6f, p.ry * 0.42f, belly);
  L.clipTo(bellyImg);
  // Face.
  Image face = L.blank();
  // A quarter of the way down the body: idle gives 29.5 - 7.25 = 22.25, cut to 22, and the squat
  // gives 28.
  int ey = static_cast<int>(p.bodyY - p.ry * 0.5f);
  int ex = p.front ? 9 : 14;
  auto eye = [&](int x) { face.blendImage(part(lib, p.eyes, pal), x, ey); };
  eye(ex);
  eye(ex + (p.front ? 9 : 6));
  if (p.brow) {
    face.blendImage(part(lib, "player/brow_angry", pal), ex, ey - 2);
    // The 6 is the side view's eye spacing, so brow belongs with front false; shot_0 is the pose
    // that sets it.
    face.blendImage(part(lib, "player/brow_angry", pal).flippedX(), ex + 6, ey - 2);
  }
  int my = ey + 9;
  int mx = p.front ? 14 : 19;
  Image mouth = part(lib, p.mouth, pal);
  // mx is the left edge of a mouth 5 wide. A wider one moves left by half the extra: 9 wide moves
  // 2, so its middle stays put.
  face.blendImage(mouth, mx - (mouth.width() - 5) / 2, my);
  if (p.blush) {
    Image blush = part(lib, "player/blush", pal);
    face.blendImage(blush, p.front ? 7 : 13, my - 1);
    face.blendImage(blush, p.front ? 22 : 25, my - 1);
  }
  L.clipTo(face);
  // Arms in front.
  for (Xy a : {p.leftArm, p.rightArm}) {
    Image arm = L.blank();
    ball(arm, a.x, a.y, 3.3f, 3.0f, body);
    L.add(arm);
  }
  return L.canvas();
}

struct Frame {
  const char* name;
  Pose pose;
};

std::vector<Frame> frames() {
  std::vector<Frame> f;
  Pose idle;
  f.push_back({"idle_0", idle});
  Pose blink = idle;
  blink.eyes = "player/eye_shut";
  f.push_back({"idle_1", blink});

  // Walk: the feet trade places; on the passing frames Wobble bobs up.
  Pose w0 = idle;
  w0.farFoot = {9, 47.5f};
  w0.nearFoot = {23, 47.5f};
  w0.leftArm = {4, 33};
  w0.rightArm = {28, 36.5f};
  Pose w1 = idle;
  // Only the body is raised here; the sprout and face rise with it.
  w1.bodyY -= 1;
  w1.farFoot = {14, 45.8f};
  w1.nearFoot = {19, 47.5f};
  w1.leftArm = {4.5f, 34.5f};
  w1.rightArm = {27.5f, 34.5f};
  // Starting from w0 keeps the stride equal; the feet swap x, and the arms swap their heights.
  Pose w2 = w0;
  w2.farFoot = {23, 47.5f};
  w2.nearFoot = {9, 47.5f};
  w2.leftArm = {4, 36.5f};
  w2.rightArm = {28, 33};
  Pose w3 = w1;
  w3.farFoot = {18.5f, 47.5f};
  w3.nearFoot = {13.5f, 45.8f};
  // walk_4 repeats the pose of walk_0.
  for (auto [n, p] : {std::pair{"walk_0", w0}, {"walk_1", w1}, {"walk_2", w2}, {"walk_3", w3}, {"walk_4", w0}})
    f.push_back({n, p});

  Pose jump = idle;
  jump.bodyY = 27.5f;
  jump.ry = 15.0f;
  jump.rx = 12.5f;
  jump.farFoot = {11.5f, 45.5f};
  jump.nearFoot = {21.5f, 44.8f};
  jump.leftArm = {3.8f, 24};
  jump.rightArm = {28.2f, 23};
  jump.eyes = "player/eye_wide";
  jump.mouth = "player/mouth_open";
  f.push_back({"jump_0", jump});

  Pose squat = idle;
  // Lower, wider and flatter: the top drops from 15 to 23, while the bottom moves only from 44 to
  // 46.
  squat.bodyY = 34.5f;
  squat.rx = 14.5f;
  squat.ry = 11.5f;
  squat.footRy = 2.7f;
  squat.farFoot = {9.5f, 48.2f};
  squat.nearFoot = {22.5f, 48.2f};
  squat.leftArm = {2.8f, 40};
  squat.rightArm = {29.2f, 40};
  squat.eyes = "player/eye_happy";
  f.push_back({"squat_0", squat});

  Pose shot = idle;
  shot.rightArm = {30, 31};
  shot.leftArm = {3.5f, 37};
  shot.brow = true;
  shot.mouth = "player/mouth_grin";
  shot.blush = false;
  f.push_back({"shot_0", shot});

  Pose die = idle;
  die.front = true;
  die.eyes = "player/eye_cross";
  die.mouth = "player/mouth_open";
  die.leftArm = {3.5f, 22};
  die.rightArm = {28.5f, 22};
  die.farFoot = {8, 48};
  die.nearFoot = {24, 48};
  die.blush = false;
  f.push_back({"die_0", die});

  // Swim strokes: arms sweep from up to down, the feet kick in turn.
  Pose s = idle;
  s.bodyY = 28.5f;
  s.mouth = "player/mouth_flat";
  Xy arms[4][2] = {{{4, 25}, {28, 25}}, {{2, 31}, {30, 31}}, {{4, 39}, {28, 39}}, {{2.5f, 34}, {29.5f, 34}}};
  Xy feet[4][2] = {{{10, 46}, {22, 48}}, {{10, 47.5f}, {22, 46.5f}}, {{10, 48}, {22, 46}}, {{10, 46.5f}, {22, 47.5f}}};
  const char* names[4] = {"swim_0", "swim_1", "swim_2", "swim_3"};
  // Row i of arms, feet and names makes one frame, so the three tables must keep equal length and
  // order.
  for (int i = 0; i < 4; ++i) {
    Pose q = s;
    q.leftArm = arms[i][0];
    q.rightArm = arms[i][1];
    q.farFoot = feet[i][0];
    q.nearFoot = feet[i][1];
    f.push_back({names[i], q});
  }
  return f;
}

}  // namespace

void paintPlayer(const ArtLibrary& lib, SpriteBook& book) {
  for (const Frame& fr : frames()) {
    Image normal = paintPose(lib, fr.pose);
    // The power frame is recoloured from the finished normal one, so both sets share the same
    // shapes.
    Image power = swapPalette(normal, lib.palette("player"), lib.palette("player_power"));
    book.add(std::string("player/normal/") + fr.name, normal, 0.5f, 0.0f);
    book.add(std::string("player/power/") + fr.name, power, 0.5f, 0.0f);
  }
}

}  // namespace art
