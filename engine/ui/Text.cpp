#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

namespace eng {

Text::Text() : fontPath(kDefaultFontPath) {}
Text::~Text() = default;

void Text::rebuild(int pixelSize) {
  if (builtSize_ == pixelSize && builtText_ == text && builtFont_ == fontPath) return;
  builtSize_ = pixelSize;
  builtText_ = text;
  builtFont_ = fontPath;
  lines_.clear();
  TTF_Font* font = fontFor(fontPath, pixelSize);
  if (!font) return;
  lineSkip_ = TTF_FontLineSkip(font);
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t nl = std::min(text.find('\n', pos), text.size());
    const std::string line = text.substr(pos, nl - pos);
    Line l;
    l.height = TTF_FontHeight(font);
    if (!line.empty()) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        l.width = s->w;
        l.height = s->h;
        l.texture = Texture::fromSurface(s);
      }
    }
    lines_.push_back(std::move(l));
    pos = nl + 1;
  }
}

Vec2 Text::renderedSize(float canvasScale) {
  rebuild(static_cast<int>(std::lround(fontSize * canvasScale)));
  float w = 0;
  for (const Line& l : lines_) w = std::max(w, static_cast<float>(l.width));
  const float skip = static_cast<float>(lineSkip_) * lineSpacing;
  const float h = lines_.empty() ? 0 : skip * static_cast<float>(lines_.size() - 1) + lines_.back().height;
  return {w, h};
}

void Text::drawUi(RenderBatch& batch, const Placement& placement, float groupAlpha) {
  const Color c = drawColor(groupAlpha);
  if (text.empty() || c.a <= 0) return;
  const float scale = std::abs(placement.scale.y);
  const Vec2 block = renderedSize(scale);
  const Rect box = placement.screenRect();
  const int a = static_cast<int>(alignment);
  const int col = a % 3, row = a / 3;
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - block.y) / 2 : box.y + box.h - block.y;
  const float skip = static_cast<float>(lineSkip_) * lineSpacing;

  std::vector<Vec2> offsets;
  const Vec2 d{effectDistance.x * scale, -effectDistance.y * scale};
  if (effect == Effect::Shadow) offsets = {d};
  else if (effect == Effect::Outline)
    offsets = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}, {d.x, 0}, {-d.x, 0}, {0, d.y}, {0, -d.y}};
  const Color ec = effectColor.withAlpha(effectColor.a * c.a);

  SpriteMesh mesh;
  for (const Line& l : lines_) {
    if (l.texture) {
      const float w = static_cast<float>(l.width);
      const float x = col == 0 ? box.x : col == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
      const Rect r{std::round(x), std::round(y), w, static_cast<float>(l.height)};
      for (const Vec2& o : offsets) {
        mesh.clear();
        buildSimple(mesh, nullptr, {r.x + o.x, r.y + o.y, r.w, r.h}, false, true);
        batch.add(l.texture.get(), mesh, ec);
      }
      mesh.clear();
      buildSimple(mesh, nullptr, r, false, true);
      batch.add(l.texture.get(), mesh, c);
    }
    y += skip;
  }
}

}  // namespace eng
