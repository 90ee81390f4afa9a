#include "game/level/MovingPlatformZigZag.h"

#include "engine/core/GameObject.h"

namespace {

// One leg's end: the band of heights (in widths above the start) in which
// it fires, the column it snaps to (0 left, 1 right) and whether the
// vertical direction turns there too.
struct Leg {
  int bandLow;
  int snapColumn;
  bool turnsVertically;
};

constexpr Leg kLegs[8] = {
    {1, 1, false}, {2, 0, false}, {3, 1, false}, {4, 0, true},
    {2, 1, false}, {1, 0, false}, {0, 1, false}, {-1, 0, true},
};

}  // namespace

void MovingPlatformZigZag::Init() {
  const eng::Vec3 p = gameObject().position();
  gameObject().setPosition({p.x - distance / 2, p.y, 0});
  initY = p.y;
  initX = p.x - distance / 2;
}

void MovingPlatformZigZag::StartMovement() { SetVelocity({kSpeed, kSpeed}); }

void MovingPlatformZigZag::UpdatePlatform() {
  if (!started || direction < 0 || direction > 7) return;
  const Leg& leg = kLegs[direction];
  const float y = gameObject().position().y;
  const float low = initY + static_cast<float>(leg.bandLow) * distance;
  if (!(y > low && y < low + distance)) return;
  const eng::Vec2 v = Velocity();
  SetVelocity({-v.x, v.y});
  goRight = -v.x > 0;
  if (leg.turnsVertically) ChangeVerticalVelocity();
  const eng::Vec3 p = gameObject().position();
  gameObject().setPosition({initX + static_cast<float>(leg.snapColumn) * distance, p.y, p.z});
  direction = (direction + 1) % 8;
}
