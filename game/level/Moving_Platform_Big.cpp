#include "game/level/Moving_Platform_Big.h"

#include <cstddef>

namespace {

// Passing corner `direction` of the octagon (in units of r/3): the corner,
// the tests that it has been passed (the sign of each axis' excess:
// +1 = beyond it upward or rightward), the next leg's velocity (in units
// of v/3) and whether a standing player takes its vertical part.
struct Corner {
  int x, y;
  int passY, passX;
  int vx, vy;
  bool carriesPlayer;
};

constexpr Corner kCorners[8] = {
    {-2, 2, +1, +1, 2, 1, true},    {0, 3, +1, +1, 2, -1, true},   {2, 2, -1, +1, 1, -2, true},
    {3, 0, -1, +1, -1, -2, true},   {2, -2, -1, -1, -2, -1, true}, {0, -3, -1, -1, -2, 1, false},
    {-2, -2, +1, -1, -1, 2, true},  {-3, 0, +1, -1, 1, 2, false},
};

bool beyond(float value, float mark, int sign) { return sign > 0 ? value > mark : value < mark; }

}  // namespace

void Moving_Platform_Big::Init() {
  y_init = x_init = 0;
  direction = 2 * index;
  const float v = velocity;
  velX = {v / 3, 2 * v / 3, -v / 3, -2 * v / 3};
  velY = {2 * v / 3, -v / 3, -2 * v / 3, v / 3};
}

void Moving_Platform_Big::StartRotation() {
  const auto i = static_cast<std::size_t>(index & 3);
  SetVelocity({velX[i], velY[i]});
  sta = true;
}

void Moving_Platform_Big::UpdatePlatform() {
  if (!sta || !parent || direction < 0 || direction > 7) return;
  const Corner& c = kCorners[direction];
  const eng::Vec3 hub = parent->position();
  const eng::Vec3 p = gameObject().position();
  const float third = distance / 3;
  const float cx = x_init + static_cast<float>(c.x) * third, cy = y_init + static_cast<float>(c.y) * third;
  if (!beyond(p.y - hub.y, cy, c.passY) || !beyond(p.x - hub.x, cx, c.passX)) return;
  gameObject().setPosition({hub.x + cx, hub.y + cy, 0});
  const float vThird = velocity / 3;
  const eng::Vec2 next{static_cast<float>(c.vx) * vThird, static_cast<float>(c.vy) * vThird};
  SetVelocity(next);
  if (c.carriesPlayer) setPlayerVelocity(next);
  direction = (direction + 1) % 8;
}
