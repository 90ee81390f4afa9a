#pragma once
// SoftwareRaster: draws the device's triangles into a block of 32-bit pixels
// on the CPU, for windows whose only OpenGL is itself a software renderer
// (there our own drawing costs a fraction of what the driver charges per
// textured pixel and per rectangle).
//
// It draws what a GPU draws, pixel for pixel:
// - Corners land on a grid of 1/256 pixel (rounded to the nearest, ties to
//   even), as on a GPU. A pixel is drawn when its centre (x + 0.5, y + 0.5)
//   lies inside the triangle; a centre exactly on an edge belongs to the
//   triangle only when the edge is a top or a left edge, so triangles that
//   share an edge never both draw a pixel of it and never leave one out.
//   Both windings draw; a triangle of no area draws nothing.
// - Colour and texture coordinates are interpolated linearly across the
//   screen at the pixel centre. The texel is the nearest one (floor of
//   u * width, clamped to the picture's edge).
// - A texel channel t is multiplied by the colour c as (t*c + 127) / 255,
//   alpha likewise. Without blending the result replaces the pixel; with
//   blending it goes over it by its alpha a: (s*a + d*(255-a) + 127) / 255.
// - Nothing outside the clip rectangle is touched; corners may lie far off
//   the target.
//
// The game draws almost only upright rectangles (two triangles over the
// corners of an axis-aligned rectangle, one colour, texture coordinates
// following the edges). Such a pair is found and drawn as a rectangle:
// texel rows and columns looked up once, then tight row loops. The result is
// the same as drawing its two triangles.
#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace eng {

/// A picture as the rasteriser samples it: texels 0xAARRGGBB (straight alpha), row after row.
struct RasterPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> texels;
  bool opaque = false;  ///< every texel's alpha is 255 (set by whoever fills `texels`; see makeRasterPicture)
};

/// Builds one from RGBA bytes (R, G, B, A in memory, `pitch` bytes a row) and sets `opaque`.
RasterPicture makeRasterPicture(const std::uint8_t* rgba, int width, int height, int pitch);

/// The frame drawn into: 32-bit pixels 0x??RRGGBB (what is in the top byte does not matter, write 0xFF there).
struct RasterTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  ///< in pixels
};

class SoftwareRaster {
 public:
  void setTarget(const RasterTarget& target);          ///< also resets the clip to the whole target
  void setClip(int x, int y, int w, int h);            ///< drawing stays inside (intersected with the target)
  void clearClip();
  void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);  ///< the whole target, ignoring the clip (as SDL_RenderClear)
  /// Triangles, three indices each (indices == nullptr: vertices taken in order), as a GPU draws them.
  void draw(const RasterPicture* picture, const DrawnVertex* vertices, int vertexCount, const int* indices,
            int indexCount, bool blend);

 private:
  struct Corner;

  /// Draws the pair as a rectangle when it is an upright one; false when it is not.
  bool drawUprightPair(const RasterPicture* picture, const DrawnVertex* const* six, bool blend);
  void drawTriangle(const RasterPicture* picture, const DrawnVertex& a, const DrawnVertex& b, const DrawnVertex& c,
                    bool blend);
  template <typename Wide>
  void fillTriangle(const RasterPicture* picture, const Corner* corners, const DrawnVertex* const* v, bool blend);

  RasterTarget target_;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  ///< half-open
  std::vector<int> columns_;                               ///< texel column of each pixel column of a rectangle
  std::vector<std::uint32_t> row_;                         ///< one row of texels gathered for blending
};

}  // namespace eng
