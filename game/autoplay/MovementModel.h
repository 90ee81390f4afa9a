#pragma once
// MovementModel: the player's motion one physics step at a time, as the
// player behaviour and the physics world make it: the walk speed set every
// step, the jump speed kept up while the jump is held, the drag while
// rising, the extra pull while falling, and gravity as the physics world
// and the player's body have it. The autoplayer plans with it; the numbers
// come from the live game (body, world, behaviour constants), and a test
// holds the model to the real player's trajectories.
#include <vector>

#include "engine/core/Math.h"

namespace autoplay {

/// An axis-aligned box in world units, y up: (x, y) is the bottom-left.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

/// What the planner controls over one step.
struct StepInput {
  int walk = 0;          // -1 left, 0 none, +1 right
  bool jumpHeld = false;  // the jump button is down
};

/// The player's state as the model tracks it.
struct BodyState {
  eng::Vec2 centre;
  eng::Vec2 velocity;
  eng::Vec2 halfSize{0.36f, 0.44f};
  bool grounded = false;
  bool boosting = false;  // the held-jump boost still acts
  float jumpStart = 0;
  Box box() const { return {centre.x - halfSize.x, centre.y - halfSize.y, centre.x + halfSize.x, centre.y + halfSize.y}; }
};

struct MovementParams {
  float dt = 0.02f;
  float gravity = -9.81f * 4.2f;  // world gravity times the body's scale
  float walkSpeed = 11;
  float jumpSpeed = 20;
  float heldJumpHeight = 5.1f;
  float boostMinSpeed = 3;
  float riseDrag = 3;
  float fallBoost = 1.5f;
  bool swimming = false;
  float swimStroke = 17;
};

/// The measured reach of a jump from flat ground.
struct Envelope {
  float apexHeight = 0;   // highest rise of the feet over the take-off
  float flatLength = 0;   // horizontal distance back down to the take-off height, walking
  float airTime = 0;      // seconds in the air for that jump
};

class MovementModel {
 public:
  explicit MovementModel(MovementParams p = {}) : p_(p) {}
  const MovementParams& params() const { return p_; }
  MovementParams& params() { return p_; }

  /// Starts a jump from the ground (or a swim stroke).
  void jump(BodyState& s) const;
  /// One physics step against the solid boxes. Returns false when the body
  /// is blocked sideways (it stalls against a wall).
  bool step(BodyState& s, const StepInput& in, const std::vector<Box>& solids) const;

  /// Jump reach for a held jump of `holdSteps` steps (a large number: fully held).
  Envelope measure(int holdSteps) const;

 private:
  MovementParams p_;
};

}  // namespace autoplay
