#include "tools/artgen/AtlasPacker.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace art {

namespace {

// Widths tried for a page, from narrow to the largest, this far apart.
constexpr int kNarrowestPage = 128;
constexpr int kWidthStep = 16;

struct Cell {
  std::size_t item;  // index into the sorted sprites
  int w, h;          // with the padding on every side
  int x = 0, y = 0;
};

// One run of the skyline: from x, this wide, everything below y is taken.
struct Run {
  int x, w, y;
};

// Places the cells, in order, on a page `width` wide and at most
// kMaxPageSize high. Returns how many fit (those are placed) and the
// page's extent.
struct Layout {
  std::size_t placed = 0;
  int width = 0, height = 0;
};

Layout skyline(std::vector<Cell>& cells, std::size_t first, int width) {
  std::vector<Run> sky{{0, width, 0}};
  Layout out;
  for (std::size_t c = first; c < cells.size(); ++c) {
    Cell& cell = cells[c];
    int bestY = -1, bestX = 0;
    for (std::size_t i = 0; i < sky.size(); ++i) {
      const int x = sky[i].x;
      if (x + cell.w > width) break;
      int y = 0;
      for (std::size_t j = i; j < sky.size() && sky[j].x < x + cell.w; ++j) y = std::max(y, sky[j].y);
      if (bestY < 0 || y < bestY) {
        bestY = y;
        bestX = x;
      }
    }
    if (bestY < 0 || bestY + cell.h > kMaxPageSize) break;
    cell.x = bestX;
    cell.y = bestY;
    // The runs under the cell give way to one at its top.
    std::vector<Run> next;
    for (const Run& r : sky) {
      const int end = r.x + r.w;
      if (end <= bestX || r.x >= bestX + cell.w) {
        next.push_back(r);
        continue;
      }
      if (r.x < bestX) next.push_back({r.x, bestX - r.x, r.y});
      if (end > bestX + cell.w) next.push_back({bestX + cell.w, end - bestX - cell.w, r.y});
    }
    next.push_back({bestX, cell.w, bestY + cell.h});
    std::sort(next.begin(), next.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
    sky = std::move(next);
    ++out.placed;
    out.width = std::max(out.width, bestX + cell.w);
    out.height = std::max(out.height, bestY + cell.h);
  }
  return out;
}

// Writes the sprite and a ring of its edge pixels around it.
void putExtruded(Image& page, const Image& src, int x, int y) {
  for (int j = -kExtrude; j < src.height() + kExtrude; ++j)
    for (int i = -kExtrude; i < src.width() + kExtrude; ++i)
      page.set(x + i, y + j, src.at(std::clamp(i, 0, src.width() - 1), std::clamp(j, 0, src.height() - 1)));
}

// Packs one group's sprites onto pages of their own, appended to `out`.
void packGroup(std::vector<std::pair<std::string, const Image*>>& items, PackedAtlas& out) {
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    if (a.second->height() != b.second->height()) return a.second->height() > b.second->height();
    return a.second->width() > b.second->width();
  });

  const int pad = kExtrude + kGap;
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Image& img = *items[i].second;
    Cell c{i, img.width() + 2 * pad, img.height() + 2 * pad};
    if (c.w > kMaxPageSize || c.h > kMaxPageSize) throw std::runtime_error("sprite too big for an atlas page: " + items[i].first);
    cells.push_back(c);
  }

  for (std::size_t first = 0; first < cells.size();) {
    // The width that gives this page the smallest area: all that is left if
    // it fits one page, otherwise as much as a full-width page takes.
    const std::size_t most = skyline(cells, first, kMaxPageSize).placed;
    int bestWidth = kMaxPageSize;
    long bestArea = -1;
    for (int width = kNarrowestPage; width <= kMaxPageSize; width += kWidthStep) {
      const Layout l = skyline(cells, first, width);
      if (l.placed < most) continue;
      const long area = long(l.width) * l.height;
      if (bestArea < 0 || area < bestArea) {
        bestArea = area;
        bestWidth = width;
      }
    }
    const Layout l = skyline(cells, first, bestWidth);  // places them for good
    const int page = static_cast<int>(out.pages.size());
    out.pages.emplace_back(l.width, l.height);
    for (std::size_t c = first; c < first + l.placed; ++c) {
      const Cell& cell = cells[c];
      const auto& [name, img] = items[cell.item];
      out.placements.push_back({name, page, cell.x + pad, cell.y + pad, img->width(), img->height()});
      putExtruded(out.pages.back(), *img, cell.x + pad, cell.y + pad);
    }
    first += l.placed;
  }
}

}  // namespace

std::string pageGroup(const std::string& name) {
  if (name.rfind("boss/", 0) != 0) return {};
  const auto end = name.find('/', 5);
  return name.substr(0, end);
}

PackedAtlas packAtlas(const SpriteBook& book) {
  // The sprites of each page group, tallest first; groups in name order,
  // the shared one ("") first.
  std::map<std::string, std::vector<std::pair<std::string, const Image*>>> groups;
  for (const auto& [name, s] : book.all())
    if (s.target == Target::Atlas) groups[pageGroup(name)].push_back({name, &s.image});

  PackedAtlas out;
  for (auto& [group, items] : groups) packGroup(items, out);
  std::sort(out.placements.begin(), out.placements.end(),
            [](const Placement& a, const Placement& b) { return a.name < b.name; });
  return out;
}

}  // namespace art
