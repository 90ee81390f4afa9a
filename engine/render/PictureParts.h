#pragma once
// PictureParts: a large picture (a background) cut into the parts worth
// drawing, so a frame fills fewer pixels and blends only where it must.
//
// The picture is read in square cells. A cell whose pixels are all fully
// transparent is left out; one whose pixels are all the same opaque colour
// becomes a flat part (drawn as plain colour, or not at all where the clear
// colour already shows it); one whose pixels are all opaque is an opaque
// part (drawn without blending); the rest are see-through parts. Cells of
// one kind (and colour) next to each other along a row are joined, then
// equal runs of rows below each other, so a picture is a few hundred
// rectangles at most.
//
// A wide picture whose rows repeat (a brick wall: every 32nd row the same)
// reads most of its rows from one band of them: a part's rows that equal
// the band's rows in step are cut into slices that sample the band instead
// (`PicturePart::sourceDy`). The pixels are the same; what a frame reads of
// the texture shrinks to the band and the rows that do not repeat, which a
// software rasteriser, bound by memory, shades much faster.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Sprite;
class Texture;

struct PicturePart {
  enum class Kind : std::uint8_t { Flat, Opaque, SeeThrough };
  Kind kind = Kind::SeeThrough;
  Rect rect;                 ///< sprite pixels from its top-left corner, y down
  std::uint32_t rgba = 0;    ///< a flat part's colour, 0xRRGGBBAA
  /// Texel rows between the part's rows and the rows its texture is read
  /// from: they hold the same pixels, and so do the rows just above and
  /// below each (what a pixel on a rounded edge may sample). 0: its own.
  float sourceDy = 0;
};

struct PictureParts {
  std::vector<PicturePart> parts;
  bool read = false;  ///< false: the pixels could not be had (draw the picture whole)
};

/// Rows that repeat with a period: the band [first, first + length + 2)
/// that slices read from (a row of margin at either end), or length 0.
struct RepeatBand {
  int first = 0, length = 0;
};

/// A run of whole rows of the picture that repeats with the shortest period
/// (at most `maxPeriod` rows) that has a run long enough for a band of
/// `length` rows, the least multiple of the period of at least `minLength`
/// rows, and its margins (the longest such run); length 0 when none has.
RepeatBand findRepeatBand(const std::uint8_t* rgba, int pitch, int width, int height, int maxPeriod = 64,
                          int minLength = 32);

/// Cuts `width` x `height` pixels (R, G, B, A bytes, rows `pitch` bytes apart).
PictureParts cutPicture(const std::uint8_t* rgba, int pitch, int width, int height, int cell = 8);

/// The parts of a sprite's rectangle of its page in `cell`-pixel cells,
/// cut once and kept.
const PictureParts& partsOf(const Sprite& sprite, int cell = 8);

/// Whether every pixel of `region` (sprite pixels from its top-left) is
/// one opaque colour, and which (0xRRGGBBAA); read once and kept.
bool flatColourOf(const Sprite& sprite, const Rect& region, std::uint32_t& rgba);

/// 0xRRGGBBAA of a colour, as the flat parts store it.
std::uint32_t packRgba(Color c);

}  // namespace eng
