#pragma once
// Physics2D: the 2D physics world of an Engine (a Box2D world underneath).
//
// Created on first use through engine.system<Physics2D>(); bodies and
// colliders do that themselves when attached. Each physics step (after the
// behaviours' fixedUpdate) it moves bodies that game code moved, steps the
// simulation, writes the bodies' poses back to their objects and then
// reports the contacts of the step to the behaviours on each collider's own
// object, in this order: trigger enters, trigger stays, trigger exits,
// collision enters. Within each kind, pairs go in the creation order of
// their colliders (the older collider first), and each pair is told to the
// older collider's object first.
//
// Triggers report for every pair of body types (static and kinematic ones
// included) and also with other triggers; a trigger stay comes on every
// step after the one the contact began in, for as long as it lasts.
// Colliders on the same body never touch each other, nor bodiless colliders
// on one object or on an object and its descendants. Two boxes count as
// touching once they are closer than kContactSkin, like Box2D's solid shapes.
//
// A collider disabled or deactivated ends its trigger contacts at the next
// step (both sides hear the exit); one destroyed ends them at once, and only
// the other side hears it. Colliders going away with a scene report nothing.
//
// Queries see the colliders as they were at the last physics step.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Collider2D;
class Engine;
namespace detail {
class PhysicsWorld;
}

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public Subsystem {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr int kLayerCount = 32;
  static constexpr float kContactSkin = 0.02f;

  explicit Physics2D(Engine& engine);
  ~Physics2D() override;

  Vec2 gravity() const;
  void setGravity(Vec2 g);

  /// Continuous collision (no tunnelling of fast dynamic bodies through
  /// static ones) costs a time-of-impact pass each step; it is off by
  /// default, as discrete collision is enough at the game's speeds.
  bool continuousCollision() const;
  void setContinuousCollision(bool on);

  /// Solid colliders without a body that stand still share Box2D bodies,
  /// one per region of the world, so Box2D's step does not walk a body per
  /// box of a long level (on by default; the game plays the same either
  /// way). Off, each has a body of its own, as for comparing the two. It
  /// applies to boxes built from then on.
  void setShareStaticBodies(bool on);

  /// Whether colliders on layers a and b touch at all (solid and trigger
  /// contacts); every pair does by default.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool isIgnoringCollision(const Collider2D& a, const Collider2D& b) const;

  /// The oldest live collider containing the point, on a layer in the mask.
  Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers) const;
  std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = kAllLayers) const;
  /// The oldest live collider overlapping the axis-aligned box.
  Collider2D* overlapBox(Vec2 center, Vec2 size, int layerMask = kAllLayers) const;
  std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, int layerMask = kAllLayers) const;
  /// The nearest collider along the ray; a ray starting inside one hits it at distance 0.
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = kAllLayers) const;

  void fixedStep(float dt) override;
  void lateFrame() override;
  /// Moving bodies are drawn between their last two physics poses, by the
  /// share of a step game time is past the last one (Time::fixedStepAlpha),
  /// so motion looks even at any frame rate; logic sees the physics pose.
  void beforeRender() override;
  void sceneUnloading() override;

  detail::PhysicsWorld& world() { return *world_; }

 private:
  std::unique_ptr<detail::PhysicsWorld> world_;
};

}  // namespace eng
