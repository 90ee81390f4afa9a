#include "engine/ui/TextLines.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

namespace eng {

void TextLines::update(const std::string& text, const std::string& fontPath, int pixelSize) {
  if (pixelSize_ == pixelSize && text_ == text && font_ == fontPath) return;
  pixelSize_ = pixelSize;
  text_ = text;
  font_ = fontPath;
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

Vec2 TextLines::size(float lineSpacing) const {
  float w = 0;
  for (const Line& l : lines_) w = std::max(w, static_cast<float>(l.width));
  const float skip = static_cast<float>(lineSkip_) * lineSpacing;
  const float h = lines_.empty() ? 0 : skip * static_cast<float>(lines_.size() - 1) + lines_.back().height;
  return {w, h};
}

void TextLines::draw(RenderBatch& batch, const Rect& box, Alignment align, float lineSpacing, Color color,
                     const std::vector<Vec2>& effectOffsets, Color effectColor) const {
  const Vec2 block = size(lineSpacing);
  float y = align.row == 0 ? box.y : align.row == 1 ? box.y + (box.h - block.y) / 2 : box.y + box.h - block.y;
  const float skip = static_cast<float>(lineSkip_) * lineSpacing;
  SpriteMesh mesh;
  for (const Line& l : lines_) {
    if (l.texture) {
      const float w = static_cast<float>(l.width);
      const float x = align.column == 0 ? box.x : align.column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
      const Rect r{std::round(x), std::round(y), w, static_cast<float>(l.height)};
      for (const Vec2& o : effectOffsets) {
        mesh.clear();
        buildSimple(mesh, nullptr, {r.x + o.x, r.y + o.y, r.w, r.h}, false, true);
        batch.add(l.texture.get(), mesh, effectColor);
      }
      mesh.clear();
      buildSimple(mesh, nullptr, r, false, true);  // y down: the texture's top row at the top
      batch.add(l.texture.get(), mesh, color);
    }
    y += skip;
  }
}

}  // namespace eng
