/*
 * Keeps the registered drawables, cameras and overlays and turns them into a frame through one
 * RenderBatch tied to the current device. A frame first gathers what the overlays cover and dim,
 * because both change how the world beneath is drawn. The world then goes out from back to front,
 * leaving out what later opaque things hide, and the overlays follow in their order. The batch's
 * counters become the frame's statistics, and countFrame runs the same path on a device that draws
 * nothing.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"

namespace eng {

namespace {
std::uint64_t g_nextDrawable = 1;

// Erases the first match only, which is enough because cameras and overlays are checked for
// duplicates when added. The others keep their order, on which mainCamera's fallback depends.
template <class T>
void removeFrom(std::vector<T*>& v, T* p) {
  if (auto it = std::find(v.begin(), v.end(), p); it != v.end()) v.erase(it);
}

// Adding a half before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.f + 0.5f); }
}  // namespace

Drawable::Drawable() : creationIndex_(g_nextDrawable++) {}

Renderer::Renderer(Engine& engine) : engine_(engine) {}
Renderer::~Renderer() = default;

// The batch holds a reference to its device, so it is replaced along with it. A device that
// reports no size leaves outputSize_ as it was.
void Renderer::setDevice(RenderDevice* device) {
  device_ = device;
  batch_ = device ? std::make_unique<RenderBatch>(*device) : nullptr;
  if (device) {
    int w = 0, h = 0;
    device->outputSize(w, h);
    if (w > 0 && h > 0) outputSize_ = {static_cast<float>(w), static_cast<float>(h)};
  }
}

Rect Renderer::safeArea() const {
  if (hasSafeArea_) return safeArea_;
  return {0, 0, outputSize_.x, outputSize_.y};
}

Camera* Renderer::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->gameObject().compareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

// Each drawable knows its place, so joining and leaving cost the same
// however many there are (a level tears down tens of thousands at once).
void Renderer::addDrawable(Drawable& d) {
  if (d.registered_) return;
  d.registered_ = true;
  d.rendererIndex_ = drawables_.size();
  drawables_.push_back(&d);
}
// Leaves a hole instead of erasing, so the places the other drawables remember stay valid until
// compactDrawables closes the gaps and renumbers them.
void Renderer::removeDrawable(Drawable& d) {
  if (!d.registered_) return;
  d.registered_ = false;
  drawables_[d.rendererIndex_] = nullptr;
  drawableHoles_ = true;
}
void Renderer::compactDrawables() {
  if (!drawableHoles_) return;
  drawableHoles_ = false;
  std::erase(drawables_, nullptr);
  for (std::size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->rendererIndex_ = i;
}
void Renderer::addCamera(Camera& c) {
  if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void Renderer::removeCamera(Camera& c) { removeFrom(cameras_, &c); }
void Renderer::addOverlay(Overlay& o) {
  if (std::find(overlays_.begin(), overlays_.end(), &o) == overlays_.end()) overlays_.push_back(&o);
}
void Renderer::removeOverlay(Overlay& o) { removeFrom(overlays_, &o); }

// The counting device reports 0 by 0, so render keeps the size given here. The safe area is
// switched off because it was set for the real output.
RenderStats Renderer::countFrame(Vec2 size) {
  RenderDevice* const kept = device_;
  const Vec2 keptSize = outputSize_;
  const bool keptSafeArea = hasSafeArea_;
  RenderDevice counting(nullptr);
  setDevice(&counting);
  outputSize_ = size;
  hasSafeArea_ = false;
  engine_.render();
  const RenderStats counted = stats_;
  // Must come before the local device goes out of scope, since batch_ refers to it. The size is
  // restored afterwards because setDevice may overwrite it with the device's own.
  setDevice(kept);
  outputSize_ = keptSize;
  hasSafeArea_ = keptSafeArea;
  return counted;
}

void Renderer::render() {
  // Done even without a device, so the count below covers live drawables and no holes reach the
  // sort.
  compactDrawables();
  stats_.drawables = static_cast<int>(drawables_.size());
  if (!device_ || !batch_) return;
  int w = 0, h = 0;
  device_->outputSize(w, h);
  if (w > 0 && h > 0) outputSize_ = {static_cast<float>(w), static_cast<float>(h)};

  // Overlays of equal order keep the order they had, so they don't swap places between frames.
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const Overlay* a, const Overlay* b) { return a->overlayOrder() < b->overlayOrder(); });
  // What the interface covers with opaque pixels hides the world there.
  covers_.clear();
  for (Overlay* o : overlays_) o->coverRects(covers_);
  // What each overlay dims is what is drawn before it: tintsAfter_[i] is
  // the tint of the overlays from i on, [0] the one over the world.
  tintsAfter_.assign(overlays_.size() + 1, ScreenTint{});
  // Runs from the last overlay back, each tint combined with those after it. With two overlays,
  // [2] is the default tint, [1] is overlay 1's, and [0] is overlay 0's followed by overlay 1's.
  for (std::size_t i = overlays_.size(); i-- > 0;) tintsAfter_[i] = overlays_[i]->screenTint().then(tintsAfter_[i + 1]);

  const Camera* cam = mainCamera();
  // The clear doesn't go through the batch, so its tint is applied by hand.
  const Color bg = tintsAfter_[0].apply(cam ? cam->backgroundColor : Color::black());
  device_->clear(byte(bg.r), byte(bg.g), byte(bg.b));
  batch_->resetCounters();
  const Rect whole{0, 0, outputSize_.x, outputSize_.y};
  batch_->setFillClip(whole);

  batch_->setTint(tintsAfter_[0].multiplier());
  if (cam) {
    // Stable order: layer, order in layer, creation.
    std::sort(drawables_.begin(), drawables_.end(), [](const Drawable* a, const Drawable* b) {
      if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      // The Drawable constructor takes a new number each time, so this settles ties and the result
      // doesn't depend on std::sort being stable.
      return a->creationIndex() < b->creationIndex();
    });
    // Sorting moved the entries, and removeDrawable relies on the remembered places.
    for (std::size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->rendererIndex_ = i;
    const CameraView view = cam->view();
    // A view narrower or shorter than the output is kept inside its
    // rectangle; the bars beside it keep the background colour.
    const Rect port = view.viewport();
    // An offset up to half a pixel counts as none: 0.4 would round to 0 anyway.
    const bool clipped = port.x > 0.5f || port.y > 0.5f;
    if (clipped)
      device_->clip(static_cast<int>(std::lround(port.x)), static_cast<int>(std::lround(port.y)),
                    static_cast<int>(std::lround(port.w)), static_cast<int>(std::lround(port.h)));
    const Rect fill = clipped ? Rect{std::round(port.x), std::round(port.y), std::round(port.w), std::round(port.h)}
                              : whole;
    batch_->setFillClip(fill);
    // One rectangle must cover the whole view by itself; two that cover half each don't count
    // here, though their areas are still cut out of quads.
    const bool worldHidden = std::any_of(covers_.begin(), covers_.end(), [&](const Rect& c) {
      return c.x <= fill.x && c.y <= fill.y && c.x + c.w >= fill.x + fill.w && c.y + c.h >= fill.y + fill.h;
    });
    // Drawables that occlude hide what is drawn before them; the interface hides all of it.
    const std::size_t interfaceCovers = covers_.size();
    coversAfter_.assign(drawables_.size(), 0);
    if (!worldHidden)
      for (std::size_t i = drawables_.size(); i-- > 0;) {
        // Recorded before the drawable adds its own rectangles, so it doesn't hide itself. With
        // one interface cover and three drawables of which only the last adds one, the counts
        // become 1, 1, 0, and the drawables below are given 2, 2 and 1 rectangles.
        coversAfter_[i] = covers_.size() - interfaceCovers;
        if (drawables_[i]->occludes) drawables_[i]->coverRects(view, covers_);
      }
    if (!worldHidden)
      for (std::size_t i = 0; i < drawables_.size(); ++i) {
        // Later drawables' covers come first in covers_, so a prefix holds just those that apply.
        // The batch keeps the pointer, so covers_ must not grow during this loop.
        batch_->setHidden(covers_.data(), interfaceCovers + coversAfter_[i]);
        drawables_[i]->draw(*batch_, view);
      }
    // Gathered triangles must reach the device while the clip is still set. Hiding ends next, or
    // the overlays would be cut by their own covers.
    batch_->flush();
    batch_->setHidden(nullptr, 0);
    if (clipped) device_->unclip();
    batch_->setFillClip(whole);
  }

  for (std::size_t i = 0; i < overlays_.size(); ++i) {
    // An overlay is dimmed by those after it, not by its own tint, hence i + 1.
    batch_->setTint(tintsAfter_[i + 1].multiplier());
    overlays_[i]->drawOverlay(*batch_);
    batch_->flush();
  }
  batch_->setTint(Color::white());
  // Draw calls and triangles are counted in flush, so they are read after the last one.
  stats_.drawCalls = batch_->drawCalls();
  stats_.triangles = batch_->triangles();
  const double area = static_cast<double>(outputSize_.x) * outputSize_.y;
  // Filling a 100 by 100 output twice gives 20000 / 10000 = 2. An output without area gives 0
  // instead of dividing by zero.
  stats_.overdraw = area > 0 ? batch_->filledPixels() / area : 0;
}

}  // namespace eng
