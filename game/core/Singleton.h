#pragma once
// Singleton<T>: base of behaviours of which a scene holds one instance
// (the in-level interface, the menu, the effects, Wait).
//
// Ins() returns the registered instance; when there is none it looks for
// an object of type T in the loaded scenes, and when there is none either
// it creates an object named after T (T::kTypeName) carrying a T. A second
// instance created while one is registered removes its own object. The
// instance dies with its scene and the next scene's registers itself.
//
// Derived classes declare `static constexpr std::string_view kTypeName`
// and put their creation work in OnAwake(): the base's awake() registers
// the instance first.
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

template <class T>
class Singleton : public eng::Behaviour {
 public:
  static T* Ins() {
    if (T* t = m_ins.get(); t && !t->gameObject().isPendingDestroy()) return t;
    eng::Engine* engine = eng::Engine::current();
    if (!engine) return nullptr;
    if (T* found = engine->findObjectOfType<T>()) {
      m_ins = found;
      return found;
    }
    eng::GameObject& obj = engine->createObject(std::string(T::kTypeName));
    T& created = obj.addComponent<T>();  // registers itself in awake()
    m_ins = &created;
    return &created;
  }

  /// Registers this behaviour as the instance, or removes its object when
  /// another instance is registered. With `destroyOnload` false the root of
  /// its hierarchy survives scene loads.
  void MakeSingleton(bool destroyOnload) {
    if (T* other = m_ins.get(); other && other != static_cast<T*>(this)) {
      engine().destroy(gameObject());
      duplicate_ = true;
      return;
    }
    m_ins = static_cast<T*>(this);
    if (!destroyOnload) gameObject().root().setDontDestroyOnLoad(true);
  }

  void awake() final {
    MakeSingleton(true);
    if (!duplicate_) OnAwake();
  }

 protected:
  virtual void OnAwake() {}
  static inline eng::Handle<T> m_ins;

 private:
  bool duplicate_ = false;
};
