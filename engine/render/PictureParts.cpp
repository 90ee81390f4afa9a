#include "engine/render/PictureParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

struct Run {
  int x0, x1;  ///< cells
  PicturePart::Kind kind;
  std::uint32_t rgba;
  bool operator==(const Run&) const = default;
};

// One cell: left out (false), or its kind and, when flat, its colour.
bool classify(const std::uint8_t* rgba, int pitch, int x0, int y0, int x1, int y1, PicturePart::Kind& kind,
              std::uint32_t& colour) {
  bool anyVisible = false, allOpaque = true, oneColour = true;
  const std::uint8_t* first = rgba + y0 * pitch + x0 * 4;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* p = rgba + y * pitch + x0 * 4;
    for (int x = x0; x < x1; ++x, p += 4) {
      anyVisible |= p[3] != 0;
      allOpaque &= p[3] == 255;
      oneColour &= p[0] == first[0] && p[1] == first[1] && p[2] == first[2] && p[3] == first[3];
    }
  }
  if (!anyVisible) return false;
  if (allOpaque && oneColour) {
    kind = PicturePart::Kind::Flat;
    colour = static_cast<std::uint32_t>(first[0]) << 24 | static_cast<std::uint32_t>(first[1]) << 16 |
             static_cast<std::uint32_t>(first[2]) << 8 | 0xffu;
  } else {
    kind = allOpaque ? PicturePart::Kind::Opaque : PicturePart::Kind::SeeThrough;
    colour = 0;
  }
  return true;
}

std::uint64_t rowHash(const std::uint8_t* row, int bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < bytes; ++i) h = (h ^ row[i]) * 1099511628211ull;
  return h;
}

// Whether rows a and b hold the same pixels in columns [x0, x1).
bool sameRow(const std::uint8_t* rgba, int pitch, int a, int b, int x0, int x1) {
  return std::memcmp(rgba + a * pitch + x0 * 4, rgba + b * pitch + x0 * 4, static_cast<std::size_t>(x1 - x0) * 4) ==
         0;
}

// A see-through part shrinks to the pixels in it that show: its clear
// margins, blended, would leave what is below as it is, and a blended
// textured pixel is the dearest kind a software rasteriser fills.
void trimSeeThrough(PictureParts& out, const std::uint8_t* rgba, int pitch) {
  for (PicturePart& part : out.parts) {
    if (part.kind != PicturePart::Kind::SeeThrough) continue;
    const int x0 = static_cast<int>(part.rect.x), x1 = static_cast<int>(part.rect.x + part.rect.w);
    const int y0 = static_cast<int>(part.rect.y), y1 = static_cast<int>(part.rect.y + part.rect.h);
    int left = x1, right = x0, top = y1, bottom = y0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (rgba[y * pitch + x * 4 + 3] != 0) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
          top = std::min(top, y);
          bottom = std::max(bottom, y + 1);
        }
    if (left < right && top < bottom)
      part.rect = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                   static_cast<float>(bottom - top)};
  }
}

// A slice read from the repeating band saves reading `width * band length`
// texels a frame; narrower parts are not worth the extra rectangles (each
// costs a software rasteriser its own set-up).
constexpr int kMinSliceTexels = 8192;

// Cuts the wide textured parts into slices of rows that read the band, and
// runs of rows that read their own.
void readFromBand(PictureParts& out, const std::uint8_t* rgba, int pitch, int width, int height) {
  const RepeatBand band = findRepeatBand(rgba, pitch, width, height);
  if (band.length == 0) return;
  const int length = band.length;
  // The row of the band (past its margin row) in step with row r.
  const auto inBand = [&](int r) {
    int k = (r - band.first - 1) % length;
    if (k < 0) k += length;
    return band.first + 1 + k;
  };
  std::vector<PicturePart> cut;
  std::vector<int> dy;
  for (const PicturePart& part : out.parts) {
    const int x0 = static_cast<int>(part.rect.x), x1 = static_cast<int>(part.rect.x + part.rect.w);
    const int y0 = static_cast<int>(part.rect.y), y1 = static_cast<int>(part.rect.y + part.rect.h);
    if (part.kind == PicturePart::Kind::Flat || (x1 - x0) * length < kMinSliceTexels || y1 - y0 < 2 * length) {
      cut.push_back(part);
      continue;
    }
    // A pixel on a rounded edge of a part may sample the texel just beyond
    // it: rows are compared a column wider on each side, and a row is read
    // from the band only if the rows above and below it are the band's too.
    const int c0 = std::max(0, x0 - 1), c1 = std::min(width, x1 + 1);
    dy.assign(static_cast<std::size_t>(y1 - y0), 0);
    for (int r = y0; r < y1; ++r) {
      const int from = inBand(r), d = from - r;
      if (d == 0 || !sameRow(rgba, pitch, r, from, c0, c1)) continue;
      if (r > 0 && !sameRow(rgba, pitch, r - 1, from - 1, c0, c1)) continue;
      if (r + 1 < height && !sameRow(rgba, pitch, r + 1, from + 1, c0, c1)) continue;
      dy[static_cast<std::size_t>(r - y0)] = d;
    }
    for (int r = y0; r < y1;) {
      const int d = dy[static_cast<std::size_t>(r - y0)];
      int end = r + 1;
      while (end < y1 && dy[static_cast<std::size_t>(end - y0)] == d) ++end;
      PicturePart slice = part;
      slice.rect = {part.rect.x, static_cast<float>(r), part.rect.w, static_cast<float>(end - r)};
      slice.sourceDy = static_cast<float>(d);
      cut.push_back(slice);
      r = end;
    }
  }
  out.parts = std::move(cut);
}

}  // namespace

RepeatBand findRepeatBand(const std::uint8_t* rgba, int pitch, int width, int height, int maxPeriod,
                          int minLength) {
  if (!rgba || width <= 0 || height <= 0 || maxPeriod <= 0 || minLength <= 0) return {};
  std::vector<std::uint64_t> hash(static_cast<std::size_t>(height));
  for (int r = 0; r < height; ++r) hash[static_cast<std::size_t>(r)] = rowHash(rgba + r * pitch, width * 4);
  // The shortest period with a run long enough: the band is then the
  // fewest rows, and rows in step with it elsewhere read from it as well.
  for (int period = 1; period <= maxPeriod && period < height; ++period) {
    const int length = (minLength + period - 1) / period * period;
    // Runs of rows each equal to the row `period` above: with those rows
    // above, a band that repeats.
    int first = -1, bestRun = 0, bestFirst = 0;
    for (int r = period; r <= height; ++r) {
      const bool same = r < height && hash[static_cast<std::size_t>(r)] == hash[static_cast<std::size_t>(r - period)] &&
                        sameRow(rgba, pitch, r, r - period, 0, width);
      if (same) {
        if (first < 0) first = r - period;
      } else if (first >= 0) {
        if (r - first > bestRun) {
          bestRun = r - first;
          bestFirst = first;
        }
        first = -1;
      }
    }
    if (bestRun >= length + 2) return {bestFirst, length};
  }
  return {};
}

PictureParts cutPicture(const std::uint8_t* rgba, int pitch, int width, int height, int cell) {
  PictureParts out;
  out.read = true;
  if (!rgba || width <= 0 || height <= 0 || cell <= 0) return out;
  const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
  // Rectangles still growing downwards, by the run of cells they span.
  struct Open {
    Run run;
    int firstRow;
  };
  std::vector<Open> open, next;
  const auto close = [&](const Open& o, int endRow) {
    const float x = static_cast<float>(o.run.x0 * cell), y = static_cast<float>(o.firstRow * cell);
    const float right = static_cast<float>(std::min(o.run.x1 * cell, width));
    const float bottom = static_cast<float>(std::min(endRow * cell, height));
    out.parts.push_back({o.run.kind, {x, y, right - x, bottom - y}, o.run.rgba});
  };
  for (int row = 0; row <= rows; ++row) {
    std::vector<Run> runs;
    if (row < rows) {
      const int y0 = row * cell, y1 = std::min(y0 + cell, height);
      for (int c = 0; c < columns; ++c) {
        PicturePart::Kind kind;
        std::uint32_t colour;
        if (!classify(rgba, pitch, c * cell, y0, std::min((c + 1) * cell, width), y1, kind, colour)) continue;
        if (!runs.empty() && runs.back().x1 == c && runs.back().kind == kind && runs.back().rgba == colour)
          runs.back().x1 = c + 1;
        else
          runs.push_back({c, c + 1, kind, colour});
      }
    }
    // A run equal to one above it extends that rectangle; the others close.
    next.clear();
    for (const Run& r : runs) {
      auto it = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.run == r; });
      if (it != open.end()) {
        next.push_back(*it);
        open.erase(it);
      } else {
        next.push_back({r, row});
      }
    }
    for (const Open& o : open) close(o, row);
    std::swap(open, next);
  }
  trimSeeThrough(out, rgba, pitch);
  readFromBand(out, rgba, pitch, width, height);
  return out;
}

std::uint32_t packRgba(Color c) {
  const auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.f)); };
  return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

const PictureParts& partsOf(const Sprite& sprite, int cell) {
  struct Entry {
    std::weak_ptr<Texture> page;
    Rect rect;
    PictureParts parts;
    bool cut = false;
  };
  // Sprites live as long as their library; an entry whose page or
  // rectangle changed under the same address is cut again.
  static std::map<std::pair<const Sprite*, int>, Entry> cache;
  Entry& e = cache[{&sprite, cell}];
  if (e.cut && e.page.lock() == sprite.page && e.rect == sprite.rect) return e.parts;
  e.cut = true;
  e.page = sprite.page;
  e.rect = sprite.rect;
  e.parts = {};
  if (!sprite.page) return e.parts;
  const int x0 = static_cast<int>(sprite.rect.x), y0 = static_cast<int>(sprite.rect.y);
  const int w = static_cast<int>(sprite.rect.w), h = static_cast<int>(sprite.rect.h);
  sprite.page->readPixels([&](const std::uint8_t* rgba, int pitch, int pageW, int pageH) {
    if (x0 < 0 || y0 < 0 || x0 + w > pageW || y0 + h > pageH) return;
    e.parts = cutPicture(rgba + y0 * pitch + x0 * 4, pitch, w, h, cell);
  });
  return e.parts;
}

bool flatColourOf(const Sprite& sprite, const Rect& region, std::uint32_t& rgba) {
  struct Entry {
    std::weak_ptr<Texture> page;
    Rect rect;
    bool flat = false;
    std::uint32_t rgba = 0;
  };
  static std::map<std::tuple<const Sprite*, float, float, float, float>, Entry> cache;
  const auto key = std::make_tuple(&sprite, region.x, region.y, region.w, region.h);
  auto it = cache.find(key);
  if (it == cache.end() || it->second.page.lock() != sprite.page || !(it->second.rect == sprite.rect)) {
    Entry e;
    e.page = sprite.page;
    e.rect = sprite.rect;
    const int x0 = static_cast<int>(sprite.rect.x + region.x), y0 = static_cast<int>(sprite.rect.y + region.y);
    const int w = static_cast<int>(region.w), h = static_cast<int>(region.h);
    if (sprite.page && w > 0 && h > 0 && region.x >= 0 && region.y >= 0 && region.x + region.w <= sprite.rect.w &&
        region.y + region.h <= sprite.rect.h) {
      sprite.page->readPixels([&](const std::uint8_t* px, int pitch, int pageW, int pageH) {
        if (x0 < 0 || y0 < 0 || x0 + w > pageW || y0 + h > pageH) return;
        const std::uint8_t* first = px + y0 * pitch + x0 * 4;
        bool same = first[3] == 255;
        for (int y = y0; y < y0 + h && same; ++y)
          for (int x = x0; x < x0 + w && same; ++x) same = std::memcmp(px + y * pitch + x * 4, first, 4) == 0;
        e.flat = same;
        e.rgba = static_cast<std::uint32_t>(first[0]) << 24 | static_cast<std::uint32_t>(first[1]) << 16 |
                 static_cast<std::uint32_t>(first[2]) << 8 | first[3];
      });
    }
    it = cache.insert_or_assign(key, e).first;
  }
  rgba = it->second.rgba;
  return it->second.flat;
}

}  // namespace eng
