#pragma once
// What the physics world keeps for one rigid body: the Box2D body and the
// bookkeeping that keeps it and its object in step.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/detail/BoxGeometry.h"

class b2Body;

namespace eng {
class Collider2D;
}

namespace eng::detail {

struct BodyState {
  b2Body* body = nullptr;
  std::uint32_t serial = 0;
  std::uint32_t index = 0;  ///< place in the world's list of bodies
  bool simulated = true;
  bool fresh = true;            ///< never synced: the first sync teleports
  bool queued = false;          ///< waits in the world's list of bodies to sync
  /// Its place in the world's list of bodies that are not static (where it
  /// is marked settled when it rests), or kNotMoving.
  std::uint32_t movingIndex = kNotMoving;
  static constexpr std::uint32_t kNotMoving = ~0u;
  std::uint32_t queueIndex = 0; ///< its place in that list
  std::uint64_t chainKey = 0;   ///< the object's transform chain as last seen
  Quat frameRotation;           ///< world rotation and scale colliders were built against
  Vec3 frameScale{1, 1, 1};
  std::uint32_t frameChanges = 0;
  bool hasMoveTarget = false;
  Vec2 moveTarget;
  bool following = false;       ///< carries a velocity derived from a move this step
  bool skipWriteBack = false;   ///< moved only by game code this step: the object leads
  // A kinematic body that game code moves during the frame follows the
  // object's path in time: the last sample, taken after the frame's updates
  // and tweens, and the rate since the sample before.
  bool sampled = false;
  std::uint64_t sampleKey = 0;
  Vec2 samplePos, sampleRate;
  double sampleTime = 0;
  Vec2 savedVelocity;          ///< the body's own velocity while following
  float savedAngularVelocity = 0;
  float massOverride = 1;  ///< fixed mass; 0 or less: from density
  float lastX = 0, lastY = 0, lastAngle = 0;  ///< pose at the last sync or write-back
  Pose boxPose;               ///< body pose the colliders' world boxes were placed with
  bool boxValid = false;
  std::vector<Collider2D*> colliders;        ///< attached colliders
  // Where the object was after the last two steps, for drawing between
  // them. A teleport starts the pair afresh, so no move is drawn across it.
  Vec2 drawFrom, drawTo;
  float drawAngleFrom = 0, drawAngleTo = 0;  ///< radians, the body's own angle
  Quat drawRotation;                         ///< the object's rotation at the last step
  bool drawKnown = false;
  bool drawJumped = false;  ///< teleported in this step: drawFrom is the new place
};

}  // namespace eng::detail
