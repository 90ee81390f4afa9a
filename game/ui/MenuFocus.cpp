/*
 * Adds a focus scope to the panel; with a null `first`, the scope's firstSelected is left for the
 * caller to set.
 */
#include "game/ui/MenuFocus.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"

eng::FocusScope& MenuFocus(eng::GameObject& panel, eng::GameObject* first, std::function<void()> back) {
  auto& scope = panel.addComponent<eng::FocusScope>();
  if (first) scope.firstSelected = first->getComponent<eng::Button>();
  scope.onBack = std::move(back);
  return scope;
}
