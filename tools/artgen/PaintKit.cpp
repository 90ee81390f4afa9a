/*
 * Implements the layered drawing behind the painters. A Sketch shape method paints on a blank
 * image through layer(), which has Layers outline it if asked and blend it onto the canvas, so
 * later calls lie in front. clip() takes the same kind of callback but keeps only pixels that land
 * on opaque canvas, so it must come after the shapes it decorates; on an empty canvas it paints
 * nothing.
 */
#include "tools/artgen/PaintKit.h"

namespace art {

// Reads four characters without checking the length, so `dmls` must hold at least four.
Ramp ramp(const ArtLibrary& lib, const std::string& pal, const char* dmls) {
  return {lib.color(pal, dmls[0]), lib.color(pal, dmls[1]), lib.color(pal, dmls[2]), lib.color(pal, dmls[3])};
}

Image part(const ArtLibrary& lib, const std::string& partName, const std::string& pal) {
  return lib.draw(lib.grid(partName), pal);
}

Image swapPalette(const Image& img, const Palette& from, const Palette& to) {
  Image out = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      Rgba c = img.at(x, y);
      if (!c.opaque()) continue;
      // The match is exact, and the first one ends the search even when `to` lacks that character.
      // If two characters share a colour in `from`, the one iterated first decides.
      for (const auto& [ch, fc] : from)
        if (fc == c) {
          if (auto it = to.find(ch); it != to.end()) out.set(x, y, it->second);
          break;
        }
    }
  return out;
}

void Layers::add(Image layer, bool withOutline) {
  if (withOutline) outline(layer, ink_);
  canvas_.blendImage(layer, 0, 0);
}

// Replaces pixels, without blending. The layer must not be larger than the canvas, as both are
// read at the same position.
void Layers::clipTo(const Image& layer) {
  for (int y = 0; y < layer.height(); ++y)
    for (int x = 0; x < layer.width(); ++x)
      if (layer.at(x, y).opaque() && canvas_.at(x, y).opaque()) canvas_.set(x, y, layer.at(x, y));
}

Sketch& Sketch::ball(float cx, float cy, float rx, float ry, const char* dmls, bool outlined) {
  // The art:: prefix is needed: a plain ball() here would find the member function.
  return layer([&](Image& img) { art::ball(img, cx, cy, rx, ry, r(dmls)); }, outlined);
}

Sketch& Sketch::flat(float cx, float cy, float rx, float ry, char ch, bool outlined) {
  return layer([&](Image& img) { fillEllipse(img, cx, cy, rx, ry, c(ch)); }, outlined);
}

Sketch& Sketch::poly(const std::vector<Pt>& pts, char ch, bool outlined) {
  return layer([&](Image& img) { fillPolygon(img, pts, c(ch)); }, outlined);
}

Sketch& Sketch::stroke(float x0, float y0, float x1, float y1, float radius, char ch, bool outlined) {
  return layer([&](Image& img) { thickLine(img, x0, y0, x1, y1, radius, c(ch)); }, outlined);
}

Sketch& Sketch::slab(int x, int y, int w, int h, const char* dmls, int radius, bool outlined) {
  return layer([&](Image& img) { art::slab(img, x, y, w, h, r(dmls), radius); }, outlined);
}

Sketch& Sketch::stamp(const std::string& partName, int x, int y, bool flipX) {
  Image p = part(lib_, partName, pal_);
  if (flipX) p = p.flippedX();
  layers_.canvas().blendImage(p, x, y);
  return *this;
}

Sketch& Sketch::clip(const std::function<void(Image&)>& paint) {
  Image img = layers_.blank();
  paint(img);
  layers_.clipTo(img);
  return *this;
}

Sketch& Sketch::layer(const std::function<void(Image&)>& paint, bool outlined) {
  Image img = layers_.blank();
  paint(img);
  layers_.add(std::move(img), outlined);
  return *this;
}

}  // namespace art
