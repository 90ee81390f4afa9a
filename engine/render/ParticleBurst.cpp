/*
 * Simulates particles in world space and draws each one as its own small mesh. play() appends to
 * the list, update() moves, ages and removes its entries, and draw() shows what is left, so a
 * second play() adds to a burst still in flight.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

void ParticleBurst::play() {
  Random& rnd = engine().random();
  const Vec2 origin = gameObject().position().xy();
  for (int i = 0; i < count; ++i) {
    // Half the spread goes to each side: a direction of 90 with a spread of 60 gives 60 to 120
    // degrees.
    const float deg = directionDegrees + rnd.range(-spreadDegrees / 2, spreadDegrees / 2);
    const float rad = deg * kPi / 180.f;
    const float speed = rnd.range(minSpeed, maxSpeed);
    Particle p;
    p.position = origin;
    p.velocity = {std::cos(rad) * speed, std::sin(rad) * speed};
    p.spin = rnd.range(-spinDegreesPerSecond, spinDegreesPerSecond);
    particles_.push_back(p);
  }
  played_ = true;
}

void ParticleBurst::start() {
  if (playOnStart) play();
}

void ParticleBurst::update() {
  const float dt = time().deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so from rest with gravity 20 and dt 0.1 the particle
    // already drops 0.2 units.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  // Before the first play() the list is empty too; played_ keeps that from destroying the object.
  if (played_ && particles_.empty() && destroyWhenDone) engine().destroy(gameObject());
}

void ParticleBurst::onEnable() { engine().system<Renderer>().addDrawable(*this); }
void ParticleBurst::onDisable() {
  if (auto* r = engine().findSystem<Renderer>()) r->removeDrawable(*this);
}

void ParticleBurst::draw(RenderBatch& batch, const CameraView& view) {
  SpriteMesh mesh;
  const Vec2 sz = sprite ? sprite->size() : Vec2{size, size};
  const Rect local{-sz.x / 2, -sz.y / 2, sz.x, sz.y};
  for (const Particle& p : particles_) {
    if (!view.overlaps({p.position.x - sz.x, p.position.y - sz.y, 2 * sz.x, 2 * sz.y})) continue;
    mesh.clear();
    buildSimple(mesh, sprite, local);
    const float a = p.angle * kPi / 180.f, ca = std::cos(a), sa = std::sin(a);
    const float alpha = fade ? color_.a * (1 - p.age / lifetime) : color_.a;
    // Each corner is turned about the particle's centre, moved to its position, then mapped to the
    // screen.
    batch.add(sprite ? sprite->page.get() : nullptr, mesh, color_.withAlpha(alpha), [&](Vec2 v) {
      return view.worldToScreen({p.position.x + v.x * ca - v.y * sa, p.position.y + v.x * sa + v.y * ca});
    });
  }
}

}  // namespace eng
