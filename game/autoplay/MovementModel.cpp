#include "game/autoplay/MovementModel.h"

#include <algorithm>

namespace autoplay {
namespace {

constexpr float kGroundProbe = 0.06f;
constexpr float kFeetInset = 0.12f;

bool supported(const Box& b, const std::vector<Box>& solids) {
  // The player's feet are narrower than its body: a body hanging over an
  // edge by more than the difference slides off it.
  const Box feet{b.x0 + kFeetInset, b.y0 - kGroundProbe, b.x1 - kFeetInset, b.y0};
  return std::any_of(solids.begin(), solids.end(), [&](const Box& s) { return feet.overlaps(s); });
}

}  // namespace

void MovementModel::jump(BodyState& s) const {
  if (p_.swimming) {
    s.velocity.y = p_.swimStroke;
    return;
  }
  s.velocity.y = p_.jumpSpeed;
  s.boosting = true;
  s.jumpStart = s.centre.y;
  s.grounded = false;
}

bool MovementModel::step(BodyState& s, const StepInput& in, const std::vector<Box>& solids) const {
  // The behaviour's step: first the held-jump boost keeps the rise at full
  // speed up to its height; then falling ends the boost and pulls harder,
  // rising (or resting) is braked by drag, and the walk speed is set outright.
  if (!in.jumpHeld) s.boosting = false;
  if (s.boosting && s.centre.y - s.jumpStart < p_.heldJumpHeight && s.velocity.y > p_.boostMinSpeed)
    s.velocity.y = p_.jumpSpeed;
  float drag = p_.riseDrag;
  if (s.velocity.y < 0) {
    s.boosting = false;
    drag = 0;
    if (!p_.swimming) s.velocity.y -= p_.fallBoost;
  }
  s.velocity.x = static_cast<float>(in.walk) * p_.walkSpeed;

  // The physics step: gravity, drag, then the move, one axis at a time.
  s.velocity.y += p_.gravity * p_.dt;
  s.velocity = s.velocity * (1.f / (1.f + p_.dt * drag));

  // Move, then push out of each box along the shallower overlap, as the
  // physics does: a landing that clips a ledge's corner is turned into a
  // bump against its side.
  bool free = true;
  s.centre = s.centre + s.velocity * p_.dt;
  for (const Box& o : solids) {
    const Box b = s.box();
    if (!b.overlaps(o)) continue;
    const float left = b.x1 - o.x0, right = o.x1 - b.x0, down = o.y1 - b.y0, up = b.y1 - o.y0;
    const float penX = std::min(left, right), penY = std::min(down, up);
    if (penX < penY) {
      s.centre.x += left < right ? -left : right;
      s.velocity.x = 0;
      free = false;
    } else if (down < up) {
      s.centre.y += down;
      if (s.velocity.y < 0) s.velocity.y = 0;
    } else {
      s.centre.y -= up;
      if (s.velocity.y > 0) s.velocity.y = 0;
      s.boosting = false;
    }
  }
  s.grounded = s.velocity.y <= 0 && supported(s.box(), solids);
  if (s.grounded && s.velocity.y < 0) s.velocity.y = 0;

  return free;
}

Envelope MovementModel::measure(int holdSteps) const {
  const std::vector<Box> floor{{-1000, -101, 1000, -1}};
  BodyState s;
  s.centre = {0, -1 + s.halfSize.y};
  s.grounded = true;
  jump(s);
  Envelope e;
  for (int i = 1; i < 1000; ++i) {
    step(s, {1, i <= holdSteps}, floor);
    e.apexHeight = std::max(e.apexHeight, s.centre.y - s.halfSize.y + 1);
    if (s.grounded) {
      e.flatLength = s.centre.x;
      e.airTime = static_cast<float>(i) * p_.dt;
      break;
    }
  }
  return e;
}

}  // namespace autoplay
