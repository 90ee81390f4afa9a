#pragma once
// Puts a text on a label object, or on the caption of a button object.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

inline void SetLabelText(const eng::Handle<eng::GameObject>& o, std::string_view s) {
  if (!o) return;
  eng::Text* t = o->getComponent<eng::Text>();
  if (!t)
    if (eng::GameObject* caption = o->find("Caption")) t = caption->getComponent<eng::Text>();
  if (t) t->text = std::string(s);
}
