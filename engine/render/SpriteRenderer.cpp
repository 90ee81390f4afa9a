/*
 * Works out where a sprite lies in the world and hands its geometry to the batch. draw() rejects
 * sprites outside the view, tries drawParts() for unrotated ones in parts mode, and otherwise
 * sends a single simple or sliced mesh. coverRects() and drawParts() place parts through the same
 * partsFrame() and partOnScreen(), so the reported rectangles have the same rounded edges as the
 * painted parts. The working meshes are static and shared by all sprites, so draws must not run at
 * the same time.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureParts.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
// One mesh is reused so its vectors keep their capacity. Each call empties it, so the caller must
// be done with the previous contents.
SpriteMesh& scratchMesh() {
  static SpriteMesh mesh;
  mesh.clear();
  return mesh;
}
}  // namespace

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  const Vec2 s = drawMode == DrawMode::Sliced ? size : sprite->size();
  // The pivot lands on the local origin: pivot (0.5, 0) and size 2 by 3 give x -1, y 0, width 2,
  // height 3.
  return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

Vec2 SpriteRenderer::drawSize() const {
  const Rect r = localRect();
  const Vec3 s = gameObject().lossyScale();
  return {std::abs(r.w * s.x), std::abs(r.h * s.y)};
}

void SpriteRenderer::corners(Vec2 out[4]) const {
  const Rect r = localRect();
  const GameObject& o = gameObject();
  const Vec3 p = o.position(), s = o.lossyScale();
  const Quat q = o.rotation();
  const Vec2 local[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  // Scale comes first, then rotation, then position; the z that rotation brings in is dropped at
  // the end. A half turn about y puts the sprite's left corners on the right, so callers can't
  // assume which corner is smallest.
  for (int i = 0; i < 4; ++i) out[i] = (p + q.rotate(Vec3(local[i].x * s.x, local[i].y * s.y, 0))).xy();
}

// Takes the extremes of the turned corners, so the box can exceed the sprite: a unit square turned
// by 45 degrees gives a box about 1.41 wide. Without a sprite it is an empty box at the object's
// position.
Rect SpriteRenderer::bounds() const {
  if (!sprite) return {gameObject().position().x, gameObject().position().y, 0, 0};
  Vec2 c[4];
  corners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool SpriteRenderer::isVisible() const {
  if (!sprite || !isActiveAndEnabled()) return false;
  const Camera* cam = Camera::main(engine());
  return cam && cam->view().overlaps(bounds());
}

void SpriteRenderer::draw(RenderBatch& batch, const CameraView& view) {
  if (!sprite || color_.a <= 0) return;
  const Rect r = localRect();
  const GameObject& o = gameObject();
  const Vec3 p = o.position(), s = o.lossyScale();
  const Quat q = o.rotation();
  // A half turn about y counts as turned too, so a picture mirrored that way is drawn whole even
  // in parts mode.
  const bool turned = q.x != 0 || q.y != 0 || q.z != 0;

  if (!view.overlaps(bounds())) return;

  // A device that would show the parts' edges gets the picture whole.
  if (drawMode == DrawMode::Parts && !turned && batch.device().seamlessPieces() && drawParts(batch, view, r)) return;
  SpriteMesh& mesh = scratchMesh();
  if (drawMode == DrawMode::Sliced) buildSliced(mesh, *sprite, r, 1.f / sprite->pixelsPerUnit, flipX, flipY);
  else buildSimple(mesh, sprite, r, flipX, flipY);
  batch.add(sprite->page.get(), mesh, color_, [&](Vec2 local) {
    const Vec3 scaled(local.x * s.x, local.y * s.y, 0);
    const Vec3 world = p + (turned ? q.rotate(scaled) : scaled);
    return view.worldToScreen(world.xy());
  });
}

// Ignores rotation; both callers make sure there is none before they get here.
SpriteRenderer::PartsFrame SpriteRenderer::partsFrame(const CameraView& view, const Rect& r) const {
  const Vec3 p = gameObject().position(), s = gameObject().lossyScale();
  const auto toScreen = [&](Vec2 local) {
    const Vec2 at = view.worldToScreen({p.x + local.x * s.x, p.y + local.y * s.y});
    return Vec2{std::round(at.x), std::round(at.y)};
  };
  return {toScreen({r.x, r.y}), toScreen({r.x + r.w, r.y + r.h})};
}

void SpriteRenderer::partOnScreen(const PicturePart& part, const PartsFrame& frame, Vec2 pos[4], Vec2 uv[4]) const {
  // Corners as fractions of the sprite from its bottom-left (texture
  // side); a flip mirrors where each lands, as the mesh builders do.
  const float w = sprite->rect.w, h = sprite->rect.h;
  const float fx0 = part.rect.x / w, fx1 = (part.rect.x + part.rect.w) / w;
  // Part rectangles count rows from the top of the picture, while these fractions count from the
  // bottom. In a picture 64 high, a part at y 16 with height 16 spans 0.5 to 0.75.
  const float fy0 = 1 - (part.rect.y + part.rect.h) / h, fy1 = 1 - part.rect.y / h;
  const float fx[4] = {fx0, fx1, fx1, fx0}, fy[4] = {fy0, fy0, fy1, fy1};
  const Vec2 a = frame.a, b = frame.b;
  for (int i = 0; i < 4; ++i) {
    // How far along the picture's drawn rectangle the corner lies, and the
    // whole pixel edge nearest to it there.
    const float gx = flipX ? 1 - fx[i] : fx[i], gy = flipY ? 1 - fy[i] : fy[i];
    // Parts that share an edge share its fraction and round to the same pixel, so no gap opens
    // between them. On a frame from 0 to 100, a corner at one third lands on 33, and its texture
    // is then read at 0.33.
    const Vec2 at{std::round(a.x + gx * (b.x - a.x)), std::round(a.y + gy * (b.y - a.y))};
    // The texture coordinate the whole picture has at that pixel edge, so
    // every part samples its pixels exactly where the whole would: no part
    // shifts by the rounding of its own corners.
    const float hx = b.x != a.x ? (at.x - a.x) / (b.x - a.x) : gx;
    // A frame rounded down to no height keeps the unrounded fraction, which avoids dividing by
    // zero.
    const float hy = b.y != a.y ? (at.y - a.y) / (b.y - a.y) : gy;
    pos[i] = at;
    uv[i] = sprite->uvAt(flipX ? 1 - hx : hx, flipY ? 1 - hy : hy);
  }
  // A slice of rows that repeat reads the same pixels from the repeating
  // band: the same texture coordinates, that many texel rows over.
  if (part.sourceDy != 0 && sprite->page && sprite->page->height() > 0) {
    // Turns texel rows into a texture coordinate: 32 rows on a page 1024 high add 0.03125.
    const float dv = part.sourceDy / static_cast<float>(sprite->page->height());
    for (int i = 0; i < 4; ++i) uv[i].y += dv;
  }
}

void SpriteRenderer::coverRects(const CameraView& view, std::vector<Rect>& out) {
  // An alpha below 1 lets the layers below show through, so such a sprite covers nothing.
  if (drawMode != DrawMode::Parts || !sprite || color_.a < 1 || !isActiveAndEnabled()) return;
  const GameObject& o = gameObject();
  const Quat q = o.rotation();
  if (q.x != 0 || q.y != 0 || q.z != 0) return;
  const PictureParts& cut = partsOf(*sprite, partCell);
  if (!cut.read) return;
  const Vec3 s = o.lossyScale();
  const PartsFrame frame = partsFrame(view, localRect());
  const Rect port = view.viewport();
  // Thin strips are not worth cutting the layers below for.
  const float worthIt = port.w * port.h / 256;
  // Screen pixels per picture pixel, to pass over the small parts at once.
  const float perPixel = view.screenWidth / (view.right - view.left) / sprite->pixelsPerUnit;
  // For example, 1280 screen pixels over 20 units at 32 pixels per unit make perPixel 2. At scale
  // 1 a 16 by 16 part then covers 1024 pixels, too few for a 1280 by 720 viewport, which asks for
  // 3600.
  const float area = perPixel * perPixel * std::abs(s.x * s.y);
  for (const PicturePart& part : cut.parts) {
    if (part.kind == PicturePart::Kind::SeeThrough || part.rect.w * part.rect.h * area < worthIt) continue;
    Vec2 pos[4], uv[4];
    partOnScreen(part, frame, pos, uv);
    const float x0 = std::min(pos[0].x, pos[2].x), x1 = std::max(pos[0].x, pos[2].x);
    const float y0 = std::min(pos[0].y, pos[2].y), y1 = std::max(pos[0].y, pos[2].y);
    // The area is tested again because the first test used an estimate and this one has the
    // rounded edges.
    if ((x1 - x0) * (y1 - y0) < worthIt) continue;
    // Parts wholly outside the viewport are dropped; those partly inside are reported unclipped.
    if (x1 <= port.x || x0 >= port.x + port.w || y1 <= port.y || y0 >= port.y + port.h) continue;
    out.push_back({x0, y0, x1 - x0, y1 - y0});
  }
}

bool SpriteRenderer::drawParts(RenderBatch& batch, const CameraView& view, const Rect& r) {
  const PictureParts& cut = partsOf(*sprite, partCell);
  // On false, draw() goes on to paint the picture whole.
  if (!cut.read) return false;
  const PartsFrame frame = partsFrame(view, r);
  const Rect port = view.viewport();
  // Parts may be left to the clear only when the tint is white, since any other colour would
  // change them away from the background's.
  const std::uint32_t clear = clearBehind && color_ == Color::white() ? packRgba(view.background) : 0;
  static SpriteMesh flat, opaque, seeThrough;
  flat.clear();
  opaque.clear();
  seeThrough.clear();
  std::vector<std::pair<std::size_t, std::uint32_t>> flatColours;  // first vertex, colour
  for (const PicturePart& part : cut.parts) {
    if (part.kind == PicturePart::Kind::Flat && part.rgba == clear) continue;
    Vec2 pos[4], uv[4];
    partOnScreen(part, frame, pos, uv);
    const float x0 = std::min(pos[0].x, pos[2].x), x1 = std::max(pos[0].x, pos[2].x);
    const float y0 = std::min(pos[0].y, pos[2].y), y1 = std::max(pos[0].y, pos[2].y);
    // A thin part whose two edges round to the same pixel has nothing to paint and is dropped
    // along with those off screen.
    if (x1 <= port.x || x0 >= port.x + port.w || y1 <= port.y || y0 >= port.y + port.h || x0 == x1 || y0 == y1)
      continue;
    SpriteMesh& mesh = part.kind == PicturePart::Kind::Flat     ? flat
                       : part.kind == PicturePart::Kind::Opaque ? opaque
                                                                : seeThrough;
    // The vertex count is taken before addQuad(), so it marks the first of this part's four
    // vertices.
    if (part.kind == PicturePart::Kind::Flat) flatColours.emplace_back(mesh.vertices.size(), part.rgba);
    mesh.addQuad(pos, uv);
  }
  // The parts are in screen pixels already.
  const auto onScreen = [](Vec2 at) { return at; };
  Texture* page = sprite->page.get();
  // Flat parts one colour at a time: plain fills, the cheapest kind.
  for (std::size_t i = 0; i < flatColours.size(); ++i) {
    SpriteMesh& one = scratchMesh();
    const std::size_t from = flatColours[i].first;
    for (std::size_t k = 0; k < 4; ++k) one.vertices.push_back(flat.vertices[from + k]);
    // Same corner order as addQuad(), which lets the software renderer treat the fill as an
    // upright rectangle.
    for (int k : {0, 1, 3, 1, 2, 3}) one.indices.push_back(k);
    const std::uint32_t c = flatColours[i].second;
    // Red is in the top byte and the lowest byte is not read: 0x336699ff gives 0.2, 0.4, 0.6.
    // Alpha comes from color_ below.
    const Color part{static_cast<float>(c >> 24) / 255.f, static_cast<float>(c >> 16 & 0xff) / 255.f,
                     static_cast<float>(c >> 8 & 0xff) / 255.f, 1};
    batch.add(nullptr, one, {part.r * color_.r, part.g * color_.g, part.b * color_.b, color_.a}, onScreen, true);
  }
  if (!opaque.vertices.empty()) batch.add(page, opaque, color_, onScreen, true);
  if (!seeThrough.vertices.empty()) batch.add(page, seeThrough, color_, onScreen);
  // True even if every part was skipped; false would make draw() paint the whole picture as well.
  return true;
}

}  // namespace eng
