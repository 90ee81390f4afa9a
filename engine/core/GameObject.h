#pragma once
// GameObject: a node of the scene tree.
//
// It has a name, a tag, a layer, an active flag, a parent and children, a
// transform (local position, rotation quaternion and scale) and owns its
// components. Objects are created and destroyed through the Engine; the
// engine owns them. World transforms are worked out from the parent chain
// on demand; a parent's rotation and scale apply to its children (the half
// turn about y that makes an object face left mirrors its children's x).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SmallBlocks.h"

namespace eng {

class Behaviour;
class Engine;
/// Behaviour.h: notes the hooks a behaviour's class leaves as defaults.
template <class T>
void noteDefaultHooks(T& behaviour);

class GameObject {
 public:
  GameObject(Engine& engine, std::string name, std::uint64_t id);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // Objects live in the engine's pools of small blocks (SmallBlocks.h).
  static void* operator new(std::size_t size) { return allocateSmallBlock(size); }
  static void operator delete(void* block, std::size_t size) { freeSmallBlock(block, size); }

  Engine& engine() const { return engine_; }
  std::uint64_t id() const { return id_; }
  const Lifetime& lifetime() const { return lifetime_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return *tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return *tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates the object and, through it, its subtree.
  /// Deactivation stops the scheduled calls and sequences of every
  /// behaviour in the subtree.
  void setActive(bool active);

  /// Survives scene loads (applies to the whole subtree of a root object).
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  void setDontDestroyOnLoad(bool on) { dontDestroyOnLoad_ = on; }
  /// Destruction has been requested (it happens at the end of the frame).
  bool isPendingDestroy() const { return pendingDestroy_; }

  // --- hierarchy ----------------------------------------------------------
  GameObject* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world position is kept.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  const PooledVector<GameObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  /// Finds a descendant by a path of names ("Sprite" or "Body/Feet").
  GameObject* find(std::string_view path) const;
  GameObject& root();
  bool isDescendantOf(const GameObject& other) const;

  // --- transform -----------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; touch(); }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) { localRotation_ = q; touch(); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; touch(); }

  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  /// Product of the scales down the parent chain.
  Vec3 lossyScale() const;
  /// position(), rotation() and lossyScale() at once, from one walk up the
  /// parent chain (each alone walks it again), with the same results.
  struct WorldTransform {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  WorldTransform worldTransform() const;
  /// A point in this object's local space, in world space.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  void translate(Vec3 delta) { setPosition(position() + delta); }
  /// Counts changes of this object's own transform; bodies use it to see
  /// that game code moved an object.
  std::uint32_t transformVersion() const { return transformVersion_; }

  // --- components ------------------------------------------------------------
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    if constexpr (std::is_base_of_v<Behaviour, T>) noteDefaultHooks(ref);
    attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->lifetime().alive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->lifetime().alive()) out.push_back(t);
    return out;
  }
  /// This object first, then its descendants depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_)
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const PooledVector<std::unique_ptr<Component>>& components() const { return components_; }
  /// The behaviours among the components, in the same order (kept as they are added).
  const PooledVector<Behaviour*>& behaviours() const { return behaviours_; }
  /// Some behaviour here may handle trigger stays (none has shown it does not).
  bool hasStayListeners() const { return stayListeners_ > 0; }
  /// Physics bodies attached here (kept by the body itself), so a walk up
  /// the parent chain for the nearest body looks at objects holding one only.
  std::uint32_t bodyCount() const { return bodyCount_; }

 private:
  friend class Engine;
  friend class Behaviour;
  friend class Rigidbody2D;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (GameObject* c : children_) c->collectInChildren<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> component);
  void touch() {
    ++transformVersion_;
    if (watchedBelow_) notifySubtree(ObjectChange::Moved);
  }
  /// Tells the watching components here and below of a change; clears the
  /// mark of subtrees found to hold none.
  bool notifySubtree(ObjectChange change);
  /// Tells the watching components of this object alone.
  void notifyOwn(ObjectChange change);
  /// A behaviour that may handle trigger stays joined (watchers hear of it).
  void addStayListener();
  /// This object and its ancestors have a watching component at or below them.
  void markWatched();
  void refreshActiveInHierarchy();

  /// The one copy of a tag every object with it points at.
  static const std::string* internTag(std::string tag);
  static const std::string* untagged();

  // Laid out without holes: a level holds tens of thousands of objects.
  Engine& engine_;
  std::uint64_t id_;
  std::string name_;
  const std::string* tag_ = untagged();
  GameObject* parent_ = nullptr;
  PooledVector<GameObject*> children_;
  PooledVector<std::unique_ptr<Component>> components_;
  PooledVector<Behaviour*> behaviours_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  int layer_ = 0;
  std::uint32_t transformVersion_ = 0;
  std::uint32_t bodyCount_ = 0;
  std::uint32_t stayListeners_ = 0;
  // The flags below sit in the lifetime's spare room.
  [[no_unique_address]] Lifetime lifetime_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dontDestroyOnLoad_ = false;
  bool pendingDestroy_ = false;
  bool pendingFree_ = false;  // destroyed, memory released at compaction
  // Some component at or below this object may watch it (never false when
  // one does; cleared when a walk finds none).
  bool watchedBelow_ = false;
};

}  // namespace eng
