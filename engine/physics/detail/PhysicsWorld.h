#pragma once
// PhysicsWorld: the machinery behind Physics2D. It owns the Box2D world,
// knows every body and collider, keeps them in step with their objects and
// turns what happened in a step into contact reports.
//
// A step: bodies whose objects game code moved are moved (a short move of a
// kinematic body becomes a velocity for the step), colliders that changed
// are brought up to date (owner body, box, fixture), Box2D steps, bodies
// write their poses back, world boxes are refreshed, trigger pairs are
// worked out and the reports are delivered. Box2D is never changed from
// inside its callbacks.
//
// Colliders that may have changed wait in a list: a setting set, their
// object or an ancestor moved, turned, scaled or given a new parent, their
// layer, their liveness or their body's changed. Only those are looked at,
// so a step costs what changed, not how many colliders there are.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/Component.h"

#include "engine/physics/detail/BoxGeometry.h"
#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/SolidContacts.h"
#include "engine/physics/detail/StaticRegions.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace eng {
class Collider2D;
class Engine;
class GameObject;
class Rigidbody2D;
struct RaycastHit2D;
}  // namespace eng

namespace eng::detail {

struct BodyState;
struct ColliderState;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  b2World& box2d() { return *world_; }
  const b2World& box2d() const { return *world_; }

  // --- bodies ---------------------------------------------------------------
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  /// The body's component liveness or `simulated` changed.
  void refreshBodyEnabled(Rigidbody2D& rb);
  /// Applies a fixed mass after Box2D recomputed it.
  void applyMass(Rigidbody2D& rb);
  /// The body's object (or an ancestor) moved or was given a new parent.
  void bodyObjectChanged(Rigidbody2D& rb);
  void bodyTypeChanged(Rigidbody2D& rb);
  /// The body is synced with its object at the next step.
  void queueBody(Rigidbody2D& rb);

  // --- colliders -------------------------------------------------------------
  void addCollider(Collider2D& c);
  void colliderLiveChanged(Collider2D& c, bool live);
  /// A setting of the collider changed.
  void colliderChanged(Collider2D& c) { queue(c); }
  /// Its object (or an ancestor) moved, was given a new parent, or its layer changed.
  void colliderObjectChanged(Collider2D& c, ObjectChange change);
  void removeCollider(Collider2D& c);
  static bool isTracked(const Collider2D& c);
  Rect bounds(const Collider2D& c) const;

  // --- filtering --------------------------------------------------------------
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  void setIgnored(Collider2D& a, Collider2D& b, bool ignore);
  bool isIgnored(const Collider2D& a, const Collider2D& b) const;
  bool isIgnored(const ColliderState& a, const ColliderState& b) const;
  /// Layers and ignore list (solid and trigger contacts).
  bool mayTouch(const Collider2D& a, const Collider2D& b) const;
  /// A pair the trigger tracking considers: one side a trigger, not parts of
  /// one body, nor bodiless colliders of one object or of an object and its
  /// descendants.
  bool mayTrigger(const ColliderState& a, const ColliderState& b) const;

  // --- queries ----------------------------------------------------------------
  std::vector<Collider2D*> overlapPoint(Vec2 p, int layerMask) const;
  std::vector<Collider2D*> overlapBox(Vec2 center, Vec2 size, int layerMask) const;
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const;

  // --- the step ---------------------------------------------------------------
  void step(float dt);
  /// After the frame's updates and tweens: samples kinematic bodies that game code moved.
  void lateFrame();
  /// Asks the engine to draw every moving body between its last two poses.
  void beforeRender();
  /// Where the body is drawn this frame: between its last two physics
  /// poses, or where game code put it since the last step.
  Vec2 drawnPosition(const Rigidbody2D& rb) const;
  /// Colliders going away with a scene send no reports, and their Box2D
  /// bodies are dropped together (the whole Box2D world when nothing else
  /// is left in it) before Box2D is next asked to make or step anything.
  void sceneUnloading() { unloading_ = true; }
  /// Solid boxes without a body that stand still share a Box2D body per
  /// region (on by default; see StaticRegions). Off, each has a body of
  /// its own. Applies to fixtures made from then on.
  void setShareStaticBodies(bool on) { shareStatic_ = on; }
  std::size_t staticRegionCount() const { return regions_.regionCount(); }
  /// A body was given a force: the next step clears forces after it.
  void forceApplied() { forcesApplied_ = true; }

  /// Wakes the bodies touching `body` before it is teleported or switched
  /// (Box2D would leave them asleep, hanging in the air). Box2D itself wakes
  /// them when a touching contact is destroyed.
  static void wakeTouching(b2Body& body);

  /// A reference to the collider that reads as gone once it is removed.
  ColliderRef ref(Collider2D& c) const;
  /// The collider, or null once it is gone.
  Collider2D* resolve(const ColliderRef& r) const {
    const LiveSlot& s = live_[r.slot];
    return s.generation == r.generation ? s.collider : nullptr;
  }

  static ColliderState& state(Collider2D& c);
  static const ColliderState& state(const Collider2D& c);
  static BodyState& state(Rigidbody2D& rb);
  static const BodyState& state(const Rigidbody2D& rb);

 private:
  /// The collider is looked at again at the next step.
  void queue(Collider2D& c);
  void markSubtreeForResolve(GameObject& root);
  void syncBodies(float dt);
  void syncBody(Rigidbody2D& rb, float dt, double stepEnd);
  void gatherStepping();
  void settleResting();
  void refreshBoxesOf(Rigidbody2D& rb);
  void syncColliders();
  void resolveOwner(Collider2D& c);
  std::uint64_t colliderChainKey(Collider2D& c, bool& ownerFound) const;
  void rebuild(Collider2D& c);
  void destroyFixture(Collider2D& c);
  /// A body going with a scene: nothing of it is heard of again, and Box2D
  /// is told at the next flush.
  void doom(b2Body* body);
  /// Destroys the doomed bodies: the whole Box2D world for a new one when
  /// they are all it holds.
  void flushDoomed();
  void makeWorld();
  void startTracking(Collider2D& c);
  /// Takes the collider out of contacts; its trigger exits wait for the next step.
  void stopTracking(Collider2D& c);
  void refreshWorldBox(Collider2D& c, bool force);
  /// Its trigger pairs are tested again at the next step.
  void markMoved(ColliderState& s);
  void writeBack();
  void recordDrawPoses();
  void refreshMovedBoxes();
  void dispatch();
  bool ownerActive(const Collider2D& c) const;
  void compactLists();
  void closeHoles();

  ContactEvent contactEvent(ContactKind kind, std::uint64_t key, Collider2D& a, Collider2D& b) const;

  // A place per collider in the world, its generation counted up when the
  // collider goes, so a reference held by a report can tell it is gone
  // without a token allocated per collider.
  struct LiveSlot {
    Collider2D* collider = nullptr;
    std::uint32_t generation = 0;
  };

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::vector<b2Body*> doomed_;  ///< bodies of a scene gone, still in the Box2D world
  SolidContacts contacts_;
  StaticRegions regions_;
  TriggerTracker tracker_;
  std::vector<Rigidbody2D*> bodies_;     ///< creation order (holes until compacted)
  // A body that is not static as the walks of every step and frame see it:
  // its state and Box2D body at hand, and whether it is settled (asleep and
  // at rest after the last step it took part in, with nothing left to sync,
  // write back, record or place; passed by until Box2D wakes it or game code
  // moves or changes it). Passing a settled body by reads only this and its
  // Box2D body's awake flag.
  struct MovingBody {
    Rigidbody2D* rb = nullptr;
    BodyState* state = nullptr;
    b2Body* body = nullptr;
    bool settled = false;
  };
  // Bodies that are not static, in creation order: only they move on their
  // own, so only they are walked every step. A static body is looked at
  // when game code moves it (it is then listed in bodyQueue_).
  std::vector<MovingBody> moving_;
  std::vector<MovingBody> movingBefore_;  ///< scratch: the list being rebuilt
  bool movingStale_ = false;             ///< a body came, went or changed type
  std::vector<Rigidbody2D*> stepping_;   ///< moving_ without the settled bodies, for this step
  std::vector<Rigidbody2D*> bodyQueue_;  ///< bodies to sync at the next step (holes where removed)
  std::vector<Rigidbody2D*> syncedStatics_;  ///< static bodies synced in this step
  std::vector<Collider2D*> colliders_;   ///< creation order (holes until compacted)
  std::vector<Collider2D*> changed_;     ///< colliders to look at in the next step (holes where removed)
  std::vector<Collider2D*> syncing_;     ///< the list being worked through
  const Rigidbody2D* writingBack_ = nullptr;  ///< the body whose pose is being written to its object
  std::vector<ColliderState*> moved_;    ///< colliders whose world box changed this step
  std::vector<ContactEvent> pendingExits_;  ///< from colliders taken out between steps
  std::vector<TriggerPair> ended_;          ///< scratch: the pairs a collider leaving tracking ended
  std::vector<ContactEvent> exitsNow_;      ///< scratch: a removed collider's exits sent at once
  std::vector<LiveSlot> live_;
  std::vector<std::uint32_t> freeLive_;
  std::uint32_t nextSerial_ = 1;
  std::uint32_t layerMatrix_[32];
  std::unordered_set<std::uint64_t> ignored_;
  bool unloading_ = false;
  bool forcesApplied_ = false;
  bool shareStatic_ = true;
  bool holes_ = false;  ///< bodies_ or colliders_ hold removed entries
};

}  // namespace eng::detail
