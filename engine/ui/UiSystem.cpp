#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : engine_(engine) { engine.system<Renderer>().addOverlay(*this); }

void UiSystem::addCanvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void UiSystem::removeCanvas(Canvas& c) { std::erase(canvases_, &c); }

void UiSystem::layout() {
  nodes_.clear();
  graphics_.clear();
  std::vector<Canvas*> order;
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : order) walk(c->gameObject(), c->rootPlacement(), 1, true, c);
}

void UiSystem::walk(GameObject& o, const Placement& parent, float alpha, bool blocks, const Canvas* root) {
  if (!o.activeInHierarchy()) return;
  Placement here = parent;
  if (!root)
    if (const auto* rt = o.getComponent<RectTransform>()) here = rt->place(parent);
  const std::size_t index = nodes_.size();
  for (const auto& c : o.components()) {
    if (!c->lifetime().alive() || !c->enabled()) continue;
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
      alpha *= g->alpha;
      blocks = blocks && g->blocksRaycasts;
    } else if (auto* gr = dynamic_cast<Graphic*>(c.get())) {
      graphics_.emplace_back(gr, index);
    } else if (auto* b = dynamic_cast<Button*>(c.get())) {
      b->refreshTint();
    }
  }
  nodes_.push_back({&o, here, alpha, blocks});
  for (GameObject* child : o.children()) walk(*child, here, alpha, blocks, nullptr);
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
  if (events.empty()) return;
  const auto hit = [this](Vec2 p) { return hitTest(p); };
  for (const PointerEvent& e : events) {
    layout();  // a handler may have shown or hidden something
    pointers_.handle(e, hit);
  }
}

void UiSystem::drawOverlay(RenderBatch& batch) {
  layout();
  for (const auto& [g, index] : graphics_) {
    const Node& n = nodes_[index];
    if (n.alpha > 0) g->drawUi(batch, n.placement, n.alpha);
  }
}

}  // namespace eng
