/*
 * Flattens the registered root canvases into a list of laid-out nodes and a draw-ordered list of
 * graphics, and works from those two lists. Hit tests and occlusion read the graphics backwards,
 * drawing reads them forwards, and focus reads the nodes. Each graphic refers to its node by
 * index, so the lists belong together and last until the next layout. Drawing also needs covers
 * and tints, prepared by coverRects or, failing that, by drawOverlay itself.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/RenderBatch.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : engine_(engine) { engine.system<Renderer>().addOverlay(*this); }

void UiSystem::addCanvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

// The list holds bare pointers that layout dereferences, so a canvas has to be removed before it
// is destroyed.
void UiSystem::removeCanvas(Canvas& c) { std::erase(canvases_, &c); }

void UiSystem::layout() {
  nodes_.clear();
  graphics_.clear();
  std::vector<Canvas*> order;
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : order) walk(c->gameObject(), c->rootPlacement(), 1, true, 0, c);
}

// Visits parents before their children. `root` is set only for a canvas's own object, which takes
// the given placement as it is; below it a RectTransform places its object within the parent, and
// an object without one takes over the parent's placement.
void UiSystem::walk(GameObject& o, const Placement& parent, float alpha, bool blocks, int depth, const Canvas* root) {
  if (!o.activeInHierarchy()) return;
  Placement here = parent;
  if (!root)
    if (const auto* rt = static_cast<const RectTransform*>(firstOfKind(o, ui_kind::Rect))) here = rt->place(parent);
  const std::size_t index = nodes_.size();
  bool focusParts = false;
  for (const auto& c : o.components()) {
    if (!c->lifetime().alive() || !c->enabled()) continue;
    const std::uint8_t kinds = uiKinds(*c);
    focusParts = focusParts || (kinds & (ui_kind::Scope | ui_kind::Button));
    if (kinds & ui_kind::Group) {
      const auto* g = static_cast<const CanvasGroup*>(c.get());
      alpha *= g->alpha;
      blocks = blocks && g->blocksRaycasts;
    } else if (kinds & ui_kind::Graphic) {
      graphics_.emplace_back(static_cast<Graphic*>(c.get()), index);
    } else if (kinds & ui_kind::Button) {
      static_cast<Button*>(c.get())->refreshTint();
    }
  }
  // Added after the component loop, so a CanvasGroup listed behind a graphic on the same object
  // still fades it. Nested groups multiply: 0.5 within 0.5 gives 0.25. The node lands at the index
  // recorded above because nothing is added in between.
  nodes_.push_back({&o, here, alpha, blocks, depth, focusParts});
  for (GameObject* child : o.children()) walk(*child, here, alpha, blocks, depth + 1, nullptr);
}

GameObject* UiSystem::hitTest(Vec2 screen) const {
  for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
    const Node& n = nodes_[it->second];
    if (it->first->raycastTarget && n.blocks && n.placement.screenRect().contains(screen)) return n.object;
  }
  return nullptr;
}

void UiSystem::lateFrame() {
  const auto& events = engine_.input().pointerEvents();
  const auto hit = [this](Vec2 p) { return hitTest(p); };
  for (const PointerEvent& e : events) {
    layout();  // a handler may have shown or hidden something
    pointers_.handle(e, hit);
  }
  updateFocus();
}

void UiSystem::updateFocus() {
  layout();
  std::vector<UiFocus::Entry> entries;
  entries.reserve(nodes_.size());
  // Every node gets an entry, even one without a button, because UiFocus ends a scope's subtree at
  // the first entry no deeper than the scope.
  for (const Node& n : nodes_) {
    UiFocus::Entry e;
    e.depth = n.depth;
    e.screenRect = n.placement.screenRect();
    e.scale = n.placement.scale.x < 0 ? -n.placement.scale.x : n.placement.scale.x;
    if (n.focusParts)
      for (const auto& c : n.object->components()) {
        if (!c->lifetime().alive() || !c->enabled()) continue;
        const std::uint8_t kinds = uiKinds(*c);
        if (kinds & ui_kind::Scope) {
          e.scope = static_cast<FocusScope*>(c.get());
        } else if (kinds & ui_kind::Button) {
          auto* b = static_cast<Button*>(c.get());
          if (n.alpha > 0 && n.blocks && b->isInteractable()) e.button = b;
        }
      }
    entries.push_back(e);
  }
  focus_.update(engine_.input(), entries);
}

void UiSystem::prepareDrawing() {
  layout();
  covers_.clear();
  coversAfter_.assign(graphics_.size(), 0);
  tintsAfter_.assign(graphics_.size(), Color::white());
  dims_.assign(graphics_.size(), false);
  // Only elements of some size are worth asking: a panel, a backdrop.
  const Vec2 out = Canvas::screenSize(engine_);
  // For a 1920x1080 screen this is 64800 square pixels.
  const float worthIt = out.x * out.y / 32;
  ScreenTint after;  // the screen dimmers drawn after graphic i, in order
  for (std::size_t i = graphics_.size(); i-- > 0;) {
    // Recorded before graphic i can add its own rectangle, so it never hides itself. With a label,
    // an opaque panel over it and a second label on top, the counts are 1, 0 and 0.
    coversAfter_[i] = covers_.size();
    tintsAfter_[i] = after.multiplier();
    const auto& [g, index] = graphics_[i];
    const Node& n = nodes_[index];
    const Rect seen = n.placement.screenRect();
    if (n.alpha <= 0 || std::abs(seen.w * seen.h) < worthIt) continue;
    Rect opaque;
    ScreenTint tint;
    if (g->screenTint(n.placement, n.alpha, out, tint)) {
      dims_[i] = true;
      after = tint.then(after);
    } else if (g->opaqueRect(n.placement, n.alpha, opaque)) {
      covers_.push_back(opaque);
    }
  }
  tint_ = after;
  prepared_ = true;
}

void UiSystem::coverRects(std::vector<Rect>& covers) {
  prepareDrawing();
  covers.insert(covers.end(), covers_.begin(), covers_.end());
}

void UiSystem::drawOverlay(RenderBatch& batch) {
  if (!prepared_) prepareDrawing();
  // One preparation serves one draw; without this, a later draw that coverRects did not precede
  // would use outdated lists.
  prepared_ = false;
  // The tint of what is drawn after the interface (other overlays).
  const Color base = batch.tint();
  const auto times = [](Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, 1}; };
  for (std::size_t i = 0; i < graphics_.size(); ++i) {
    const auto& [g, index] = graphics_[i];
    const Node& n = nodes_[index];
    if (n.alpha <= 0 || dims_[i]) continue;
    batch.setHidden(covers_.data(), coversAfter_[i]);
    batch.setTint(times(base, tintsAfter_[i]));
    g->drawUi(batch, n.placement, n.alpha);
  }
  batch.setHidden(nullptr, 0);
  batch.setTint(base);
  if (!focus_.ringVisible()) return;
  // The ring sits with its button: what is drawn over the button (a
  // loading overlay, a dimmer) hides or darkens the ring as well.
  const GameObject* focused = &focus_.focused()->gameObject();
  // Searching backwards finds the last drawn graphic on the button's own object, and the ring
  // takes over its covers and tint. If the object has no graphic, the ring stays unhidden with the
  // base tint.
  for (std::size_t i = graphics_.size(); i-- > 0;)
    if (nodes_[graphics_[i].second].object == focused) {
      batch.setHidden(covers_.data(), coversAfter_[i]);
      batch.setTint(times(base, tintsAfter_[i]));
      break;
    }
  const auto bars = [&batch](const std::vector<Rect>& rects, Color colour) {
    for (const Rect& bar : rects) {
      // Screen rectangles are y down; the mesh is y up, so mirror through the bar.
      SpriteMesh quad;
      // A bar from y 10 to 14 is built from -14 to -10, and the mapping below negates it back to
      // 10 to 14.
      buildSimple(quad, nullptr, {bar.x, -(bar.y + bar.h), bar.w, bar.h});
      batch.add(nullptr, quad, colour, [](Vec2 p) { return Vec2{p.x, -p.y}; });
    }
  };
  // The rim goes first and the ring covers its middle: with a width of 6 and an edge of 2, the rim
  // is 10 units thick and shows 2 on either side.
  bars(focus_.ringBars(focus_.ringEdge), focus_.ringEdgeColor);
  bars(focus_.ringBars(), focus_.ringColor);
  batch.setHidden(nullptr, 0);
  batch.setTint(base);
}

}  // namespace eng
