#include "game/level/PhysicsLayers.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

namespace PhysicsLayers {

void Apply(eng::Engine& engine) {
  auto& physics = engine.system<eng::Physics2D>();
  physics.setLayersCollide(kEnemy, kEnemy, false);
  physics.setLayersCollide(kEnemy, kPlayer, false);
  physics.setLayersCollide(kEnemy, kBullet, false);
  physics.setLayersCollide(kPlayer, kBullet, false);
  physics.setLayersCollide(kBullet, kBullet, false);
  physics.setLayersCollide(kContact, kEnemy, false);
}

}  // namespace PhysicsLayers
