#pragma once
// PngFile: PNG pictures read into and written from SDL surfaces with
// Debian's libpng.
//
// Every picture the game reads is a PNG (the art build writes nothing
// else), so it reads them with libpng directly rather than through an
// image library that brings decoders for TIFF, JPEG, WebP and more along:
// libpng is in the process already (the font renderer uses it), the
// others would only take memory.
#include <cstdint>
#include <functional>
#include <string>

struct SDL_Surface;

namespace eng {

/// The picture as an RGBA32 surface (R, G, B, A bytes), whatever the
/// file's colour type; nullptr with `error` set when it cannot be read.
SDL_Surface* LoadPng(const std::string& path, std::string& error);

/// Reads the picture a band of rows at a time, so it is never held whole:
/// `start` hears its size first (false stops the reading), then `band`
/// gets each band's R, G, B, A rows from the top (an interlaced picture
/// comes as one band). False with `error` set when it cannot be read.
bool ReadPngBands(const std::string& path, const std::function<bool(int width, int height)>& start,
                  const std::function<void(int y, int rows, const std::uint8_t* rgba, int pitch)>& band,
                  std::string& error, int bandRows = 32);

/// Writes the surface as an RGBA PNG; false with `error` set on failure.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace eng
