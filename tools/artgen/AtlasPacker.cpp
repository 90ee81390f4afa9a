#include "tools/artgen/AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

namespace art {

namespace {

int nextPow2(int v) {
  int p = 64;
  while (p < v) p *= 2;
  return p;
}

// Writes the sprite and a ring of its edge pixels around it.
void putExtruded(Image& page, const Image& src, int x, int y) {
  for (int j = -kExtrude; j < src.height() + kExtrude; ++j)
    for (int i = -kExtrude; i < src.width() + kExtrude; ++i)
      page.set(x + i, y + j, src.at(std::clamp(i, 0, src.width() - 1), std::clamp(j, 0, src.height() - 1)));
}

}  // namespace

PackedAtlas packAtlas(const SpriteBook& book) {
  std::vector<std::pair<std::string, const Image*>> items;
  for (const auto& [name, s] : book.all())
    if (s.target == Target::Atlas) items.push_back({name, &s.image});
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    if (a.second->height() != b.second->height()) return a.second->height() > b.second->height();
    return a.second->width() > b.second->width();
  });

  const int pad = kExtrude + kGap;
  PackedAtlas out;
  std::vector<int> usedHeight;
  int page = -1, cx = 0, cy = 0, shelf = 0;
  auto newPage = [&] {
    ++page;
    usedHeight.push_back(0);
    cx = cy = shelf = 0;
  };
  newPage();
  for (const auto& [name, img] : items) {
    int cw = img->width() + 2 * pad, ch = img->height() + 2 * pad;
    if (cw > kMaxPageSize || ch > kMaxPageSize) throw std::runtime_error("sprite too big for an atlas page: " + name);
    if (cx + cw > kMaxPageSize) {
      cx = 0;
      cy += shelf;
      shelf = 0;
    }
    if (cy + ch > kMaxPageSize) newPage();
    out.placements.push_back({name, page, cx + pad, cy + pad, img->width(), img->height()});
    cx += cw;
    shelf = std::max(shelf, ch);
    usedHeight[page] = std::max(usedHeight[page], cy + ch);
  }
  for (int p = 0; p <= page; ++p) out.pages.emplace_back(kMaxPageSize, nextPow2(usedHeight[p]));
  for (const Placement& pl : out.placements) putExtruded(out.pages[pl.page], book.get(pl.name).image, pl.x, pl.y);
  std::sort(out.placements.begin(), out.placements.end(),
            [](const Placement& a, const Placement& b) { return a.name < b.name; });
  return out;
}

}  // namespace art
