#include "engine/physics/detail/StaticRegions.h"

#include <cmath>

#include <box2d/box2d.h>

namespace eng::detail {
namespace {

// a + b, when the float sum is exact.
bool exactSum(float a, float b, float& sum) {
  sum = a + b;
  return std::fabs(a) >= std::fabs(b) ? sum - a == b : sum - b == a;
}

}  // namespace

std::uint64_t StaticRegions::keyOf(std::int32_t ix, std::int32_t iy) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) << 32) | static_cast<std::uint32_t>(iy);
}

std::uint64_t StaticRegions::keyOf(const b2Body& body) const {
  const b2Vec2 corner = body.GetPosition();
  return keyOf(static_cast<std::int32_t>(corner.x / kSize), static_cast<std::int32_t>(corner.y / kSize));
}

// The corner of the region for a box from `lo` to `hi` along one axis: the
// multiple of kSize next to the box on the side towards 0 (0 for a box
// across it). Every point of the box then lies between the corner and
// itself, so its offset from the corner is exact in floats both ways.
float StaticRegions::cornerFor(float lo, float hi) {
  if (lo >= 0) return std::floor(lo / kSize) * kSize;
  if (hi <= 0) return std::ceil(hi / kSize) * kSize;
  return 0;
}

b2Fixture* StaticRegions::attach(b2World& world, const Pose& frame, const b2PolygonShape& shape,
                                 const b2FixtureDef& def) {
  if (frame.c != 1 || frame.s != 0 || shape.m_count != 4) return nullptr;
  for (int i = 0; i < 4; ++i)
    if (shape.m_normals[i].x * shape.m_normals[i].y != 0) return nullptr;  // a turned box

  // Each corner where a body at `frame` has it (frame + corner, as Box2D
  // places an unturned body's vertex).
  b2Vec2 placedAt[4];
  for (int i = 0; i < 4; ++i) {
    const b2Vec2& v = shape.m_vertices[i];
    if (!exactSum(frame.p.x, v.x, placedAt[i].x) || !exactSum(frame.p.y, v.y, placedAt[i].y)) return nullptr;
  }
  b2Vec2 lo = placedAt[0], hi = placedAt[0];
  for (const b2Vec2& w : placedAt) {
    lo = b2Min(lo, w);
    hi = b2Max(hi, w);
  }
  const b2Vec2 corner(cornerFor(lo.x, hi.x), cornerFor(lo.y, hi.y));
  if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return nullptr;

  // Then relative to the region's corner: exact, so Box2D placing it from
  // the corner gets the same floats.
  b2PolygonShape placed = shape;
  for (int i = 0; i < 4; ++i) {
    b2Vec2& v = placed.m_vertices[i];
    if (!exactSum(placedAt[i].x, -corner.x, v.x) || !exactSum(placedAt[i].y, -corner.y, v.y)) return nullptr;
    if (v.x + corner.x != placedAt[i].x || v.y + corner.y != placedAt[i].y) return nullptr;
  }
  placed.m_centroid.Set(frame.p.x + shape.m_centroid.x - corner.x, frame.p.y + shape.m_centroid.y - corner.y);

  const auto ix = static_cast<std::int32_t>(corner.x / kSize);
  const auto iy = static_cast<std::int32_t>(corner.y / kSize);
  Region& region = regions_[keyOf(ix, iy)];
  if (!region.body) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_staticBody;
    bodyDef.position = corner;
    region.body = world.CreateBody(&bodyDef);
  }
  b2FixtureDef made = def;
  made.shape = &placed;
  ++region.fixtures;
  return region.body->CreateFixture(&made);
}

b2Body* StaticRegions::detach(b2World& world, b2Fixture* fixture, bool unloading) {
  b2Body* body = fixture->GetBody();
  const auto it = regions_.find(keyOf(*body));
  if (it == regions_.end() || it->second.body != body) {
    body->DestroyFixture(fixture);  // not on a region's body after all
    return nullptr;
  }
  const bool empty = --it->second.fixtures == 0;
  if (empty) regions_.erase(it);
  if (unloading) {
    fixture->GetUserData().pointer = 0;  // never heard of again
    if (empty) return body;
    marked_.push_back(fixture);
    return nullptr;
  }
  if (empty) world.DestroyBody(body);
  else body->DestroyFixture(fixture);
  return nullptr;
}

void StaticRegions::flush() {
  for (b2Fixture* f : marked_) {
    b2Body* body = f->GetBody();
    const auto it = regions_.find(keyOf(*body));
    // A region emptied since goes whole with the scene's bodies.
    if (it != regions_.end() && it->second.body == body) body->DestroyFixture(f);
  }
  marked_.clear();
}

void StaticRegions::clear() {
  regions_.clear();
  marked_.clear();
}

}  // namespace eng::detail
