#include "engine/render/RenderBatch.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace eng {

RenderBatch::Rgba8 RenderBatch::pack(Color c) {
  const auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void RenderBatch::use(Texture* texture) {
  if (texture != texture_) flush();
  texture_ = texture;
}

void RenderBatch::flush() {
  if (!indices_.empty()) {
    SDL_Texture* tex = texture_ ? texture_->deviceTexture(device_) : nullptr;
    if (!texture_ || tex) {
      static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
      SDL_RenderGeometryRaw(device_.sdl(), tex, xy_.data(), 2 * sizeof(float),
                            reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(SDL_Color), uv_.data(),
                            2 * sizeof(float), static_cast<int>(colors_.size()), indices_.data(),
                            static_cast<int>(indices_.size()), sizeof(int));
      ++drawCalls_;
      triangles_ += static_cast<int>(indices_.size() / 3);
    }
  }
  xy_.clear();
  uv_.clear();
  colors_.clear();
  indices_.clear();
}

}  // namespace eng
