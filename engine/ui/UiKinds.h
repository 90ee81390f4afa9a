#pragma once
// UiKinds: which interface roles a component plays (a CanvasGroup, a
// Graphic, a Button, a FocusScope, a RectTransform), known by its
// dynamic type. The interface is laid out and its focus found every
// frame; a dynamic_cast per component and role cost more than all the
// rest of that walk, so each dynamic type is asked once and remembered.
#include <cstdint>

namespace eng {

class Component;
class GameObject;

namespace ui_kind {
enum : std::uint8_t { Group = 1, Graphic = 2, Button = 4, Scope = 8, Rect = 16 };
}

/// The roles of `c`: a mask of ui_kind bits.
std::uint8_t uiKinds(const Component& c);

/// The first live (not destroyed) component of `o` with role `kind`, or
/// nullptr; as GameObject::getComponent for that role.
Component* firstOfKind(const GameObject& o, std::uint8_t kind);

}  // namespace eng
