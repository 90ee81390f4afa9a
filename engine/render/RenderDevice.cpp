#include "engine/render/RenderDevice.h"

#include <SDL.h>

namespace eng {

void RenderDevice::outputSize(int& w, int& h) const {
  if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) w = h = 0;
}

bool RenderDevice::seamlessPieces() const {
  if (seamless_ < 0) {
    SDL_RendererInfo info{};
    seamless_ = !sdl_ || (SDL_GetRendererInfo(sdl_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) ? 1 : 0;
  }
  return seamless_ == 1;
}

}  // namespace eng
