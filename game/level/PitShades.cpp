#include "game/level/PitShades.h"

#include <algorithm>
#include <cmath>

#include "engine/tmx/Map.h"

namespace PitShades {

std::vector<Pit> Find(const std::vector<eng::tmx::LevelObject>& solids, int width, int height, float roomsFrom) {
  std::vector<Pit> pits;
  if (width <= 0 || height <= 0) return pits;
  std::vector<char> solid(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const auto at = [&](int x, int y) -> char& { return solid[static_cast<std::size_t>(y) * width + x]; };
  for (const auto& o : solids) {
    // Cells whose middle lies inside the box.
    const int x0 = std::max(0, static_cast<int>(std::ceil(o.rect.x - 0.5f)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(o.rect.x + o.rect.w - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(o.rect.y - 0.5f)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(o.rect.y + o.rect.h - 0.5f)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) at(x, y) = 1;
  }
  // The surface of each column standing on the bottom row; -1 for none.
  std::vector<int> surface(static_cast<std::size_t>(width), -1);
  for (int x = 0; x < width; ++x) {
    int y = height - 1;
    if (!at(x, y)) continue;
    while (y > 0 && at(x, y - 1)) --y;
    surface[static_cast<std::size_t>(x)] = y;
  }
  // The bonus rooms' first column ends the level's ground like the map's edge.
  const int end = roomsFrom < 0 ? width : std::clamp(static_cast<int>(std::floor(roomsFrom)), 0, width);
  for (int x = 0; x < end;) {
    if (surface[static_cast<std::size_t>(x)] >= 0) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < end && surface[static_cast<std::size_t>(x)] < 0) ++x;
    if (start == 0 || x == end) continue;  // open to the map's edge: not a pit between two rims
    const int rim = std::max(surface[static_cast<std::size_t>(start - 1)], surface[static_cast<std::size_t>(x)]);
    pits.push_back({static_cast<float>(start), static_cast<float>(rim), static_cast<float>(x - start),
                    static_cast<float>(height - rim)});
  }
  return pits;
}

}  // namespace PitShades
