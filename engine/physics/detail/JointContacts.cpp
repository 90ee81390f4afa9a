#include "engine/physics/detail/JointContacts.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {

// How far two boxes may overlap across a side normal and still count as
// touching only at a joint: both skins (2 x b2_polygonRadius = 0.02) and
// what a body resting or landing on the surface sinks into it.
constexpr float kJointOverlap = 0.05f;

b2AABB boxOf(b2Fixture& f) {
  b2AABB box;
  f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), 0);
  return box;
}

}  // namespace

bool IsSidePushAtJoint(b2Contact& contact) {
  b2Fixture& a = *contact.GetFixtureA();
  b2Fixture& b = *contact.GetFixtureB();
  if (a.GetType() != b2Shape::e_polygon || b.GetType() != b2Shape::e_polygon) return false;
  if (a.GetBody()->GetType() != b2_staticBody && b.GetBody()->GetType() != b2_staticBody) return false;
  if (contact.GetManifold()->pointCount == 0) return false;
  b2WorldManifold wm;
  contact.GetWorldManifold(&wm);
  // Only sideways pushes: a body standing on a surface or hitting a ceiling
  // keeps every contact it has.
  if (std::abs(wm.normal.x) <= std::abs(wm.normal.y)) return false;
  const b2AABB ba = boxOf(a);
  const b2AABB bb = boxOf(b);
  const float across = std::min(ba.upperBound.y, bb.upperBound.y) - std::max(ba.lowerBound.y, bb.lowerBound.y);
  return across <= kJointOverlap;
}

}  // namespace eng::detail
