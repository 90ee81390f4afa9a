#pragma once
// RenderDevice: the SDL renderer the frame is drawn with, plus a token
// that textures watch. Textures upload themselves to the device on first
// use; when the device goes away (window closed, offscreen target freed)
// the token dies and textures forget their stale device copies instead of
// freeing them twice. A device made with no SDL renderer draws nothing
// but still counts batches (to measure the engine's own drawing cost).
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
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  std::weak_ptr<char> token() const { return alive_; }
  /// Output size in pixels.
  void outputSize(int& w, int& h) const;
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
  SDL_Renderer* sdl_;
  std::shared_ptr<char> alive_;
  mutable signed char seamless_ = -1;  ///< -1: not asked yet
  GeometrySink sink_;
};

}  // namespace eng
