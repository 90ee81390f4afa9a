#pragma once
// Texture: a picture the renderer can draw from (an atlas page, a
// background, a rendered text line).
//
// The pixels come from a PNG file, loaded on first need, or from an SDL
// surface handed over at creation. The device copy is made on the first
// draw and kept until the texture or the device goes away. Pixels that can
// be had again (a file's, or a surface made with a way to remake it, such
// as a rendered text line) are let go once the device has them. Without a
// device (headless runs, logic tests) a texture is only its size.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class RenderDevice;
struct RasterPicture;

class Texture {
 public:
  /// A PNG file; `width`/`height` may be given so the size is known
  /// without reading the file.
  static std::shared_ptr<Texture> fromFile(std::string path, int width = 0, int height = 0);
  /// Takes ownership of the surface.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
  /// Takes ownership of the surface, which is freed once the device has a
  /// copy; `remake` gives the same pixels again should the device change.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::function<SDL_Surface*()> remake);
  /// Pixels made by `make` when first needed (drawn or read) and made
  /// again should the device change; they are let go once the device has
  /// them. The size is known without making them.
  static std::shared_ptr<Texture> fromMaker(int width, int height, std::function<SDL_Surface*()> make);
  /// Pixels as 0xRRGGBBAA, row by row from the top.
  static std::shared_ptr<Texture> fromPixels(int width, int height, const std::vector<std::uint32_t>& rgba);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const;
  int height() const;
  const std::string& path() const { return path_; }
  /// Hands the pixels (R, G, B, A bytes; rows `pitch` bytes apart) to `use`,
  /// reading the file if need be (and letting it go again after); false
  /// if they cannot be had.
  using PixelReader = std::function<void(const std::uint8_t* rgba, int pitch, int width, int height)>;
  bool readPixels(const PixelReader& use) const;
  /// The device copy, made on first call; nullptr if the pixels cannot be had.
  SDL_Texture* deviceTexture(const RenderDevice& device);
  /// The same for a device that draws with our own rasteriser: the texels
  /// in the layout it samples.
  const RasterPicture* rasterPicture(const RenderDevice& device);
  /// Lets the device copy go; the next draw uploads the pixels anew (read
  /// from the file or made again; pixels that cannot be had again were
  /// never let go). For a picture shown now and then (a loading screen),
  /// whose copy would otherwise stay in memory while it is not shown.
  void dropDeviceCopy() { releaseDeviceCopy(); }
  /// A device holds a copy now.
  bool hasDeviceCopy() const { return (device_ != nullptr || raster_ != nullptr) && !deviceToken_.expired(); }

 private:
  Texture();
  /// After a device copy was made: pixels that can be had again are let go.
  void madeDeviceCopy(const RenderDevice& device);
  bool loadPixels() const;
  void releaseDeviceCopy();

  std::string path_;
  std::function<SDL_Surface*()> remake_;
  mutable SDL_Surface* surface_ = nullptr;
  mutable int width_ = 0, height_ = 0;
  mutable bool loadFailed_ = false;
  SDL_Texture* device_ = nullptr;
  std::unique_ptr<RasterPicture> raster_;
  std::weak_ptr<char> deviceToken_;
  const RenderDevice* owner_ = nullptr;
};

}  // namespace eng
