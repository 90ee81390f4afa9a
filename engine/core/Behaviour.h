#pragma once
// Behaviour: the base of every game behaviour.
//
// The engine calls the hooks below; see docs/ARCHITECTURE.md for their
// order within a frame. Tuning fields are public members set by the
// template that builds the object, before awake() runs.
//
// Scheduled calls are named, like the game's design names them
// ("WalkAnimation", "IncreaseJump"): cancelling by name cancels every
// pending call of that name in this behaviour, and no other behaviour's.
// Scheduled calls and sequences stop when the object is deactivated or
// destroyed; disabling the behaviour alone does not stop them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"

namespace eng {

class Collider2D;
struct Collision2D;
struct Time;

class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = true; }

  // --- hooks, in the order the engine first calls them -------------------
  /// Once, when the object is first active (tuning fields are set by then).
  virtual void awake() {}
  /// Each time the behaviour becomes live (enabled, object active).
  virtual void onEnable() {}
  /// Once, before the first frame or physics step in which it is live.
  virtual void start() {}
  // The per-step and per-frame hooks: a behaviour that keeps the empty
  // default of one is not called for it again (most behaviours only react
  // to contacts, calls or sequences, and a long level holds thousands).
  /// Every physics step (0.02 s of game time).
  virtual void fixedUpdate();
  /// Every frame.
  virtual void update();
  /// Every frame, after every update, tween, scheduled call and sequence.
  virtual void lateUpdate();
  /// Each time the behaviour stops being live.
  virtual void onDisable() {}
  /// Once, when the behaviour or its object is destroyed.
  virtual void onDestroy() {}

  /// While held, fixedUpdate() is not called. The behaviour keeps its place
  /// among the others, so once released (even in the middle of a step, by
  /// a behaviour before it) it is called from that place again. For many
  /// behaviours that provably have nothing to do for a while (an enemy far
  /// from the camera waiting to be seen), so a long level's step does not
  /// call them all.
  void holdFixedUpdate(bool held);

  // Contacts of colliders on this behaviour's object, after each physics step.
  // The empty defaults note that the behaviour does not handle the kind, so
  // the physics stops delivering it (stays are then not even gathered).
  virtual void onTriggerEnter(Collider2D& other);
  /// Every physics step while a trigger contact lasts.
  virtual void onTriggerStay(Collider2D& other);
  virtual void onTriggerExit(Collider2D& other);
  virtual void onCollisionEnter(const Collision2D& collision);

  enum ContactHook : unsigned char { kHookEnter = 1, kHookStay = 2, kHookExit = 4, kHookCollision = 8 };
  /// The step, frame and late-frame hooks, as bits of frameHooksLeftDefault().
  enum FrameHookBit : unsigned char { kBitFixed = 1, kBitUpdate = 2, kBitLate = 4, kBitStart = 8 };
  /// The behaviour showed it does not handle this kind of contact.
  bool ignoresContact(ContactHook hook) const { return (ignoredContacts_ & hook) != 0; }

  // --- scheduled calls by name (game time) --------------------------------
  void invoke(std::string_view name, float delay, std::function<void()> call);
  /// First call after `delay`, then every `rate` seconds (at most once a frame).
  void invokeRepeating(std::string_view name, float delay, float rate, std::function<void()> call);
  /// Cancels every pending call of this name scheduled by this behaviour.
  void cancelInvoke(std::string_view name);
  /// Cancels every pending call scheduled by this behaviour.
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;

  // --- sequences -----------------------------------------------------------
  /// Runs the sequence now up to its first wait; it then resumes each frame.
  SequenceId startSequence(Sequence sequence);
  void stopSequence(SequenceId id);
  void stopAllSequences();

  // --- tweens ---------------------------------------------------------------
  /// Starts tweens that belong to this behaviour: destroying it or its
  /// object ends them without a step or a completion.
  OwnedTweens tweens();

  // --- shortcuts -------------------------------------------------------------
  const Time& time() const;

 private:
  friend class Engine;
  template <class T>
  friend void noteDefaultHooks(T& behaviour);
  void ignoreContact(ContactHook hook);
  unsigned char ignoredContacts_ = 0;
  /// Frame hooks (and start()) its class is known to leave as the empty
  /// default: it is never put on their lists (FrameHookBit).
  unsigned char defaultFrameHooks_ = 0;
  /// Places in the engine's lists of behaviours called each step, frame and
  /// late frame; kNotListed once the hook showed it is the empty default.
  /// 32 bits each: a level holds tens of thousands of behaviours, each a
  /// little smaller so.
  static constexpr std::uint32_t kNotListed = ~std::uint32_t{0};
  std::uint32_t hookIndex_[3] = {kNotListed, kNotListed, kNotListed};
  std::uint32_t startIndex_ = 0;  ///< place in the list waiting for start()
  bool startQueued_ = false;
  bool everScheduled_ = false;  ///< has scheduled a call: cancelling must look for them
  bool everSequenced_ = false;  ///< has run a sequence
  bool awakened_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

namespace hookcheck {
// Whether the class T leaves a hook as Behaviour's: true only when the
// hook named through T is Behaviour's own, so no class from Behaviour down
// to T declares it. A declaration the check cannot name (a private one)
// counts as handling the hook, which costs only the one call it always did.
template <class Default, class AlwaysVoid, template <class> class Op, class T>
struct Named {
  using type = Default;
};
template <class Default, template <class> class Op, class T>
struct Named<Default, std::void_t<Op<T>>, Op, T> {
  using type = Op<T>;
};
template <template <class> class Op, class T, class Own>
inline constexpr bool kLeftDefault = std::is_same_v<typename Named<void, void, Op, T>::type, Own>;

template <class T>
using FixedOf = decltype(&T::fixedUpdate);
template <class T>
using UpdateOf = decltype(&T::update);
template <class T>
using LateOf = decltype(&T::lateUpdate);
template <class T>
using StartOf = decltype(&T::start);
template <class T>
using EnterOf = decltype(&T::onTriggerEnter);
template <class T>
using StayOf = decltype(&T::onTriggerStay);
template <class T>
using ExitOf = decltype(&T::onTriggerExit);
template <class T>
using CollisionOf = decltype(&T::onCollisionEnter);
}  // namespace hookcheck

/// Before a behaviour of class T is attached: notes the hooks T leaves as
/// the empty defaults, so the engine never lists the behaviour for them
/// and the physics never offers it those contacts (a level holds tens of
/// thousands of behaviours, most with none of the frame hooks). Each
/// default would only have taken the behaviour off on its first call.
template <class T>
void noteDefaultHooks(T& behaviour) {
  using namespace hookcheck;
  using Hook = void (Behaviour::*)();
  using TriggerHook = void (Behaviour::*)(Collider2D&);
  using CollisionHook = void (Behaviour::*)(const Collision2D&);
  Behaviour& b = behaviour;
  if constexpr (kLeftDefault<FixedOf, T, Hook>) b.defaultFrameHooks_ |= Behaviour::kBitFixed;
  if constexpr (kLeftDefault<UpdateOf, T, Hook>) b.defaultFrameHooks_ |= Behaviour::kBitUpdate;
  if constexpr (kLeftDefault<LateOf, T, Hook>) b.defaultFrameHooks_ |= Behaviour::kBitLate;
  if constexpr (kLeftDefault<StartOf, T, Hook>) b.defaultFrameHooks_ |= Behaviour::kBitStart;
  if constexpr (kLeftDefault<EnterOf, T, TriggerHook>) b.ignoredContacts_ |= Behaviour::kHookEnter;
  if constexpr (kLeftDefault<StayOf, T, TriggerHook>) b.ignoredContacts_ |= Behaviour::kHookStay;
  if constexpr (kLeftDefault<ExitOf, T, TriggerHook>) b.ignoredContacts_ |= Behaviour::kHookExit;
  if constexpr (kLeftDefault<CollisionOf, T, CollisionHook>) b.ignoredContacts_ |= Behaviour::kHookCollision;
}

}  // namespace eng
