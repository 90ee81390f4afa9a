#pragma once
// PointerDispatcher: turns raw pointer events into interface events on
// the handlers of the objects under the pointers (see PointerEvents.h for
// the rules). It remembers, per pointer, what it hovers, what took its
// press and what it drags; a destroyed object simply stops receiving.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class PointerDispatcher {
 public:
  /// The top-most object catching the pointer at a screen point, or nullptr.
  using HitTest = std::function<GameObject*(Vec2)>;

  void handle(const PointerEvent& e, const HitTest& hit);
  /// The object that took this pointer's press (nullptr when not pressed).
  GameObject* pressedObject(int pointerId) const;
  /// Forgets every pointer (scene change).
  void reset() { pointers_.clear(); }

 private:
  struct State {
    std::vector<Handle<GameObject>> hovered;  ///< the object under the pointer and its parents
    Handle<GameObject> press, click, drag;
    bool down = false;
    Vec2 position, pressPosition;
  };
  void hover(State& s, PointerEventData& data, GameObject* top);

  std::map<int, State> pointers_;
};

}  // namespace eng
