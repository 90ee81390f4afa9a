#pragma once
// StaticRegions: Box2D bodies shared by the solid boxes that stand still.
//
// Box2D walks every body of its world three times a step (island marks,
// island search, fixture sync), static ones included. A level's ground,
// walls and blocks are hundreds of bodiless boxes; each on a body of its
// own, a long level pays for all of them every step wherever the player
// is. Instead, such a box becomes a fixture of the body of its region, a
// square kSize units a side. The region's body sits unturned at the
// region's corner nearest 0, a multiple of kSize, and every point of its
// boxes lies between that corner and itself, so a point written relative
// to the corner (a box's vertex, a contact point) comes back exactly as the
// same float. Box2D then works out the same contacts, bit for bit, as with
// a body per box, for bodies that do not turn; a box whose corners would
// not come out exactly is refused and gets a body of its own. A region's
// body goes when its last fixture does.
//
// Fixtures of a scene that goes are not taken off one by one: a region left
// empty is handed back to go with the scene's bodies, and the fixtures of a
// region that keeps others wait until flush() (before Box2D next makes
// anything or steps).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/BoxGeometry.h"

class b2Body;
class b2Fixture;
class b2World;
struct b2FixtureDef;
class b2PolygonShape;

namespace eng::detail {

class StaticRegions {
 public:
  static constexpr float kSize = 64;

  /// The box `shape`, given in the coordinates of `frame`, made a fixture
  /// of its region's body; null (nothing made) when the frame or the box is
  /// turned, or a corner would not come out exactly where a body at
  /// `frame` puts it.
  b2Fixture* attach(b2World& world, const Pose& frame, const b2PolygonShape& shape, const b2FixtureDef& def);
  /// Takes a fixture made by attach() off its region's body. While a scene
  /// unloads (`unloading`), the fixture is only marked, and a region left
  /// empty is returned (out of the regions) for the caller to drop with the
  /// scene's bodies; otherwise the fixture goes at once, and an empty
  /// region's body with it. Returns null when nothing is left to drop.
  b2Body* detach(b2World& world, b2Fixture* fixture, bool unloading);
  /// Takes off the marked fixtures of the regions that are still there.
  void flush();
  /// The world was replaced: no region is left.
  void clear();

  std::size_t regionCount() const { return regions_.size(); }

 private:
  struct Region {
    b2Body* body = nullptr;
    std::uint32_t fixtures = 0;
  };
  static float cornerFor(float lo, float hi);
  static std::uint64_t keyOf(std::int32_t ix, std::int32_t iy);
  std::uint64_t keyOf(const b2Body& body) const;

  std::unordered_map<std::uint64_t, Region> regions_;
  std::vector<b2Fixture*> marked_;  ///< fixtures of a scene gone, on regions that stay
};

}  // namespace eng::detail
