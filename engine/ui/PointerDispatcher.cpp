/*
 * Keeps one State per pointer and turns each raw event into handler calls. An event is hit-tested
 * once, then the hover chain is brought up to date, and only then do drag, down, up or click
 * handlers run. The targets found at press time are kept until release, so later events reach them
 * wherever the pointer is.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

template <class H>
bool handles(const GameObject& o) {
  for (const auto& c : o.components())
    if (c->lifetime().alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The nearest object from `o` up its parents with a live handler of kind H.
template <class H>
GameObject* handlerFor(GameObject* o) {
  for (; o; o = o->parent())
    if (handles<H>(*o)) return o;
  return nullptr;
}

template <class H, class Call>
void send(GameObject* o, Call call) {
  if (!o || !o->activeInHierarchy()) return;
  // Targets are gathered first because a handler that changes the component list would upset a
  // loop still running over it.
  std::vector<H*> targets;
  for (const auto& c : o->components())
    if (c->lifetime().alive() && c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<H*>(c.get())) targets.push_back(h);
  for (H* h : targets) call(*h);  // a handler may add or remove components
}

bool contains(const std::vector<Handle<GameObject>>& chain, const GameObject* o) {
  return std::any_of(chain.begin(), chain.end(), [&](const Handle<GameObject>& h) { return h.get() == o; });
}

}  // namespace

// Still answers inside the up and click handlers, since the press is cleared after they return.
GameObject* PointerDispatcher::pressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() || !it->second.down ? nullptr : it->second.press.get();
}

// Compares the old and new chains of object plus parents, so moving between two buttons on one
// panel exits the first and enters the second while the panel hears nothing. A null top gives an
// empty chain: everything exits.
void PointerDispatcher::hover(State& s, PointerEventData& data, GameObject* top) {
  std::vector<Handle<GameObject>> chain;
  for (GameObject* o = top; o; o = o->parent()) chain.emplace_back(o);
  data.pointerEnter = top;
  const auto old = s.hovered;
  s.hovered = chain;
  for (const auto& h : old)
    if (GameObject* o = h.get(); o && !contains(chain, o))
      send<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.onPointerExit(data); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)  // outermost first
    if (GameObject* o = it->get(); o && !contains(old, o))
      send<PointerEnterHandler>(o, [&](PointerEnterHandler& x) { x.onPointerEnter(data); });
}

void PointerDispatcher::handle(const PointerEvent& e, const HitTest& hit) {
  State& s = pointers_[e.pointerId];
  PointerEventData data;
  data.pointerId = e.pointerId;
  data.position = e.position;
  // Must be read before s.position is overwritten below.
  data.delta = e.position - s.position;
  data.pressPosition = s.pressPosition;
  data.pointerPress = s.press.get();
  // True for any event while the press is held, the release included; no minimum movement is asked
  // for.
  data.dragging = s.down;
  s.position = e.position;
  GameObject* top = hit(e.position);

  switch (e.type) {
    case PointerEvent::Type::Move:
      hover(s, data, top);
      if (s.down)
        send<DragHandler>(s.drag.get(), [&](DragHandler& h) { h.onDrag(data); });
      break;

    case PointerEvent::Type::Down: {
      hover(s, data, top);
      s.down = true;
      s.pressPosition = data.pressPosition = e.position;
      // Each kind is looked up separately, so a press on a button in a draggable list can click
      // the button and drag the list. With no down handler, the click object takes the press and
      // gets the up event.
      GameObject* press = handlerFor<PointerDownHandler>(top);
      s.click = handlerFor<PointerClickHandler>(top);
      s.drag = handlerFor<DragHandler>(top);
      s.press = press ? press : s.click.get();
      data.pointerPress = s.press.get();
      data.dragging = false;
      send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.onPointerDown(data); });
      break;
    }

    case PointerEvent::Type::Up: {
      hover(s, data, top);
      data.pointerPress = s.press.get();
      send<PointerUpHandler>(s.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });
      // Looked up again after the up handlers ran, so a click handler they disabled gets no click.
      if (GameObject* click = s.click.get(); click && handlerFor<PointerClickHandler>(top) == click)
        send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.onPointerClick(data); });
      s.down = false;
      s.press.reset();
      s.click.reset();
      s.drag.reset();
      if (e.pointerId != 0) {  // a lifted finger is gone: it leaves what it was over
        data.pointerPress = nullptr;
        hover(s, data, nullptr);
        // Comes last because s refers to this entry. The mouse keeps its entry, and with it its
        // hover chain and last position.
        pointers_.erase(e.pointerId);
      }
      break;
    }
  }
}

}  // namespace eng
