#include "engine/render/RenderBatch.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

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
    SDL_Texture* tex = texture_ && device_.sdl() ? texture_->deviceTexture(device_) : nullptr;
    if (!device_.sdl()) {
      ++drawCalls_;
      triangles_ += static_cast<int>(indices_.size() / 3);
    } else if (!texture_ || tex) {
      static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                    offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
      SDL_RenderGeometry(device_.sdl(), tex, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                         static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
      ++drawCalls_;
      triangles_ += static_cast<int>(indices_.size() / 3);
    }
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng
