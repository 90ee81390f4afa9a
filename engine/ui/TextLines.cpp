#include "engine/ui/TextLines.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

namespace eng {

namespace {

SDL_Surface* renderLine(const std::string& fontPath, int pixelSize, int outline, const std::string& line) {
  TTF_Font* font = fontFor(fontPath, pixelSize, outline);
  return font ? TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
}

// The line's picture; its pixels go once the device has them and are
// rendered again only if the device changes.
std::shared_ptr<Texture> render(const std::string& fontPath, int pixelSize, int outline, const std::string& line) {
  SDL_Surface* s = renderLine(fontPath, pixelSize, outline, line);
  if (!s) return nullptr;
  return Texture::fromSurface(s, [=] { return renderLine(fontPath, pixelSize, outline, line); });
}

}  // namespace

int TextLines::outlinePixels(Vec2 offset) {
  return std::max(1, static_cast<int>(std::lround(std::max(std::abs(offset.x), std::abs(offset.y)))));
}

void TextLines::update(const std::string& text, const std::string& fontPath, int pixelSize, int outline) {
  if (pixelSize_ == pixelSize && outline_ == outline && text_ == text && font_ == fontPath) return;
  pixelSize_ = pixelSize;
  outline_ = outline;
  text_ = text;
  font_ = fontPath;
  lines_.clear();
  TTF_Font* font = fontFor(fontPath, pixelSize);
  if (!font) return;
  TTF_Font* thick = outline > 0 ? fontFor(fontPath, pixelSize, outline) : nullptr;
  lineSkip_ = TTF_FontLineSkip(font);
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t nl = std::min(text.find('\n', pos), text.size());
    const std::string line = text.substr(pos, nl - pos);
    Line l;
    l.height = TTF_FontHeight(font);
    if (!line.empty()) {
      l.texture = render(fontPath, pixelSize, 0, line);
      if (l.texture) {
        l.width = l.texture->width();
        l.height = l.texture->height();
      }
      if (thick) l.outline = render(fontPath, pixelSize, outline, line);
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

void TextLines::draw(RenderBatch& batch, const Rect& box, Alignment align, const Style& style) const {
  const Vec2 block = size(style.lineSpacing);
  float y = align.row == 0 ? box.y : align.row == 1 ? box.y + (box.h - block.y) / 2 : box.y + box.h - block.y;
  const float skip = static_cast<float>(lineSkip_) * style.lineSpacing;
  SpriteMesh mesh;
  // y down: the picture's top row at the top of its rectangle.
  const auto quad = [&](Texture* t, Rect r, Color c) {
    mesh.clear();
    buildSimple(mesh, nullptr, r, false, true);
    batch.add(t, mesh, c);
  };
  for (const Line& l : lines_) {
    if (l.texture) {
      const float w = static_cast<float>(l.width);
      const float x = align.column == 0 ? box.x : align.column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
      const Rect r{std::round(x), std::round(y), w, static_cast<float>(l.height)};
      if (style.effect == TextEffect::Outline && l.outline) {
        const float o = static_cast<float>(outline_);
        quad(l.outline.get(), {r.x - o, r.y - o, static_cast<float>(l.outline->width()),
                               static_cast<float>(l.outline->height())}, style.effectColor);
      } else if (style.effect == TextEffect::Shadow) {
        quad(l.texture.get(), {r.x + style.effectOffset.x, r.y + style.effectOffset.y, r.w, r.h}, style.effectColor);
      }
      quad(l.texture.get(), r, style.color);
    }
    y += skip;
  }
}

}  // namespace eng
