#pragma once
// Component: a piece of data or behaviour attached to a scene object.
//
// Engine components (renderers, colliders, bodies, audio sources) derive
// from Component directly and react to being attached, switched live or
// removed. Game code derives from Behaviour, which adds the frame hooks.
// A component is "live" while it is enabled and its object is active in
// the hierarchy.
#include <cstddef>
#include <new>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SmallBlocks.h"

namespace eng {

class Engine;
class GameObject;

/// What changed on an object that a watching component hears of.
enum class ObjectChange {
  Moved,       ///< its transform or an ancestor's (position, rotation, scale)
  Reparented,  ///< it or an ancestor was given a new parent
  Layer,       ///< its own layer
  StayListenerAdded,  ///< a behaviour that may handle trigger stays joined it
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Components live in the engine's pools of small blocks (SmallBlocks.h).
  static void* operator new(std::size_t size) { return allocateSmallBlock(size); }
  static void operator delete(void* block, std::size_t size) { freeSmallBlock(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t size, std::align_val_t align) {
    ::operator delete(block, size, align);
  }

  GameObject& gameObject() const { return *object_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled and the object active in the hierarchy.
  bool isActiveAndEnabled() const;

  const Lifetime& lifetime() const { return lifetime_; }
  /// Destruction of this component, or of its object, has been requested.
  bool isPendingDestroy() const;

 protected:
  /// Called once, right after the component is attached to its object.
  virtual void onAttached() {}
  /// Called when the component becomes live or stops being live.
  virtual void onLiveChanged(bool /*live*/) {}
  /// Called once, just before the component is destroyed.
  virtual void onRemoved() {}
  /// From the constructor: the component is told of every transform change
  /// of its object and of the object's ancestors, of new parents and of
  /// layer changes (onObjectChanged). Objects with no watcher below them
  /// are moved at no extra cost.
  void watchObject() { watchesObject_ = true; }
  /// Called at once, whatever the component's liveness; keep it cheap (note
  /// the change, act on it later).
  virtual void onObjectChanged(ObjectChange /*change*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  // The flags sit in the lifetime's spare room, and a derived class's first
  // small fields in what is left after them: a level holds tens of
  // thousands of components.
  GameObject* object_ = nullptr;
  [[no_unique_address]] Lifetime lifetime_;
  bool behaviour_ = false;  // a Behaviour: the engine tells it apart without a cast
  bool enabled_ = true;
  bool live_ = false;  // last state reported through onLiveChanged
  bool pendingDestroy_ = false;
  bool watchesObject_ = false;
};

}  // namespace eng
