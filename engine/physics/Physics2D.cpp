/*
 * Gives the game and the engine loop one front for a PhysicsWorld, which this object creates and
 * owns. Gravity and continuous collision go straight to the Box2D world inside it; layer rules,
 * ignored pairs, queries and the step and frame calls go to PhysicsWorld's own methods. No setting
 * is cached here, so getters read what the world currently holds.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

Physics2D::Physics2D(Engine& engine) : world_(std::make_unique<detail::PhysicsWorld>(engine)) {}
// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// complete type to delete it.
Physics2D::~Physics2D() = default;

Vec2 Physics2D::gravity() const {
  const b2Vec2 g = world_->box2d().GetGravity();
  return {g.x, g.y};
}
void Physics2D::setGravity(Vec2 g) { world_->box2d().SetGravity(b2Vec2(g.x, g.y)); }

bool Physics2D::continuousCollision() const { return world_->box2d().GetContinuousPhysics(); }
void Physics2D::setContinuousCollision(bool on) { world_->box2d().SetContinuousPhysics(on); }

void Physics2D::setShareStaticBodies(bool on) { world_->setShareStaticBodies(on); }

void Physics2D::setLayersCollide(int a, int b, bool collide) { world_->setLayersCollide(a, b, collide); }
bool Physics2D::layersCollide(int a, int b) const { return world_->layersCollide(a, b); }
void Physics2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) { world_->setIgnored(a, b, ignore); }
bool Physics2D::isIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
  return world_->isIgnored(a, b);
}

Collider2D* Physics2D::overlapPoint(Vec2 point, int layerMask) const {
  const auto all = world_->overlapPoint(point, layerMask);
  // Relies on the world listing the oldest collider first; changing that order would change which
  // one is returned. The full list is built even for a single answer.
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, int layerMask) const {
  return world_->overlapPoint(point, layerMask);
}
Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, int layerMask) const {
  const auto all = world_->overlapBox(center, size, layerMask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, int layerMask) const {
  return world_->overlapBox(center, size, layerMask);
}
RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
  return world_->raycast(origin, direction, distance, layerMask);
}

void Physics2D::fixedStep(float dt) { world_->step(dt); }
void Physics2D::lateFrame() { world_->lateFrame(); }
void Physics2D::beforeRender() { world_->beforeRender(); }
void Physics2D::sceneUnloading() { world_->sceneUnloading(); }

}  // namespace eng
