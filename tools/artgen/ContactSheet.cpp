/*
 * Draws labelled preview sheets of the sprites in a book. The three public functions choose groups
 * and a style and pass them to render, which first has layout place every cell and heading, then
 * creates a sheet of the resulting height and paints it.
 */
#include "tools/artgen/ContactSheet.h"

#include <algorithm>
#include <vector>

#include "tools/artgen/PixelFont.h"

namespace art {

namespace {

constexpr Rgba kPaper{40, 42, 54, 255};
constexpr Rgba kInk{236, 236, 240, 255};
constexpr Rgba kHeading{255, 214, 92, 255};

// The part before the first '/'; a name without one is its own group.
std::string groupOf(const std::string& name) { return name.substr(0, name.find('/')); }

struct Style {
  int width = 2400;
  int scale = 2;  // atlas sprites and tiles; backgrounds and icons stay 1x
  std::string prefix;
};

int scaleOf(const Sprite& s, const Style& st) {
  return s.target == Target::Background || s.target == Target::Icon ? 1 : st.scale;
}

void checker(Image& img, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Squares of 8 pixels behind the sprite, so transparent areas show: i=8, j=0 gives 1 and is
      // dark, i=8, j=8 gives 2 and is light.
      bool dark = ((i / 8) + (j / 8)) % 2 != 0;
      img.set(x + i, y + j, dark ? Rgba{150, 154, 166, 255} : Rgba{190, 194, 204, 255});
    }
}

struct Cell {
  std::string label;
  // Points into the book, which must outlive the cells.
  const Sprite* sprite;
  int x, y, w, h;
};

// Lays out the sprites of one or more groups; returns the height used.
int layout(const SpriteBook& book, const std::vector<std::string>& groups, const Style& st,
           std::vector<Cell>& cells, std::vector<std::pair<std::string, int>>& headings) {
  int y = 4;
  for (const std::string& g : groups) {
    headings.push_back({g, y});
    y += 16;
    int x = 4, rowH = 0;
    for (const auto& [name, s] : book.all()) {
      if (groupOf(name) != g || name.rfind(st.prefix, 0) != 0) continue;
      // The minimum covers a name without '/': for "hero" it cuts at 4 instead of 5, giving an
      // empty label where substr would throw.
      std::string label = name.substr(std::min(name.size(), g.size() + 1));
      int sc = scaleOf(s, st);
      int w = std::max(s.image.width() * sc, textWidth(label)) + 6;
      int h = s.image.height() * sc + 12;
      // Without the test on x, a sprite wider than the sheet would start a new row even when it
      // already stands first in one.
      if (x + w > st.width - 4 && x > 4) {
        x = 4;
        y += rowH;
        rowH = 0;
      }
      cells.push_back({label, &s, x, y, w, h});
      x += w;
      rowH = std::max(rowH, h);
    }
    y += rowH + 8;
  }
  return y;
}

Image render(const SpriteBook& book, const std::vector<std::string>& groups, const Style& st = {}) {
  std::vector<Cell> cells;
  std::vector<std::pair<std::string, int>> headings;
  int height = layout(book, groups, st, cells, headings);
  Image sheet(st.width, height, kPaper);
  for (const auto& [g, y] : headings) drawText(sheet, 4, y, g, kHeading, 2);
  for (const Cell& c : cells) {
    int sc = scaleOf(*c.sprite, st);
    const Image& img = c.sprite->image;
    Image big = img.resized(img.width() * sc, img.height() * sc);
    checker(sheet, c.x, c.y, big.width(), big.height());
    sheet.blendImage(big, c.x, c.y);
    drawText(sheet, c.x, c.y + big.height() + 3, c.label, kInk);
  }
  return sheet;
}

std::vector<std::string> allGroups(const SpriteBook& book) {
  std::vector<std::string> groups;
  // Compares only with the last group added, which relies on the book listing a group's sprites
  // side by side.
  for (const auto& [name, s] : book.all())
    if (groups.empty() || groups.back() != groupOf(name)) groups.push_back(groupOf(name));
  return groups;
}

}  // namespace

Image contactSheet(const SpriteBook& book) { return render(book, allGroups(book)); }

// The prefix must hold the full group name: "boss/boss3" selects group "boss" and layout then
// filters by the whole prefix. If nothing matches, the sheet is 4 + 16 + 8 = 28 pixels high with
// just the heading.
Image closeUp(const SpriteBook& book, const std::string& prefix, int scale, int width) {
  Style st;
  st.width = width;
  st.scale = scale;
  st.prefix = prefix;
  return render(book, {groupOf(prefix)}, st);
}

std::map<std::string, Image> groupSheets(const SpriteBook& book) {
  std::map<std::string, Image> out;
  for (const std::string& g : allGroups(book)) out[g] = render(book, {g});
  return out;
}

}  // namespace art
