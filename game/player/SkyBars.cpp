/*
 * Picks the camera's background colour from the pictures the background shows. After each frame's
 * updates, lateUpdate looks the current pair up in a cache and has TopColour work it out only for
 * a new pair. TopColour lays the near picture's top band over the far one's and counts the opaque
 * colours that show.
 */
#include "game/player/SkyBars.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/player/GameBackground.h"

namespace {

constexpr int kBand = 16;  // rows of the top band looked at: wider than a seam or mortar line

// The picture's top band, row by row, left to right, as 0xRRGGBBAA; empty
// when its pixels cannot be had.
std::vector<std::uint32_t> topBand(const eng::Sprite* picture, int& width) {
  std::vector<std::uint32_t> band;
  width = 0;
  if (!picture || !picture->page) return band;
  const int x0 = static_cast<int>(picture->rect.x), y0 = static_cast<int>(picture->rect.y);
  const int w = static_cast<int>(picture->rect.w), rows = std::min(kBand, static_cast<int>(picture->rect.h));
  picture->page->readPixels([&](const std::uint8_t* rgba, int pitch, int pageW, int pageH) {
    // A rectangle reaching outside the page is not read: the band stays empty and `width` 0, which
    // TopColour treats as a picture that covers nothing.
    if (x0 < 0 || y0 < 0 || y0 + rows > pageH || x0 + w > pageW) return;
    for (int y = 0; y < rows; ++y) {
      // Rows are `pitch` bytes apart, which need not equal the page width times 4.
      const std::uint8_t* p = rgba + static_cast<std::ptrdiff_t>(y0 + y) * pitch + x0 * 4;
      for (int x = 0; x < w; ++x, p += 4)
        band.push_back(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3]);
    }
    width = w;
  });
  return band;
}

bool opaque(std::uint32_t rgba) { return (rgba & 0xff) == 0xff; }

}  // namespace

std::optional<eng::Color> SkyBars::TopColour(const eng::Sprite* nearPicture, const eng::Sprite* farPicture) {
  int frontW = 0, backW = 0;
  const std::vector<std::uint32_t> front = topBand(nearPicture, frontW), back = topBand(farPicture, backW);
  std::map<std::uint32_t, int> seen;
  const int rows = kBand, w = std::max(frontW, backW);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < w; ++x) {
      // Each band is indexed by its own width, as the pictures may differ in size; the x and size
      // checks make a narrower or shorter one count as not covering.
      const std::size_t f = static_cast<std::size_t>(y * frontW + x), b = static_cast<std::size_t>(y * backW + x);
      if (x < frontW && f < front.size() && opaque(front[f])) ++seen[front[f]];
      else if (x < backW && b < back.size() && opaque(back[b])) ++seen[back[b]];
    }
  if (seen.empty()) return std::nullopt;
  // On a tie the lowest packed value wins, since the map is ordered and max_element keeps the
  // first maximum.
  const std::uint32_t c =
      std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
          ->first;
  // Alpha is dropped, as only opaque pixels were counted: 0x3366CCFF gives 0x33, 0x66, 0xCC.
  return eng::Color::rgba8(static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16 & 0xff),
                           static_cast<std::uint8_t>(c >> 8 & 0xff));
}

void SkyBars::lateUpdate() {
  auto* cam = gameObject().getComponent<eng::Camera>();
  const auto* back = gameObject().getComponent<GameBackground>();
  if (!cam || !back) return;
  // back1 is the picture the near layer shows, back2 the far one's.
  const Pair shown{back->back1, back->back2};
  auto it = read_.find(shown);
  // A pair without a colour is cached too, so it is not read again every frame; the camera then
  // keeps the colour it had.
  if (it == read_.end()) it = read_.emplace(shown, TopColour(shown.first, shown.second)).first;
  if (it->second) cam->backgroundColor = *it->second;
}
