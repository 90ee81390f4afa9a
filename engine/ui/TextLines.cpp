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

SDL_Surface* renderLine(const std::string& fontPath, int pixelSize, int outline, const std::string& line) {
  TTF_Font* font = fontFor(fontPath, pixelSize, outline);
  return font ? TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
}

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

SDL_Surface* TextLines::renderBlock(const std::string& text, const std::string& fontPath, int pixelSize, int outline,
                                    std::vector<Line>* layout) {
  TTF_Font* font = fontFor(fontPath, pixelSize);
  if (!font) return nullptr;
  const bool thick = outline > 0 && fontFor(fontPath, pixelSize, outline);
  struct Rendered {
    SDL_Surface *glyphs = nullptr, *outline = nullptr;
  };
  std::vector<Rendered> rendered;
  std::vector<Line> lines;
  int width = 0, height = 0;
  const auto place = [&](SDL_Surface* s, Rect& at) {
    if (!s) return;
    at = {0, static_cast<float>(height), static_cast<float>(s->w), static_cast<float>(s->h)};
    width = std::max(width, s->w);
    height += s->h + kGap;
  };
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t nl = std::min(text.find('\n', pos), text.size());
    const std::string line = text.substr(pos, nl - pos);
    Line l;
    Rendered r;
    l.height = TTF_FontHeight(font);
    if (!line.empty()) {
      r.glyphs = renderLine(fontPath, pixelSize, 0, line);
      if (r.glyphs) {
        l.width = r.glyphs->w;
        l.height = r.glyphs->h;
      }
      if (thick) r.outline = renderLine(fontPath, pixelSize, outline, line);
      place(r.glyphs, l.glyphs);
      place(r.outline, l.outline);
    }
    lines.push_back(l);
    rendered.push_back(r);
    pos = nl + 1;
  }
  // The block is only as large as its pictures: texture coordinates are
  // chosen so that they land on whole texels whatever the sides are (see
  // texelEdge).
  SDL_Surface* block =
      width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                              : nullptr;
  for (std::size_t i = 0; i < rendered.size(); ++i)
    for (auto [s, at] : {std::pair{rendered[i].glyphs, lines[i].glyphs},
                         std::pair{rendered[i].outline, lines[i].outline}}) {
      if (!s) continue;
      if (block) {
        // Copied as they are: the block starts clear, nothing to blend with.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect to{static_cast<int>(at.x), static_cast<int>(at.y), s->w, s->h};
        SDL_BlitSurface(s, nullptr, block, &to);
      }
      SDL_FreeSurface(s);
    }
  if (layout) *layout = std::move(lines);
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
  // The block's pixels go once the device has them and are rendered again
  // only if the device changes.
  SDL_Surface* block = renderBlock(text, fontPath, pixelSize, outline, &lines_);
  if (block)
    block_ = Texture::fromSurface(block, [=] { return renderBlock(text, fontPath, pixelSize, outline, nullptr); });
}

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
