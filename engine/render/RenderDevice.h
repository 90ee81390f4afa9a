#pragma once
// RenderDevice: what the frame is drawn with, plus a token that textures
// watch. Either an SDL renderer (a GPU through OpenGL, or SDL's software
// renderer offscreen) or our own rasteriser drawing into a frame of
// pixels (`SoftwareRaster`: a window on a machine whose only OpenGL is a
// software one, where it is several times cheaper). Textures upload
// themselves to the device on first use; when the device goes away
// (window closed, offscreen target freed) the token dies and textures
// forget their stale device copies instead of freeing them twice. A device
// made with neither draws nothing but still counts batches (to measure the
// engine's own drawing cost).
//
// Not every device draws a textured rectangle cut into pieces exactly as
// the whole: SDL's software renderer scales each upright rectangle on its
// own from its own rounded edges, so at a scale that is not whole the
// pieces show one- or two-pixel jogs where they meet. Drawing asks
// `seamlessPieces` before it cuts a picture up.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Renderer;

namespace eng {

class SoftwareRaster;
struct RasterTarget;
class Texture;

/// One corner of a triangle as the device is asked to draw it.
struct DrawnVertex {
  float x, y;                    ///< screen pixels
  std::uint8_t r, g, b, a;       ///< the colour the texture is multiplied by
  float u, v;                    ///< texture coordinates
};

class RenderDevice {
 public:
  explicit RenderDevice(SDL_Renderer* renderer) : sdl_(renderer), alive_(std::make_shared<char>(0)) {}
  /// Draws with `raster` into the frame given by `setFrame`.
  explicit RenderDevice(SoftwareRaster& raster) : raster_(&raster), alive_(std::make_shared<char>(0)) {}
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  SoftwareRaster* raster() const { return raster_; }
  /// Whether anything is drawn (an SDL renderer or the rasteriser).
  bool draws() const { return sdl_ || raster_; }
  /// The rasteriser's frame from now on (after a resize, a new surface).
  void setFrame(const RasterTarget& frame);
  std::weak_ptr<char> token() const { return alive_; }
  /// Output size in pixels.
  void outputSize(int& w, int& h) const;

  /// The whole frame in one colour, the clip left aside.
  void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  /// Drawing stays inside the rectangle (pixels) until `unclip`.
  void clip(int x, int y, int w, int h);
  void unclip();
  /// The clip in force (false: none), also on a device that only counts.
  bool clipRect(int& x, int& y, int& w, int& h) const {
    x = clip_[0], y = clip_[1], w = clip_[2], h = clip_[3];
    return clipped_;
  }
  /// Triangles (three indices each) from `texture`'s device copy, or plain
  /// colour with no texture, replacing what is there or blended over it.
  /// False when the texture has no device copy to draw from.
  bool drawTriangles(Texture* texture, const DrawnVertex* vertices, int vertexCount, const int* indices,
                     int indexCount, bool blend);
  /// Whether a textured rectangle drawn as pieces shows the same pixels as
  /// drawn whole: false for SDL's software renderer. A device with no SDL
  /// renderer answers as a GPU window would, so what it counts is what
  /// such a window fills.
  bool seamlessPieces() const;

  /// A device with no SDL renderer can hand each call it would have drawn
  /// to `sink`: the texture (nullptr for plain colour), three vertices per
  /// triangle and whether it blends. Tests draw that as a GPU would.
  using GeometrySink = std::function<void(const Texture*, const std::vector<DrawnVertex>&, bool blends)>;
  void setGeometrySink(GeometrySink sink) { sink_ = std::move(sink); }
  const GeometrySink& geometrySink() const { return sink_; }

 private:
  SDL_Renderer* sdl_ = nullptr;
  SoftwareRaster* raster_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
  int clip_[4] = {0, 0, 0, 0};
  bool clipped_ = false;
  std::shared_ptr<char> alive_;
  mutable signed char seamless_ = -1;  ///< -1: not asked yet
  GeometrySink sink_;
};

}  // namespace eng
