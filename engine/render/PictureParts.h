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
};

struct PictureParts {
  std::vector<PicturePart> parts;
  bool read = false;  ///< false: the pixels could not be had (draw the picture whole)
};

/// Cuts `width` x `height` pixels (R, G, B, A bytes, rows `pitch` bytes apart).
PictureParts cutPicture(const std::uint8_t* rgba, int pitch, int width, int height, int cell = 8);

/// The parts of a sprite's rectangle of its page in `cell`-pixel cells,
/// cut once and kept.
const PictureParts& partsOf(const Sprite& sprite, int cell = 8);

/// 0xRRGGBBAA of a colour, as the flat parts store it.
std::uint32_t packRgba(Color c);

}  // namespace eng
