/*
 * Sweeps the rows from the top, holding rectangles that may still grow downward in one list and
 * finished ones in another; the final sort is needed because rectangles finish in a different
 * order than they start.
 */
#include "tools/levelgen/CellRects.h"

#include <algorithm>
#include <tuple>

namespace levelgen {

std::vector<CellRect> cellRects(int width, int height, const std::function<bool(int, int)>& marked) {
  std::vector<CellRect> done;
  std::vector<CellRect> open;  // rectangles whose last row is the row above
  for (int y = 0; y < height; ++y) {
    std::vector<CellRect> next;
    for (int x = 0; x < width;) {
      if (!marked(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && marked(x, y)) ++x;
      const auto above = std::find_if(open.begin(), open.end(),
                                      [&](const CellRect& r) { return r.x == start && r.w == x - start; });
      if (above != open.end()) {
        CellRect grown = *above;
        ++grown.h;
        open.erase(above);
        next.push_back(grown);
      } else {
        next.push_back({start, y, x - start, 1});
      }
    }
    // Matched rectangles were taken out of open above, so the rest can't grow any more. Runs of x
    // 0-2 in row 0 and x 0-3 in row 1 give two boxes.
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  std::sort(done.begin(), done.end(),
            [](const CellRect& a, const CellRect& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
  return done;
}

}  // namespace levelgen
