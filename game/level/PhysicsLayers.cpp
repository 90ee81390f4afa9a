#include "game/level/PhysicsLayers.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

namespace PhysicsLayers {

void Apply(eng::Engine& engine) {
  auto& physics = engine.system<eng::Physics2D>();
  // Changing the matrix makes the world re-sort every collider's contacts:
  // only a first call (or a changed matrix) pays for that, not every enemy
  // and shot that is created.
  const std::pair<int, int> apart[] = {{kEnemy, kEnemy},   {kEnemy, kPlayer},  {kEnemy, kBullet},
                                       {kPlayer, kBullet}, {kBullet, kBullet}, {kContact, kEnemy},
                                       {kContact, kGround}};
  for (const auto& [a, b] : apart)
    if (physics.layersCollide(a, b)) physics.setLayersCollide(a, b, false);
}

}  // namespace PhysicsLayers
