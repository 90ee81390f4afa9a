#pragma once
// MSDK::PersistentSingleton<T>: base of behaviours that live for the whole
// run (the advertising facade, the level manager).
//
// Instance() returns the instance, creating an object named
// "[PersistentSingleton-" + T::kTypeName + "]" when none exists. The first
// instance survives scene loads; one placed in a scene that loads again
// removes its own object, so the instance is never duplicated.
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace MSDK {

template <class T>
class PersistentSingleton : public eng::Behaviour {
 public:
  static T* Instance() {
    if (T* t = _instance.get()) return t;
    eng::Engine* engine = eng::Engine::current();
    if (!engine) return nullptr;
    if (T* found = engine->findObjectOfType<T>()) {
      _instance = found;
      return found;
    }
    eng::GameObject& obj = engine->createObject("[PersistentSingleton-" + std::string(T::kTypeName) + "]");
    return &obj.addComponent<T>();
  }

  /// The instance when one exists; never creates one.
  static T* Existing() { return _instance.get(); }

  void awake() final {
    if (T* other = _instance.get(); other && other != static_cast<T*>(this)) {
      engine().destroy(gameObject());
      return;
    }
    _instance = static_cast<T*>(this);
    gameObject().root().setDontDestroyOnLoad(true);
    _enabled = true;
    OnAwake();
  }

 protected:
  virtual void OnAwake() {}
  static inline eng::Handle<T> _instance;
  static inline bool _enabled = false;
};

}  // namespace MSDK
