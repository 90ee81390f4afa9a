#pragma once
// GameObjectTutorial: one tutorial hint of the in-level interface.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

struct GameObjectTutorial {
  eng::Handle<eng::GameObject> objTutorial;

  /// The first hint of the list whose object has this tag, or nullptr.
  static eng::GameObject* FirstWithTag(const std::vector<GameObjectTutorial>& list, std::string_view tag) {
    for (const auto& t : list)
      if (t.objTutorial && t.objTutorial->compareTag(tag)) return t.objTutorial.get();
    return nullptr;
  }
};
