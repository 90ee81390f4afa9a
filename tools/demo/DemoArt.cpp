#include "tools/demo/DemoArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace demo {

namespace {

constexpr int kSize = 128;

struct Canvas {
  std::vector<std::uint32_t> px = std::vector<std::uint32_t>(kSize * kSize, 0);
  void set(int x, int y, std::uint32_t c) {
    // Pixels outside the atlas are dropped, so a shape may overrun its edges. The colour replaces
    // the old one without blending, so the last shape painted sets the alpha too.
    if (x >= 0 && y >= 0 && x < kSize && y < kSize) px[static_cast<std::size_t>(y * kSize + x)] = c;
  }
  void rect(int x0, int y0, int w, int h, std::uint32_t c) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) set(x, y, c);
  }
  void ellipse(float cx, float cy, float rx, float ry, std::uint32_t c) {
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
      for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
        // Measures from the pixel's centre, hence the half. The full coin, centre 104 and radius
        // 7, takes column 97 (6.5 away) but not 111 (7.5 away), so it is 14 pixels wide.
        const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        if (dx * dx + dy * dy <= 1) set(x, y, c);
      }
  }
};

// Layout of the painted atlas (pixels, y down).
void paint(Canvas& c) {
  // Ground tile at (0, 0): grass over earth.
  c.rect(0, 0, 32, 32, 0x8b5a2bff);
  c.rect(0, 0, 32, 8, 0x3fae3fff);
  for (int i = 0; i < 6; ++i) c.rect(3 + i * 5, 14 + (i % 3) * 5, 2, 2, 0x6e4420ff);
  // Block frames at (32, 0) and (64, 0): two shades of one block.
  for (int f = 0; f < 2; ++f) {
    const int x0 = 32 + f * 32;
    c.rect(x0, 0, 32, 32, f ? 0xe0a030ff : 0xd08020ff);
    c.rect(x0 + 2, 2, 28, 28, f ? 0xf8c050ff : 0xf0b040ff);
    c.ellipse(x0 + 16, 16, 5, 7, 0x8a4a10ff);
  }
  // Coin frames at (96, 0) and (96, 16): a full and a turned coin.
  c.ellipse(104, 8, 7, 7, 0xf8d030ff);
  c.ellipse(104, 8, 4, 5, 0xfff090ff);
  c.ellipse(104, 24, 3, 7, 0xf8d030ff);
  // Player frames at (0, 32) and (32, 32): a round hero with feet.
  for (int f = 0; f < 2; ++f) {
    const float x0 = f * 32.f;
    c.ellipse(x0 + 16, 48, 11, 12, 0xe04040ff);
    c.ellipse(x0 + 20, 44, 3, 4, 0xffffffff);
    c.ellipse(x0 + 21, 44, 1.5f, 2, 0x202020ff);
    // Frame 0 has the feet side by side at 9 and 16, frame 1 has them apart at 6 and 19; switching
    // between the two makes the stride.
    c.rect(static_cast<int>(x0) + (f ? 6 : 9), 59, 7, 4, 0x503020ff);
    c.rect(static_cast<int>(x0) + (f ? 19 : 16), 59, 7, 4, 0x503020ff);
  }
  // Fragment at (64, 32).
  c.rect(64, 32, 8, 8, 0xd08020ff);
  // Panel at (96, 32): a nine-slice frame, border 6.
  c.rect(96, 32, 32, 32, 0xffffffff);
  c.rect(98, 34, 28, 28, 0x203060e0);
  // Round button at (0, 64), 64x64.
  c.ellipse(32, 96, 31, 31, 0x404040ff);
  c.ellipse(32, 96, 28, 28, 0xf0f0f0ff);
  // Direction pad at (64, 64), 64x64: a cross with arrows.
  c.rect(64, 84, 64, 24, 0x404040ff);
  c.rect(84, 64, 24, 64, 0x404040ff);
  c.rect(66, 86, 60, 20, 0xd0d0d0ff);
  // Each arrow is built from eight columns centred on row 96, growing from 1 pixel at the tip to
  // 15 at the base. The left tip is at column 70, the right one at 121.
  for (int i = 0; i < 8; ++i) {
    c.rect(70 + i, 96 - i, 1, 2 * i + 1, 0x606060ff);
    c.rect(121 - i, 96 - i, 1, 2 * i + 1, 0x606060ff);
  }
}

eng::Sprite region(const char* name, std::shared_ptr<eng::Texture> page, float x, float y, float w, float h,
                   eng::Vec2 pivot = {0.5f, 0.5f}) {
  eng::Sprite s;
  s.name = name;
  s.page = std::move(page);
  s.rect = {x, y, w, h};
  s.pivot = pivot;
  return s;
}

const eng::Sprite* pick(eng::SpriteLibrary& lib, const char* name, eng::Sprite fallback) {
  if (lib.has(name)) return lib.get(name);
  fallback.name = name;
  return lib.add(std::move(fallback));
}

std::vector<const eng::Sprite*> pickSet(eng::SpriteLibrary& lib, const char* name,
                                        std::vector<eng::Sprite> fallback) {
  auto frames = lib.set(name);
  // One loaded frame is enough to leave out the whole painted set, so the two sources never mix
  // within an animation. Otherwise the painted frames are numbered from 0, as in item/coin_0 and
  // item/coin_1.
  if (!frames.empty()) return frames;
  for (std::size_t i = 0; i < fallback.size(); ++i) {
    fallback[i].name = std::string(name) + "_" + std::to_string(i);
    frames.push_back(lib.add(std::move(fallback[i])));
  }
  return frames;
}

}  // namespace

void loadArt(DemoArt& art, const std::string& indexPath) {
  if (!indexPath.empty()) art.library.load(indexPath);
  Canvas c;
  paint(c);
  auto page = eng::Texture::fromPixels(kSize, kSize, c.px);
  auto& lib = art.library;

  art.background = lib.has("world1_back1") ? lib.get("world1_back1") : nullptr;
  art.ground = pick(lib, "level/ground", region("", page, 0, 0, 32, 32));
  art.walk = pickSet(lib, "player/normal/walk",
                     {region("", page, 0, 32, 32, 32, {0.5f, 0}), region("", page, 32, 32, 32, 32, {0.5f, 0})});
  art.coin = pickSet(lib, "item/coin", {region("", page, 96, 0, 16, 16), region("", page, 96, 16, 16, 16)});
  art.block = pickSet(lib, "block/bonus_idle", {region("", page, 32, 0, 32, 32), region("", page, 64, 0, 32, 32)});
  art.fragment = pick(lib, "block/break_fragment_0", region("", page, 64, 32, 8, 8));
  eng::Sprite panel = region("", page, 96, 32, 32, 32);
  panel.border = {6, 6, 6, 6};
  art.panel = pick(lib, "ui/panel", panel);
  // Must be asked before the pick below, which adds a painted sprite under this same name when it
  // is missing. Button A's answer decides the letters for both buttons.
  art.paintedButtons = !lib.has("ui/button_a_released");
  art.buttonA = pick(lib, "ui/button_a_released", region("", page, 0, 64, 64, 64));
  art.buttonB = pick(lib, "ui/button_b_released", region("", page, 0, 64, 64, 64));
  art.dpad = pick(lib, "ui/dpad_rest", region("", page, 64, 64, 64, 64));
  art.coinIcon = pick(lib, "ui/hud_coin", region("", page, 96, 0, 16, 16));
}

}  // namespace demo
