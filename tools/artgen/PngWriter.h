#pragma once
// Encodes an Image as a PNG file (8-bit RGBA, no interlace) with zlib.
//
// The output depends only on the pixels, so generating twice gives the same
// bytes: no timestamps, no text chunks, a fixed compression level.
#include <string>

#include "tools/artgen/Image.h"

namespace art {

/// The complete PNG file as bytes.
std::string encodePng(const Image& image);

}  // namespace art
