#include "engine/render/RenderDevice.h"

#include <SDL.h>

namespace eng {

void RenderDevice::outputSize(int& w, int& h) const {
  if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) w = h = 0;
}

}  // namespace eng
