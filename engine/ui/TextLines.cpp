#include "engine/ui/TextLines.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/RenderBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

namespace eng {

namespace {

// Pictures on the block are a pixel apart, so none is sampled from its
// neighbour's edge.
constexpr int kGap = 1;

}  // namespace

float TextLines::texelEdge(int n, int size) {
  // n / size, rounded, may come back a hair under n when multiplied by the
  // size again, and a renderer that truncates it (SDL's software renderer
  // copying an upright quad as a rectangle) would then start a column or
  // row early and stretch the picture by one. So the coordinate is moved
  // up to the first float whose exact product with the size is n or more.
  // The product is exact in double (two 24-bit mantissas), so a renderer
  // that multiplies in float, or fuses the product with a subtraction,
  // still lands on n. Sampling at texel centres is not moved by that
  // tiny step.
  const float s = static_cast<float>(size);
  float t = static_cast<float>(n) / s;
  while (static_cast<double>(t) * static_cast<double>(s) < static_cast<double>(n)) t = std::nextafter(t, 2.f);
  return t;
}

std::vector<TextLines::Line> TextLines::layOut(const std::string& text, const std::string& fontPath, int pixelSize,
                                               int outline, int* width, int* height) {
  *width = *height = 0;
  std::vector<Line> lines;
  TTF_Font* font = fontFor(fontPath, pixelSize);
  if (!font) return lines;
  TTF_Font* thick = outline > 0 ? fontFor(fontPath, pixelSize, outline) : nullptr;
  // Measured, not rendered: SDL_ttf renders a line on a picture of exactly
  // the size it measures, so the block's layout is known before its pixels.
  const auto place = [&](TTF_Font* f, const std::string& line, Rect& at) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0 || w <= 0 || h <= 0) return false;
    at = {0, static_cast<float>(*height), static_cast<float>(w), static_cast<float>(h)};
    *width = std::max(*width, w);
    *height += h + kGap;
    return true;
  };
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t nl = std::min(text.find('\n', pos), text.size());
    Line l;
    l.text = text.substr(pos, nl - pos);
    l.height = TTF_FontHeight(font);
    if (!l.text.empty() && place(font, l.text, l.glyphs)) {
      l.width = static_cast<int>(l.glyphs.w);
      l.height = static_cast<int>(l.glyphs.h);
      if (thick) place(thick, l.text, l.outline);
    }
    lines.push_back(std::move(l));
    pos = nl + 1;
  }
  return lines;
}

SDL_Surface* TextLines::paint(const std::vector<Line>& lines, const std::string& fontPath, int pixelSize, int outline,
                              int width, int height) {
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  // One line's pictures at a time, each copied as it is (the block starts
  // clear, nothing to blend with) and let go at once.
  for (const Line& l : lines)
    for (auto [thickness, at] : {std::pair{0, &l.glyphs}, std::pair{outline, &l.outline}}) {
      if (at->w <= 0) continue;
      TTF_Font* font = fontFor(fontPath, pixelSize, thickness);
      SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, l.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
      if (!s) continue;
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect to{static_cast<int>(at->x), static_cast<int>(at->y), s->w, s->h};
      SDL_BlitSurface(s, nullptr, block, &to);
      SDL_FreeSurface(s);
    }
  return block;
}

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
  block_.reset();
  TTF_Font* font = fontFor(fontPath, pixelSize);
  if (!font) return;
  lineSkip_ = TTF_FontLineSkip(font);
  int width = 0, height = 0;
  lines_ = layOut(text, fontPath, pixelSize, outline, &width, &height);
  if (width <= 0 || height <= 0) return;
  // The block's pixels are rendered when it is first drawn, not here, so
  // the texts of a new screen are never all held at once beside their
  // device copies; they go once the device has them and are rendered
  // again only if the device changes.
  block_ = Texture::fromMaker(width, height, [lines = lines_, fontPath, pixelSize, outline, width, height] {
    return paint(lines, fontPath, pixelSize, outline, width, height);
  });
}

void TextLines::dropDeviceCopy() {
  if (block_) block_->dropDeviceCopy();
}

bool TextLines::onDevice() const { return block_ && block_->hasDeviceCopy(); }

Vec2 TextLines::size(float lineSpacing) const {
  float w = 0;
  for (const Line& l : lines_) w = std::max(w, static_cast<float>(l.width));
  const float skip = static_cast<float>(lineSkip_) * lineSpacing;
  const float h = lines_.empty() ? 0 : skip * static_cast<float>(lines_.size() - 1) + lines_.back().height;
  return {w, h};
}

void TextLines::quad(RenderBatch& batch, const Rect& from, const Rect& to, Color color) const {
  const int w = block_->width(), h = block_->height();
  // y down: the picture's top row at the top of its rectangle.
  const Vec2 pos[4] = {{to.x, to.y}, {to.x + to.w, to.y}, {to.x + to.w, to.y + to.h}, {to.x, to.y + to.h}};
  const int x0 = static_cast<int>(from.x), y0 = static_cast<int>(from.y);
  const float u0 = texelEdge(x0, w), u1 = texelEdge(x0 + static_cast<int>(from.w), w);
  const float v0 = texelEdge(y0, h), v1 = texelEdge(y0 + static_cast<int>(from.h), h);
  const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SpriteMesh mesh;
  mesh.addQuad(pos, uv);
  batch.add(block_.get(), mesh, color);
}

void TextLines::draw(RenderBatch& batch, const Rect& box, Alignment align, const Style& style) const {
  if (!block_) return;
  const Vec2 block = size(style.lineSpacing);
  float y = align.row == 0 ? box.y : align.row == 1 ? box.y + (box.h - block.y) / 2 : box.y + box.h - block.y;
  const float skip = static_cast<float>(lineSkip_) * style.lineSpacing;
  for (const Line& l : lines_) {
    if (l.glyphs.w > 0) {
      const float w = static_cast<float>(l.width);
      const float x = align.column == 0 ? box.x : align.column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
      const Rect r{std::round(x), std::round(y), w, static_cast<float>(l.height)};
      if (style.effect == TextEffect::Outline && l.outline.w > 0) {
        const float o = static_cast<float>(outline_);
        quad(batch, l.outline, {r.x - o, r.y - o, l.outline.w, l.outline.h}, style.effectColor);
      } else if (style.effect == TextEffect::Shadow) {
        quad(batch, l.glyphs, {r.x + style.effectOffset.x, r.y + style.effectOffset.y, r.w, r.h}, style.effectColor);
      }
      quad(batch, l.glyphs, r, style.color);
    }
    y += skip;
  }
}

}  // namespace eng
