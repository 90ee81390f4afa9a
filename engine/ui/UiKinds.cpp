#include "engine/ui/UiKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

std::uint8_t uiKinds(const Component& c) {
  // Keyed by the address of the type's type_info: two addresses for one
  // type (possible across shared objects) only give two equal entries.
  thread_local std::unordered_map<const std::type_info*, std::uint8_t> known;
  const std::type_info* type = &typeid(c);
  if (const auto it = known.find(type); it != known.end()) return it->second;
  std::uint8_t kinds = 0;
  if (dynamic_cast<const CanvasGroup*>(&c)) kinds |= ui_kind::Group;
  if (dynamic_cast<const Graphic*>(&c)) kinds |= ui_kind::Graphic;
  if (dynamic_cast<const Button*>(&c)) kinds |= ui_kind::Button;
  if (dynamic_cast<const FocusScope*>(&c)) kinds |= ui_kind::Scope;
  if (dynamic_cast<const RectTransform*>(&c)) kinds |= ui_kind::Rect;
  known.emplace(type, kinds);
  return kinds;
}

Component* firstOfKind(const GameObject& o, std::uint8_t kind) {
  for (const auto& c : o.components())
    if ((uiKinds(*c) & kind) && c->lifetime().alive()) return c.get();
  return nullptr;
}

}  // namespace eng
