#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/detail/RasterRows.h"

namespace eng {

namespace {

// Corners are placed on a grid of 1/256 pixel, as a GPU places them.
constexpr double kSub = 256.0;

// Edge functions are worked in 64-bit integers while every corner lies
// within 2^21 pixels of the origin (products of differences then stay below
// 2^62); farther corners use 128-bit integers where the compiler has them.
constexpr double kNarrowLimit = 536870912.0;              // 2^29 grid steps
constexpr double kWideLimit = 1152921504606846976.0;      // 2^60 grid steps
#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 Int128;
#endif

/// A coordinate in grid steps (exact in a double).
double snap(float x) { return std::nearbyint(static_cast<double>(x) * kSub); }

template <typename T>
T floorDiv(T a, T b) {  // b > 0
  T q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}
template <typename T>
T ceilDiv(T a, T b) {  // b > 0
  return -floorDiv<T>(-a, b);
}

std::uint32_t packColour(const DrawnVertex& v) {
  return static_cast<std::uint32_t>(v.a) << 24 | static_cast<std::uint32_t>(v.r) << 16 |
         static_cast<std::uint32_t>(v.g) << 8 | v.b;
}

/// The texel index for a texture coordinate already multiplied by the
/// picture's size: its floor, clamped to the edge.
int texelIndex(double s, int size) {
  if (!(s >= 0)) return 0;  // also for NaN
  if (s >= size) return size - 1;
  return static_cast<int>(s);
}

/// The texels under a run of `n` pixel centres, where the texture
/// coordinates (times the picture's size) start at (s, t) and change by
/// (ds, dt) a pixel. Stepped in 32.32 fixed point while the coordinates stay
/// well within range (the steps' rounding moves a coordinate by far less
/// than 1e-6 texel over a row), in doubles otherwise.
void gatherSpan(const RasterPicture& p, double s, double t, double ds, double dt, int n, std::uint32_t* out) {
  const int w = p.width, h = p.height;
  const std::uint32_t* texels = p.texels.data();
  const double sEnd = s + ds * (n - 1), tEnd = t + dt * (n - 1);
  constexpr double kRange = 1073741824.0, kOne = 4294967296.0;  // 2^30, 2^32
  if (!(std::abs(s) < kRange && std::abs(sEnd) < kRange && std::abs(t) < kRange && std::abs(tEnd) < kRange &&
        std::abs(ds) < kRange && std::abs(dt) < kRange)) {
    for (int i = 0; i < n; ++i, s += ds, t += dt)
      out[i] = texels[static_cast<std::ptrdiff_t>(texelIndex(t, h)) * w + texelIndex(s, w)];
    return;
  }
  std::int64_t fs = static_cast<std::int64_t>(std::floor(s * kOne)), ft = static_cast<std::int64_t>(std::floor(t * kOne));
  const std::int64_t fds = std::llround(ds * kOne), fdt = std::llround(dt * kOne);
  // Inside the picture from end to end, by more than the steps' rounding: no clamping.
  constexpr double kMargin = 1.0 / 1024;
  if (std::min(s, sEnd) >= kMargin && std::max(s, sEnd) < w - kMargin && std::min(t, tEnd) >= kMargin &&
      std::max(t, tEnd) < h - kMargin) {
    for (int i = 0; i < n; ++i, fs += fds, ft += fdt)
      out[i] = texels[(ft >> 32) * w + (fs >> 32)];
    return;
  }
  for (int i = 0; i < n; ++i, fs += fds, ft += fdt) {
    const std::int64_t x = std::clamp<std::int64_t>(fs >> 32, 0, w - 1), y = std::clamp<std::int64_t>(ft >> 32, 0, h - 1);
    out[i] = texels[y * w + x];
  }
}

bool sameCorner(const DrawnVertex& a, const DrawnVertex& b, bool textured) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a && (!textured || (a.u == b.u && a.v == b.v));
}

bool usable(const RasterPicture* p) {
  return !p || (p->width > 0 && p->height > 0 &&
                p->texels.size() >= static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height));
}

}  // namespace

RasterPicture makeRasterPicture(const std::uint8_t* rgba, int width, int height, int pitch) {
  RasterPicture p;
  if (!rgba || width <= 0 || height <= 0) return p;
  p.width = width;
  p.height = height;
  p.texels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::uint32_t alphaAll = 0xFF;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint32_t* dst = p.texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x, src += 4) {
      dst[x] = static_cast<std::uint32_t>(src[3]) << 24 | static_cast<std::uint32_t>(src[0]) << 16 |
               static_cast<std::uint32_t>(src[1]) << 8 | src[2];
      alphaAll &= src[3];
    }
  }
  p.opaque = alphaAll == 0xFF;
  return p;
}

void SoftwareRaster::setTarget(const RasterTarget& target) {
  target_ = target;
  if (!target_.pixels || target_.width <= 0 || target_.height <= 0 || target_.pitch < target_.width)
    target_ = RasterTarget{};
  clearClip();
}

void SoftwareRaster::setClip(int x, int y, int w, int h) {
  const long long x0 = std::max<long long>(x, 0), y0 = std::max<long long>(y, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(x) + std::max(w, 0), target_.width);
  const long long y1 = std::min<long long>(static_cast<long long>(y) + std::max(h, 0), target_.height);
  if (x0 >= x1 || y0 >= y1) {
    clipX0_ = clipY0_ = clipX1_ = clipY1_ = 0;
    return;
  }
  clipX0_ = static_cast<int>(x0);
  clipY0_ = static_cast<int>(y0);
  clipX1_ = static_cast<int>(x1);
  clipY1_ = static_cast<int>(y1);
}

void SoftwareRaster::clearClip() {
  clipX0_ = clipY0_ = 0;
  clipX1_ = target_.width;
  clipY1_ = target_.height;
}

void SoftwareRaster::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  if (!target_.pixels) return;
  const std::uint32_t px = raster::kOpaque | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
  if (target_.pitch == target_.width) {
    raster::fillRow(target_.pixels, target_.width * target_.height, px);
    return;
  }
  for (int y = 0; y < target_.height; ++y)
    raster::fillRow(target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch, target_.width, px);
}

void SoftwareRaster::draw(const RasterPicture* picture, const DrawnVertex* vertices, int vertexCount,
                          const int* indices, int indexCount, bool blend) {
  if (!target_.pixels || !vertices || vertexCount <= 0 || clipX0_ >= clipX1_ || clipY0_ >= clipY1_ ||
      !usable(picture))
    return;
  const int count = indices ? indexCount : vertexCount;
  const int triangles = count / 3;
  auto vertexAt = [&](int k) -> const DrawnVertex* {
    const int i = indices ? indices[k] : k;
    return i >= 0 && i < vertexCount ? vertices + i : nullptr;
  };
  const DrawnVertex* six[6];
  for (int t = 0; t < triangles;) {
    bool first = true, second = t + 1 < triangles;
    for (int k = 0; k < 3; ++k) first = (six[k] = vertexAt(t * 3 + k)) && first;
    if (first && second) {
      for (int k = 3; k < 6; ++k) second = (six[k] = vertexAt(t * 3 + k)) && second;
      if (second && drawUprightPair(picture, six, blend)) {
        t += 2;
        continue;
      }
    }
    if (first) drawTriangle(picture, *six[0], *six[1], *six[2], blend);
    ++t;
  }
}

bool SoftwareRaster::drawUprightPair(const RasterPicture* picture, const DrawnVertex* const* six, bool blend) {
  const bool textured = picture != nullptr;
  float minX = six[0]->x, maxX = minX, minY = six[0]->y, maxY = minY;
  for (int i = 1; i < 6; ++i) {
    minX = std::min(minX, six[i]->x);
    maxX = std::max(maxX, six[i]->x);
    minY = std::min(minY, six[i]->y);
    maxY = std::max(maxY, six[i]->y);
  }
  if (!(minX < maxX && minY < maxY) || !std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) ||
      !std::isfinite(maxY))
    return false;
  // Corner 0 top left, 1 top right, 2 bottom left, 3 bottom right.
  const DrawnVertex* corner[4] = {};
  unsigned used[2] = {0, 0};
  for (int i = 0; i < 6; ++i) {
    const DrawnVertex& v = *six[i];
    const bool right = v.x == maxX, bottom = v.y == maxY;
    if ((!right && v.x != minX) || (!bottom && v.y != minY)) return false;
    const int id = (right ? 1 : 0) | (bottom ? 2 : 0);
    if (used[i / 3] & (1u << id)) return false;
    used[i / 3] |= 1u << id;
    if (!corner[id])
      corner[id] = &v;
    else if (!sameCorner(*corner[id], v, textured))
      return false;
  }
  // Each triangle leaves out one corner; the two left out must be opposite,
  // so the pair splits the rectangle along a diagonal.
  const unsigned missing = (~used[0] & 15u) | (~used[1] & 15u);
  if (missing != 0b1001u && missing != 0b0110u) return false;
  if (!sameCorner(*corner[0], *corner[1], false) || !sameCorner(*corner[0], *corner[2], false) ||
      !sameCorner(*corner[0], *corner[3], false))
    return false;
  if (textured && (corner[0]->u != corner[2]->u || corner[1]->u != corner[3]->u || corner[0]->v != corner[1]->v ||
                   corner[2]->v != corner[3]->v))
    return false;

  // Pixel centres inside: left <= x + 0.5 < right, top <= y + 0.5 < bottom.
  const double left = snap(minX) / kSub, right = snap(maxX) / kSub;
  const double top = snap(minY) / kSub, bottom = snap(maxY) / kSub;
  const int x0 = static_cast<int>(std::clamp(std::ceil(left - 0.5), double(clipX0_), double(clipX1_)));
  const int x1 = static_cast<int>(std::clamp(std::ceil(right - 0.5), double(clipX0_), double(clipX1_)));
  const int y0 = static_cast<int>(std::clamp(std::ceil(top - 0.5), double(clipY0_), double(clipY1_)));
  const int y1 = static_cast<int>(std::clamp(std::ceil(bottom - 0.5), double(clipY0_), double(clipY1_)));
  if (x0 >= x1 || y0 >= y1) return true;
  const int n = x1 - x0;
  const std::uint32_t colour = packColour(*corner[0]);
  const std::uint32_t alpha = colour >> 24;
  auto rowAt = [&](int y) { return target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + x0; };

  if (!textured) {
    if (!blend || alpha == 255) {
      for (int y = y0; y < y1; ++y) raster::fillRow(rowAt(y), n, colour | raster::kOpaque);
    } else if (alpha != 0) {
      for (int y = y0; y < y1; ++y) raster::blendFillRow(rowAt(y), n, colour, alpha);
    }
    return true;
  }
  if (blend && alpha == 0) return true;

  // Texture coordinates (times the picture's size) at the pixel centres:
  // linear between the snapped edges, as across a triangle.
  const int w = picture->width, h = picture->height;
  const double su = w * static_cast<double>(corner[1]->u - corner[0]->u) / (right - left);
  const double u0 = w * static_cast<double>(corner[0]->u) + su * (x0 + 0.5 - left);
  const double sv = h * static_cast<double>(corner[2]->v - corner[0]->v) / (bottom - top);
  const double v0 = h * static_cast<double>(corner[0]->v) + sv * (y0 + 0.5 - top);
  // Columns one after another (the picture at its own size): the texel row is read in place.
  const double uLast = u0 + su * (n - 1);
  const bool inside = u0 >= 0 && u0 < w && uLast >= 0 && uLast < w;
  bool straight = false;
  int firstColumn = 0;
  const int* cols = &firstColumn;
  if (su == 1 && inside && u0 - std::floor(u0) > 1e-6 && std::ceil(u0) - u0 > 1e-6) {
    // One texel a pixel, centres clear of texel edges: column i reads texel floor(u0) + i.
    straight = true;
    firstColumn = static_cast<int>(u0);
  } else {
    columns_.resize(static_cast<std::size_t>(n));
    int* table = columns_.data();
    if (inside) {
      // Both ends inside the picture, so every column between is: no clamping.
      for (int i = 0; i < n; ++i) table[i] = static_cast<int>(u0 + su * i);
    } else {
      for (int i = 0; i < n; ++i) table[i] = texelIndex(u0 + su * i, w);
    }
    straight = true;
    for (int i = 1; i < n && straight; ++i) straight = table[i] == table[0] + i;
    cols = table;
  }
  const bool white = colour == 0xFFFFFFFFu;
  const bool replace = !blend || (picture->opaque && alpha == 255);

  const bool rowsRepeat = std::abs(sv) < 1;
  if (!replace && !straight && rowsRepeat) row_.resize(static_cast<std::size_t>(n));
  int previousRow = -1;
  for (int y = y0; y < y1; ++y) {
    const int ty = texelIndex(v0 + sv * (y - y0), h);
    const std::uint32_t* texels = picture->texels.data() + static_cast<std::ptrdiff_t>(ty) * w;
    std::uint32_t* dst = rowAt(y);
    if (replace) {
      if (ty == previousRow) {
        std::memcpy(dst, dst - target_.pitch, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
        continue;
      }
      previousRow = ty;
      if (straight) {
        if (white)
          raster::copyRow(dst, texels + cols[0], n);
        else
          raster::copyTintRow(dst, texels + cols[0], n, colour);
      } else {
        if (!white) {
          raster::copyTintGatherRow(dst, texels, cols, n, colour);
        } else {
          raster::gatherRow(dst, texels, cols, n);
          if (!picture->opaque) raster::copyRow(dst, dst, n);  // the top byte made 0xFF
        }
      }
      continue;
    }
    const std::uint32_t* src = texels + cols[0];
    if (!straight && !rowsRepeat) {
      raster::blendGatherRow(dst, texels, cols, n, colour);
      continue;
    }
    if (!straight) {
      // Magnified: the texels gathered for a row serve the rows after it that show the same texel row.
      if (ty != previousRow) raster::gatherRow(row_.data(), texels, cols, n);
      previousRow = ty;
      src = row_.data();
    }
    if (white)
      raster::blendRow(dst, src, n);
    else
      raster::blendTintRow(dst, src, n, colour);
  }
  return true;
}

struct SoftwareRaster::Corner {
  double x, y;  ///< in grid steps
};

void SoftwareRaster::drawTriangle(const RasterPicture* picture, const DrawnVertex& a, const DrawnVertex& b,
                                  const DrawnVertex& c, bool blend) {
  const DrawnVertex* v[3] = {&a, &b, &c};
  Corner corners[3];
  double reach = 0;
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(v[i]->x) || !std::isfinite(v[i]->y)) return;
    corners[i] = {snap(v[i]->x), snap(v[i]->y)};
    reach = std::max({reach, std::abs(corners[i].x), std::abs(corners[i].y)});
  }
  if (reach <= kNarrowLimit) {
    fillTriangle<std::int64_t>(picture, corners, v, blend);
    return;
  }
#if defined(__SIZEOF_INT128__)
  if (reach <= kWideLimit) fillTriangle<Int128>(picture, corners, v, blend);
#endif
  // Corners farther out than that are not drawn.
}

template <typename Wide>
void SoftwareRaster::fillTriangle(const RasterPicture* picture, const Corner* corners, const DrawnVertex* const* vin,
                                  bool blend) {
  Wide X[3], Y[3];
  const DrawnVertex* v[3] = {vin[0], vin[1], vin[2]};
  for (int i = 0; i < 3; ++i) {
    X[i] = static_cast<Wide>(static_cast<std::int64_t>(corners[i].x));
    Y[i] = static_cast<Wide>(static_cast<std::int64_t>(corners[i].y));
  }
  Wide area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  if (area == 0) return;
  if (area < 0) {  // one winding for the rest
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    std::swap(v[1], v[2]);
    area = -area;
  }
  const Wide step = static_cast<Wide>(256), half = static_cast<Wide>(128);
  // Columns and rows whose centres lie within the corners' bounds, inside the clip.
  const Wide minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
  const Wide minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
  const Wide firstX = std::max<Wide>(ceilDiv<Wide>(minX - half, step), clipX0_);
  const Wide lastX = std::min<Wide>(floorDiv<Wide>(maxX - half, step), clipX1_ - 1);
  const Wide firstY = std::max<Wide>(ceilDiv<Wide>(minY - half, step), clipY0_);
  const Wide lastY = std::min<Wide>(floorDiv<Wide>(maxY - half, step), clipY1_ - 1);
  if (firstX > lastX || firstY > lastY) return;
  const int x0 = static_cast<int>(firstX), x1 = static_cast<int>(lastX);
  const int y0 = static_cast<int>(firstY), y1 = static_cast<int>(lastY);

  // Edge i runs from corner i to corner i + 1; inside, every edge function
  // is positive. A centre on an edge counts for top edges (level, with the
  // triangle below) and left edges only: their functions are taken >= 0,
  // the others > 0, that is >= 1.
  Wide edge[3], perColumn[3], perRow[3];
  const Wide px0 = static_cast<Wide>(x0) * step + half, py0 = static_cast<Wide>(y0) * step + half;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const Wide dx = X[j] - X[i], dy = Y[j] - Y[i];
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    edge[i] = dx * (py0 - Y[i]) - dy * (px0 - X[i]) - (topLeft ? 0 : 1);
    perColumn[i] = -dy * step;
    perRow[i] = dx * step;
  }

  // Attribute planes, in pixels, from the snapped corners.
  double cx[3], cy[3];
  for (int i = 0; i < 3; ++i) {
    cx[i] = static_cast<double>(X[i]) / kSub;
    cy[i] = static_cast<double>(Y[i]) / kSub;
  }
  const double ex1 = cx[1] - cx[0], ey1 = cy[1] - cy[0], ex2 = cx[2] - cx[0], ey2 = cy[2] - cy[0];
  const double det = ex1 * ey2 - ex2 * ey1;
  struct Plane {
    double at0, dx, dy;  ///< value at corner 0, change per pixel right and down
    double at(double x, double y) const { return at0 + dx * x + dy * y; }
  };
  auto plane = [&](double f0, double f1, double f2) {
    const double d1 = f1 - f0, d2 = f2 - f0;
    return Plane{f0, (d1 * ey2 - d2 * ey1) / det, (d2 * ex1 - d1 * ex2) / det};
  };
  const bool textured = picture != nullptr;
  const std::uint32_t colour = packColour(*v[0]);
  const bool flat = colour == packColour(*v[1]) && colour == packColour(*v[2]);
  const double pw = textured ? picture->width : 0, ph = textured ? picture->height : 0;
  const Plane u = textured ? plane(v[0]->u * pw, v[1]->u * pw, v[2]->u * pw) : Plane{};
  const Plane tv = textured ? plane(v[0]->v * ph, v[1]->v * ph, v[2]->v * ph) : Plane{};
  Plane channel[4] = {};  // a, r, g, b
  if (!flat) {
    channel[0] = plane(v[0]->a, v[1]->a, v[2]->a);
    channel[1] = plane(v[0]->r, v[1]->r, v[2]->r);
    channel[2] = plane(v[0]->g, v[1]->g, v[2]->g);
    channel[3] = plane(v[0]->b, v[1]->b, v[2]->b);
  }
  const std::uint32_t alpha = colour >> 24;
  if (flat && blend && alpha == 0) return;
  const bool white = colour == 0xFFFFFFFFu;
  const bool replace = !blend || (flat && alpha == 255 && (!textured || picture->opaque));
  row_.resize(static_cast<std::size_t>(x1 - x0 + 1));

  for (int y = y0; y <= y1; ++y) {
    // The run of columns this row covers: every edge function >= 0.
    Wide lo = 0, hi = static_cast<Wide>(x1 - x0);
    bool empty = false;
    for (int i = 0; i < 3; ++i) {
      const Wide a = perColumn[i], e = edge[i];
      if (a > 0) {
        if (e < 0) lo = std::max(lo, ceilDiv<Wide>(-e, a));
      } else if (a < 0) {
        hi = std::min(hi, e < 0 ? Wide(-1) : floorDiv<Wide>(e, -a));
      } else if (e < 0) {
        empty = true;
      }
      edge[i] += perRow[i];
    }
    if (empty || lo > hi) continue;
    const int xa = x0 + static_cast<int>(lo), n = static_cast<int>(hi - lo) + 1;
    std::uint32_t* dst = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + xa;
    const double pcx = xa + 0.5 - cx[0], pcy = y + 0.5 - cy[0];

    if (!textured && flat) {
      if (replace)
        raster::fillRow(dst, n, colour | raster::kOpaque);
      else
        raster::blendFillRow(dst, n, colour, alpha);
      continue;
    }
    // Gather the run's source pixels, then copy or blend them as a rectangle does.
    std::uint32_t* src = row_.data();
    if (textured) gatherSpan(*picture, u.at(pcx, pcy), tv.at(pcx, pcy), u.dx, tv.dx, n, src);
    if (!flat) {
      double c[4];
      for (int k = 0; k < 4; ++k) c[k] = channel[k].at(pcx, pcy);
      for (int i = 0; i < n; ++i) {
        const std::uint32_t t = textured ? src[i] : 0xFFFFFFFFu;
        std::uint32_t out = 0;
        for (int k = 0; k < 4; ++k) {
          const int shift = 24 - 8 * k;
          const double value = static_cast<double>(t >> shift & 0xFF) * (c[k] + channel[k].dx * i) / 255.0;
          out |= static_cast<std::uint32_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0)) << shift;
        }
        src[i] = out;
      }
      if (blend)
        raster::blendRow(dst, src, n);
      else
        raster::copyRow(dst, src, n);
      continue;
    }
    if (replace) {
      if (white)
        raster::copyRow(dst, src, n);
      else
        raster::copyTintRow(dst, src, n, colour);
    } else if (white) {
      raster::blendRow(dst, src, n);
    } else {
      raster::blendTintRow(dst, src, n, colour);
    }
  }
}

}  // namespace eng
