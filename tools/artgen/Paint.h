#pragma once
// Drawing helpers for the C++ painters: shaded shapes lit from the top-left,
// outlines, polygons and a stable noise, all on plain Images.
//
// Everything snaps to whole pixels and uses a few flat shades per shape, so
// painted art sits with the hand-drawn text sprites. Light always comes from
// the top-left; shades come from a Ramp (dark, mid, light, shine).
#include <cstdint>
#include <vector>

#include "tools/artgen/Image.h"

namespace art {

struct Ramp {
  Rgba dark, mid, light, shine;
};

struct Pt {
  float x, y;
};

inline constexpr float kPi = 3.14159265f;

/// 0..1, the same for the same inputs on every run and machine.
float noise(int x, int y, uint32_t seed);
/// Smooth value noise over a grid of `cell` pixels (0..1).
float smoothNoise(float x, float y, float cell, uint32_t seed);

/// Filled ellipse in one colour (centre and radii in pixels).
void fillEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c);
/// Ellipse shaded like a ball lit from the top-left.
void ball(Image& img, float cx, float cy, float rx, float ry, const Ramp& r);
/// Rectangle with rounded corners (radius in pixels), lit edge top-left,
/// dark edge bottom-right.
void slab(Image& img, int x, int y, int w, int h, const Ramp& r, int radius = 0);
/// Polygon fill (even-odd rule, pixel centres).
void fillPolygon(Image& img, const std::vector<Pt>& pts, Rgba c);
/// The ten corners of a five-pointed star, point up: outer radius r0,
/// inner radius r1.
std::vector<Pt> starPoints(float cx, float cy, float r0, float r1);
/// One-pixel line (Bresenham).
void line(Image& img, int x0, int y0, int x1, int y1, Rgba c);
/// Thick line: a disc of radius r stamped along the segment.
void thickLine(Image& img, float x0, float y0, float x1, float y1, float r, Rgba c);
/// Clear pixels touching an opaque one (4 neighbours, or 8 with `corners`)
/// become c.
void outline(Image& img, Rgba c, bool corners = false);
/// Recolours opaque pixels of `img` whose 4-neighbour above-left is clear
/// (a one-pixel rim light) or below-right is clear (rim shade).
void rimLight(Image& img, Rgba light, Rgba shade);
/// Replaces every pixel equal to `from` by `to`.
void replaceColor(Image& img, Rgba from, Rgba to);

}  // namespace art
