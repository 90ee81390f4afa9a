/*
 * Supplies a picture's pixels to a device, either as an SDL texture or as texels for the software
 * rasteriser. Both routes reuse a copy that still belongs to the asking device, and otherwise
 * release it and build another. A file with no surface in memory is streamed in bands; other
 * sources go through loadPixels(), which fills surface_. madeDeviceCopy() then records the owner
 * and frees what can be had again. A failed read sets loadFailed_, so a broken file is not read
 * and logged on every draw.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRaster.h"

namespace eng {

Texture::Texture() = default;

// A size of 0 means not yet known; whatever is given here is replaced by the file's own size once
// it is read.
std::shared_ptr<Texture> Texture::fromFile(std::string path, int width, int height) {
  std::shared_ptr<Texture> t(new Texture());
  t->path_ = std::move(path);
  t->width_ = width;
  t->height_ = height;
  return t;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
  std::shared_ptr<Texture> t(new Texture());
  t->surface_ = surface;
  if (surface) {
    t->width_ = surface->w;
    t->height_ = surface->h;
  }
  return t;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::function<SDL_Surface*()> remake) {
  std::shared_ptr<Texture> t = fromSurface(surface);
  t->remake_ = std::move(remake);
  return t;
}

std::shared_ptr<Texture> Texture::fromMaker(int width, int height, std::function<SDL_Surface*()> make) {
  std::shared_ptr<Texture> t(new Texture());
  t->remake_ = std::move(make);
  t->width_ = width;
  t->height_ = height;
  return t;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::vector<std::uint32_t>& rgba) {
  // This packed format has red in the top byte of each 32-bit value, matching the 0xRRGGBBAA input
  // whatever the machine's byte order.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (s) {
    for (int y = 0; y < height; ++y) {
      // Rows are stepped by pitch, in bytes, since SDL may pad them. The input has no padding: at
      // width 4, pixel x = 1 of row y = 2 is entry 9, so rgba needs width * height entries.
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < width; ++x) row[x] = rgba[static_cast<std::size_t>(y * width + x)];
    }
  }
  return fromSurface(s);
}

Texture::~Texture() {
  releaseDeviceCopy();
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::releaseDeviceCopy() {
  // A dead token means the device freed its textures already.
  if (device_ && !deviceToken_.expired()) SDL_DestroyTexture(device_);
  // The pointer is cleared even when the token is dead, so a freed texture is never handed out or
  // destroyed twice.
  device_ = nullptr;
  raster_.reset();
  owner_ = nullptr;
}

// Makes sure surface_ is filled, trying in turn the held surface, the maker and the file. It is
// const because size queries need it, hence the mutable members. A texture with no source just
// returns false.
bool Texture::loadPixels() const {
  if (surface_) return true;
  if (loadFailed_) return false;
  if (remake_) {
    surface_ = remake_();
    if (!surface_) loadFailed_ = true;
    return surface_ != nullptr;
  }
  if (path_.empty()) return false;
  std::string error;
  surface_ = LoadPng(path_, error);
  if (!surface_) {
    loadFailed_ = true;
    logError("cannot load texture ", path_, ": ", error);
    return false;
  }
  width_ = surface_->w;
  height_ = surface_->h;
  return true;
}

bool Texture::readPixels(const PixelReader& use) const {
  // Noted before loadPixels() fills surface_, so that pixels which were already in memory are not
  // freed at the end.
  const bool held = surface_ != nullptr;
  if (!loadPixels()) return false;
  // A file's pixels read only for this go again: the device reads its own.
  const bool letGo = !held && !path_.empty();
  // Pixels already in R, G, B, A byte order (a PNG with alpha) are read in
  // place rather than copied.
  SDL_Surface* bytes = surface_;
  if (surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
    bytes = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    // The decoded original goes before the reader runs, so only the converted copy is in memory
    // during the call.
    if (letGo) {
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
    if (!bytes) return false;
  }
  // Surfaces that need no lock count as locked; if a needed lock fails, the reader is not called
  // and the result is false.
  const bool locked = SDL_MUSTLOCK(bytes) == 0 || SDL_LockSurface(bytes) == 0;
  if (locked) use(static_cast<const std::uint8_t*>(bytes->pixels), bytes->pitch, bytes->w, bytes->h);
  if (locked && SDL_MUSTLOCK(bytes)) SDL_UnlockSurface(bytes);
  if (bytes != surface_) SDL_FreeSurface(bytes);
  // Reached with a surface only when no conversion was needed, as the other case freed it above.
  if (letGo && surface_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return locked;
}

int Texture::width() const {
  // An unknown width costs a full decode, and the surface then stays in memory until a device copy
  // is made. If loading fails the answer remains 0.
  if (width_ == 0) loadPixels();
  return width_;
}

int Texture::height() const {
  if (height_ == 0) loadPixels();
  return height_;
}

SDL_Texture* Texture::deviceTexture(const RenderDevice& device) {
  // The address alone is not enough: a new device could be placed where the old one was, and the
  // expired token tells them apart.
  if (device_ && owner_ == &device && !deviceToken_.expired()) return device_;
  releaseDeviceCopy();
  if (!surface_ && !path_.empty() && !loadFailed_) {
    // A file's pixels go to the device a band of rows at a time: the whole
    // decoded picture is never held beside the device's copy of it.
    std::string error;
    SDL_Texture* made = nullptr;
    const bool read = ReadPngBands(
        path_,
        [&](int w, int h) {
          width_ = w;
          height_ = h;
          // RGBA32 means R, G, B, A in memory order, the layout of the rows uploaded below.
          made = SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
          if (!made) error = SDL_GetError();
          return made != nullptr;
        },
        [&](int y, int rows, const std::uint8_t* rgba, int pitch) {
          const SDL_Rect band{0, y, width_, rows};
          SDL_UpdateTexture(made, &band, rgba, pitch);
        },
        error);
    // A file that fails partway leaves a texture with only some rows filled, so it is destroyed
    // rather than kept.
    if (!read) {
      if (made) SDL_DestroyTexture(made);
      logError("cannot load texture ", path_, ": ", error);
      loadFailed_ = true;
      return nullptr;
    }
    device_ = made;
  } else {
    // After an earlier failed file read this returns false at once, without a second attempt.
    if (!loadPixels()) return nullptr;
    device_ = SDL_CreateTextureFromSurface(device.sdl(), surface_);
  }
  if (!device_) {
    logError("cannot create texture ", path_, ": ", SDL_GetError());
    loadFailed_ = true;
    return nullptr;
  }
  SDL_SetTextureScaleMode(device_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
  madeDeviceCopy(device);
  return device_;
}

// Call only once the copy exists, since it may free the pixels it came from. A surface with
// neither path nor maker is the sole source and is kept.
void Texture::madeDeviceCopy(const RenderDevice& device) {
  // Pixels that can be had again are not kept in memory once the device
  // has them; should the device change, they are read or made again.
  if (!path_.empty() || remake_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  owner_ = &device;
  deviceToken_ = device.token();
}

const RasterPicture* Texture::rasterPicture(const RenderDevice& device) {
  if (raster_ && owner_ == &device && !deviceToken_.expired()) return raster_.get();
  releaseDeviceCopy();
  auto picture = std::make_unique<RasterPicture>();
  if (!surface_ && !path_.empty() && !loadFailed_) {
    // A file's rows go into the texels a band at a time, as to a GPU.
    std::string error;
    // The picture is opaque only if each band is; one band with transparency clears the flag for
    // good.
    bool opaque = true;
    const bool read = ReadPngBands(
        path_,
        [&](int w, int h) {
          width_ = picture->width = w;
          height_ = picture->height = h;
          picture->texels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
          return true;
        },
        [&](int y, int rows, const std::uint8_t* rgba, int pitch) {
          // Each band is converted as a small picture of its own, then placed at y * width: with
          // width 100, the band starting at row 16 begins at texel 1600.
          const RasterPicture band = makeRasterPicture(rgba, width_, rows, pitch);
          opaque = opaque && band.opaque;
          std::copy(band.texels.begin(), band.texels.end(),
                    picture->texels.begin() + static_cast<std::ptrdiff_t>(y) * width_);
        },
        error);
    if (!read) {
      logError("cannot load texture ", path_, ": ", error);
      loadFailed_ = true;
      return nullptr;
    }
    picture->opaque = opaque;
  } else {
    const bool held = readPixels([&](const std::uint8_t* rgba, int pitch, int w, int h) {
      *picture = makeRasterPicture(rgba, w, h, pitch);
    });
    if (!held) return nullptr;
  }
  // Stored only when complete, so a failed read leaves raster_ empty.
  raster_ = std::move(picture);
  madeDeviceCopy(device);
  return raster_.get();
}

}  // namespace eng
