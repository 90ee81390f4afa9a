#pragma once
// PngFile: PNG pictures read into and written from SDL surfaces with
// Debian's libpng.
//
// Every picture the game reads is a PNG (the art build writes nothing
// else), so it reads them with libpng directly rather than through an
// image library that brings decoders for TIFF, JPEG, WebP and more along:
// libpng is in the process already (the font renderer uses it), the
// others would only take memory.
#include <string>

struct SDL_Surface;

namespace eng {

/// The picture as an RGBA32 surface (R, G, B, A bytes), whatever the
/// file's colour type; nullptr with `error` set when it cannot be read.
SDL_Surface* LoadPng(const std::string& path, std::string& error);

/// Writes the surface as an RGBA PNG; false with `error` set on failure.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace eng
