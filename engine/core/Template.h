#pragma once
// Template: code that builds a configured object tree (the game's
// prefabs). Engine::instantiate() creates the root, runs the builder with
// awake() held back, then wakes the whole tree, so builders set tuning
// fields before any behaviour sees them.
#include <functional>
#include <string>

namespace eng {

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace eng
