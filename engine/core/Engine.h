#pragma once
// Engine: the runtime that owns the scene objects and runs the frame.
//
// One Engine exists per running game (tests make their own). It owns the
// objects, the clock, input, random numbers, tweens, scenes, scheduled
// calls, sequences and the subsystems (physics, rendering, audio), and
// runs them in a fixed order each frame; docs/ARCHITECTURE.md lists it.
// Everything runs on one thread. Engine::current() is the engine most
// recently created, for the few places (singleton accessors) that have no
// object at hand.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace eng {

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine* current();

  // --- objects ---------------------------------------------------------------
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Builds the template's tree at a world position, under `parent` when given.
  GameObject& instantiate(const Template& t, Vec3 position, GameObject* parent = nullptr);
  GameObject& instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent);
  /// Destroys the object and its subtree at the end of this frame.
  void destroy(GameObject& obj);
  /// Destroys the object after `delay` seconds of game time.
  void destroy(GameObject& obj, float delay);
  /// Destroys one component at the end of this frame.
  void destroy(Component& component);
  /// Destroys at once. Never call it on the object whose hook is running.
  void destroyImmediate(GameObject& obj);

  /// First active object with this name, in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if (o && !o->pendingFree_ && (includeInactive || o->activeInHierarchy()))
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (o && !o->pendingFree_ && (includeInactive || o->activeInHierarchy()))
        for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
  }
  std::size_t objectCount() const;

  /// Runs `build` with awake() held back, then wakes what it created, in
  /// creation order. Scene builders and templates run inside one.
  void buildScope(const std::function<void()>& build);

  // --- services ------------------------------------------------------------------
  const Time& time() const { return time_; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Random& random() { return random_; }
  Tweener& tweens() { return tweens_; }

  /// The subsystem of this kind, created on first use as T(Engine&).
  template <class T>
  T& system() {
    if (T* s = findSystem<T>()) return *s;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    for (const auto& [type, s] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
  }

  // --- scenes ----------------------------------------------------------------------
  using SceneBuilder = std::function<void(Engine&)>;
  void registerScene(std::string name, SceneBuilder build);
  bool hasScene(std::string_view name) const;
  /// Loads the scene at the end of this frame.
  void loadScene(std::string_view name);
  /// Loads the scene at the end of the next frame, then calls `onLoaded`.
  void loadSceneAsync(std::string_view name, std::function<void()> onLoaded = {});
  const std::string& activeScene() const { return activeScene_; }
  /// Calls `listener` after every scene load from now on; returns an id for removing it.
  int addSceneLoadedListener(std::function<void(const std::string&)> listener);
  void removeSceneLoadedListener(int id);

  // --- the frame ----------------------------------------------------------------------
  /// Runs one frame that took `realDeltaSeconds` of real time.
  void frame(float realDeltaSeconds);
  /// Asks every subsystem to draw the frame.
  void render();
  /// Draws the object (and what hangs below it) this far from where it
  /// is, in world units, in the next render only; logic never sees it.
  /// The offset is the object's whole displacement: one already given to
  /// an ancestor is part of it, not added to it. Moving bodies are drawn
  /// between their last two physics poses this way, and a camera following
  /// one with them. Offsets are forgotten at the start of every frame.
  /// `turnDegrees` turns it about z on the spot as well (not carried to
  /// what hangs below a turned object's own turn).
  void setDrawOffset(GameObject& obj, Vec3 offset, float turnDegrees = 0);
  /// The offset asked for this object so far in this frame (zero if none).
  Vec3 drawOffset(const GameObject& obj) const;
  /// Set by the game to end the run (the window's close button does it too).
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class Component;
  friend struct Sequence::promise_type;

  struct ScheduledCall {
    double due;
    std::uint64_t seq;
    Behaviour* owner;
    std::string name;
    std::function<void()> call;
    float rate;
    bool repeating;
    bool cancelled;
  };
  struct RunningSequence {
    SequenceId id;
    Behaviour* owner;
    Sequence::Handle handle;
    std::int64_t suspendedFrame;
    bool stopped;
    SequenceId parent = 0;  ///< the sequence that awaits this one
  };
  struct DelayedDestroy {
    double due;
    Handle<GameObject> object;
  };
  struct DrawOffset {
    Handle<GameObject> object;
    Vec3 offset;
    float turn = 0;  ///< degrees about z
    Vec3 savedLocal;  ///< the object's local pose while drawn moved
    Quat savedRotation;
  };
  struct PendingScene {
    std::string name;
    std::function<void()> onLoaded;
    std::int64_t notBeforeFrame;
  };

  // The lists of behaviours whose step, frame and late-frame hooks are
  // called, each in creation order, with holes until the end of the frame.
  enum FrameHook : std::size_t { kFixedHook = 0, kUpdateHook = 1, kLateHook = 2 };
  void unlistHook(Behaviour& b, FrameHook hook);
  /// From a hook's empty default: takes the behaviour off that hook's list.
  static void unlistDefaultHook(Behaviour& b, FrameHook hook);
  void unlistAllHooks(Behaviour& b);
  void holdHook(Behaviour& b, FrameHook hook, bool held);
  /// Sets the component's liveness (and, for a behaviour, its marks in the lists).
  void setLive(Component& c, bool live);
  template <class Call>
  void walkHook(FrameHook hook, Call call);

  // component and activation plumbing
  static Behaviour* asBehaviour(Component& c);
  void attached(GameObject& obj, Component& c);
  void refreshLive(Component& c);
  void wake(Behaviour& b);
  void activationChanged(GameObject& obj, bool nowActive);
  void objectDeactivated(GameObject& obj);

  // frame phases
  void runPendingStarts();
  void runFixedStep();
  void runScheduledCalls();
  void runSequences();
  void endOfFrame();
  void destroyNow(GameObject& obj);
  void destroyComponentNow(Component& c);
  void compact();
  void compactBehaviours();
  void compactPendingStarts();
  void performSceneLoad(PendingScene scene);
  void applyDrawOffsets();
  void restoreDrawOffsets();

  // scheduled calls and sequences on behalf of behaviours
  void schedule(Behaviour& owner, std::string_view name, float delay, float rate, bool repeating,
                std::function<void()> call);
  void cancelScheduled(const Behaviour& owner, std::string_view name, bool all);
  bool isScheduled(const Behaviour& owner, std::string_view name, bool any) const;
  SequenceId startSequence(Behaviour& owner, Sequence sequence);
  void stopSequences(const Behaviour& owner, SequenceId id, bool all);
  void resumeSequence(std::size_t index);
  /// Starts a sequence awaited by the running one; 0 when it is already over.
  SequenceId startInnerSequence(Sequence sequence);
  /// Marks the sequence and every sequence it awaits, however deep, stopped.
  void stopSequenceTree(std::size_t index);
  std::size_t sequenceIndex(SequenceId id) const;

  Time time_;
  double fixedAccumulator_ = 0;
  Input input_;
  Random random_;
  Tweener tweens_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t nextObjectId_ = 1;
  std::vector<Behaviour*> hookLists_[3];  ///< by FrameHook; creation order, holes until the end of the frame
  /// Beside each list: why the behaviour is passed over (0: it is called
  /// when live and started); it keeps its place either way.
  static constexpr unsigned char kHeldAsked = 1;    ///< it asked to be held
  static constexpr unsigned char kHeldNotLive = 2;  ///< it is not live
  std::vector<unsigned char> hookHeld_[3];
  bool hookHoles_[3] = {false, false, false};
  std::vector<Behaviour*> pendingStart_;
  std::vector<Behaviour*> pendingAwake_;
  int buildDepth_ = 0;

  std::vector<ScheduledCall> calls_;
  std::uint64_t nextCallSeq_ = 1;
  std::vector<RunningSequence> sequences_;
  SequenceId nextSequenceId_ = 1;
  SequenceId runningSequence_ = 0;

  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  bool needsCompaction_ = false;

  std::vector<std::pair<std::string, SceneBuilder>> scenes_;
  std::string activeScene_;
  std::vector<PendingScene> pendingScenes_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneLoadedListeners_;
  int lastSceneListenerId_ = 0;

  std::vector<DrawOffset> drawOffsets_;
  std::unordered_map<std::uint64_t, std::size_t> drawOffsetIndex_;  ///< by object id
  bool drawOffsetsApplied_ = false;

  std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> systems_;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace eng
