/*
 * Forwards frame operations to the backend the device was built with: the rasteriser if there is
 * one, else the SDL renderer, else nothing. The clip is recorded here whichever it is. With a
 * rasteriser the output size is the one remembered from the last setFrame, and 0 by 0 before it.
 * Drawing asks the texture for its copy on this device at that moment and refuses the call if
 * there is none.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <cstddef>

#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture.h"

namespace eng {

void RenderDevice::setFrame(const RasterTarget& frame) {
  frameWidth_ = frame.width;
  frameHeight_ = frame.height;
  if (raster_) raster_->setTarget(frame);
}

void RenderDevice::outputSize(int& w, int& h) const {
  if (raster_) {
    w = frameWidth_;
    h = frameHeight_;
    return;
  }
  // Zero by zero stands for an unknown size; Renderer then keeps the output size it already had.
  if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) w = h = 0;
}

bool RenderDevice::seamlessPieces() const {
  if (seamless_ < 0) {
    // The rasteriser draws each pixel whose centre a triangle covers, as a GPU does.
    SDL_RendererInfo info{};
    // Asked once and kept. If SDL's query fails the answer is 0, so RenderBatch draws textured
    // quads whole rather than cutting them.
    seamless_ = raster_ || !sdl_ || (SDL_GetRendererInfo(sdl_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE))
                    ? 1
                    : 0;
  }
  return seamless_ == 1;
}

void RenderDevice::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  if (raster_) {
    raster_->clear(r, g, b);
  } else if (sdl_) {
    SDL_SetRenderDrawColor(sdl_, r, g, b, 255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  }
}

void RenderDevice::clip(int x, int y, int w, int h) {
  clip_[0] = x, clip_[1] = y, clip_[2] = w, clip_[3] = h;
  clipped_ = true;
  if (raster_) {
    raster_->setClip(x, y, w, h);
  } else if (sdl_) {
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderSetClipRect(sdl_, &rect);
  }
}

void RenderDevice::unclip() {
  clipped_ = false;
  if (raster_) raster_->clearClip();
  else if (sdl_) SDL_RenderSetClipRect(sdl_, nullptr);
}

bool RenderDevice::drawTriangles(Texture* texture, const DrawnVertex* vertices, int vertexCount, const int* indices,
                                 int indexCount, bool blend) {
  if (raster_) {
    const RasterPicture* picture = texture ? texture->rasterPicture(*this) : nullptr;
    if (texture && !picture) return false;
    raster_->draw(picture, vertices, vertexCount, indices, indexCount, blend);
    return true;
  }
  if (!sdl_) return false;
  SDL_Texture* tex = texture ? texture->deviceTexture(*this) : nullptr;
  // RenderBatch counts a draw call and its triangles only when this function returns true.
  if (texture && !tex) return false;
  static_assert(sizeof(DrawnVertex) == sizeof(SDL_Vertex) && offsetof(DrawnVertex, r) == offsetof(SDL_Vertex, color) &&
                offsetof(DrawnVertex, u) == offsetof(SDL_Vertex, tex_coord));
  const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  // SDL takes the blend mode from the texture when there is one and from the renderer for plain
  // colour. Either setting persists, so it is set again before each draw.
  if (tex) SDL_SetTextureBlendMode(tex, mode);
  else SDL_SetRenderDrawBlendMode(sdl_, mode);
  SDL_RenderGeometry(sdl_, tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
  return true;
}

}  // namespace eng
