#pragma once
// Small conveniences shared by the painters: colours and ramps by palette
// character, stamping text parts, outlined layers and palette swaps.
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/ArtLibrary.h"
#include "tools/artgen/Paint.h"

namespace art {

/// Ramp from four palette characters: dark, mid, light, shine.
Ramp ramp(const ArtLibrary& lib, const std::string& pal, const char* dmls);
/// A text part drawn with a palette.
Image part(const ArtLibrary& lib, const std::string& partName, const std::string& pal);
/// Every pixel equal to a colour of `from` takes the colour with the same
/// character in `to` (characters missing from `to` keep their colour).
Image swapPalette(const Image& img, const Palette& from, const Palette& to);

/// Builds a picture from layers, back to front; each layer may get its own
/// outline first, which draws a dark line where it overlaps what lies behind.
class Layers {
 public:
  Layers(int w, int h, Rgba outlineColor) : canvas_(w, h), ink_(outlineColor) {}
  Image blank() const { return Image(canvas_.width(), canvas_.height()); }
  void add(Image layer, bool withOutline = true);
  /// Draws on the canvas only where the canvas is already opaque.
  void clipTo(const Image& layer);
  Image& canvas() { return canvas_; }

 private:
  Image canvas_;
  Rgba ink_;
};

/// A painter's scratch pad: shapes in one palette, each an outlined layer
/// on top of the last. Colours are palette characters; ramps are four
/// characters (dark, mid, light, shine).
class Sketch {
 public:
  Sketch(const ArtLibrary& lib, std::string pal, int w, int h)
      : lib_(lib), pal_(std::move(pal)), layers_(w, h, lib.color(pal_, 'o')) {}
  Rgba c(char ch) const { return lib_.color(pal_, ch); }
  Ramp r(const char* dmls) const { return ramp(lib_, pal_, dmls); }

  Sketch& ball(float cx, float cy, float rx, float ry, const char* dmls, bool outlined = true);
  Sketch& flat(float cx, float cy, float rx, float ry, char ch, bool outlined = true);
  Sketch& poly(const std::vector<Pt>& pts, char ch, bool outlined = true);
  Sketch& stroke(float x0, float y0, float x1, float y1, float radius, char ch, bool outlined = true);
  Sketch& slab(int x, int y, int w, int h, const char* dmls, int radius = 0, bool outlined = true);
  /// A text part stamped as it is (no extra outline).
  Sketch& stamp(const std::string& partName, int x, int y, bool flipX = false);
  /// Paints only over what is already drawn (markings, bellies, stripes).
  Sketch& clip(const std::function<void(Image&)>& paint);
  /// Any custom drawing as its own layer.
  Sketch& layer(const std::function<void(Image&)>& paint, bool outlined = true);
  Image image() const { return layers_.canvas(); }
  const std::string& palette() const { return pal_; }

 private:
  const ArtLibrary& lib_;
  std::string pal_;
  mutable Layers layers_;
};

}  // namespace art
