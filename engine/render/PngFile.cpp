/*
 * Moves pixels between PNG files and SDL surfaces through libpng's simplified png_image interface.
 * Both directions use 8-bit R, G, B, A samples, so one component is one byte and a surface's pitch
 * serves directly as libpng's row stride.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <cstring>

namespace eng {

SDL_Surface* LoadPng(const std::string& path, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                        static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    // The begin call left libpng holding its read state. The finish call releases that itself, so
    // it is freed by hand on this path between the two.
    png_image_free(&image);
    return nullptr;
  }
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    error = image.message;
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  if (!surface) {
    error = "no picture";
    return false;
  }
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba->w);
  image.height = static_cast<png_uint_32>(rgba->h);
  image.format = PNG_FORMAT_RGBA;
  // Also true when the surface needs no lock. False means SDL refused the lock, which decides
  // below whose message is reported and whether to unlock.
  const bool locked = SDL_MUSTLOCK(rgba) == 0 || SDL_LockSurface(rgba) == 0;
  const bool ok = locked && png_image_write_to_file(&image, path.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
  if (!ok) error = locked ? image.message : SDL_GetError();
  if (locked && SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  // Only a converted copy belongs to this function; the surface passed in stays the caller's.
  if (rgba != surface) SDL_FreeSurface(rgba);
  return ok;
}

}  // namespace eng
