/*
 * Builds templates, each pairing a name with a function that fits out a root object. slab supplies
 * the part the platforms share, and the templates add the behaviour on top; Wheel and Column also
 * link their children and root through handles. Configure stores the results in the level builder.
 * Functions that use GameAssets hold a reference to it, so it must outlive every use of those
 * templates.
 */
#include "game/level/PlatformTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameAssets.h"
#include "game/level/MapLoader.h"
#include "game/level/MovingPlatformHorizontal.h"
#include "game/level/MovingPlatformVertical.h"
#include "game/level/MovingPlatformVerticalMultiMain.h"
#include "game/level/MovingPlatformVerticalMultiSub.h"
#include "game/level/MovingPlatformZigZag.h"
#include "game/level/Moving_Platform_Big.h"
#include "game/level/ObjectKit.h"
#include "game/enemies/EnemyObstacle.h"
#include "game/level/PhysicsColliderObject.h"
#include "game/level/PhysicsLayers.h"
#include "game/level/PlatformQuad.h"
#include "game/level/PlatformQuadLine.h"
#include "game/level/Platform_Gravity.h"
#include "game/level/Trampoline.h"

namespace PlatformTemplates {
namespace {

using eng::GameObject;
using ObjectKit::Child;
using ObjectTable::Get;

/// A solid platform of this row on `obj`: a kinematic body (gravity does
/// not pull it), its look and its box, tagged as ground.
eng::Rigidbody2D& slab(GameObject& obj, const char* row, const GameAssets& a) {
  obj.setTag("Physics");
  auto& body = obj.addComponent<eng::Rigidbody2D>();
  body.setBodyType(eng::BodyType::Kinematic);
  body.setFixedRotation(true);
  body.setMass(1);
  ObjectKit::Look(obj, Get(row), a);
  ObjectKit::Box(obj, Get(row), false);
  return body;
}

// Kind is the behaviour that moves the slab. It is added last, so body, look and box already exist
// when it is created.
template <class Kind>
eng::Template moving(const char* name, const GameAssets& a) {
  return {name, [&a](GameObject& root) {
            slab(root, "Platform", a);
            root.addComponent<Kind>();
          }};
}

}  // namespace

eng::Template Horizontal(const GameAssets& a) { return moving<MovingPlatformHorizontal>("HorizontalPlatform", a); }
eng::Template Vertical(const GameAssets& a) { return moving<MovingPlatformVertical>("VerticalPlatform", a); }
eng::Template ZigZag(const GameAssets& a) { return moving<MovingPlatformZigZag>("ZigZagPlatform", a); }

eng::Template Gravity(const GameAssets& a) {
  return {"GravityPlatform", [&a](GameObject& root) {
            // The scale does nothing while the body is kinematic; it triples gravity once
            // Platform_Gravity turns the body dynamic.
            slab(root, "Platform", a).setGravityScale(3);
            root.addComponent<Platform_Gravity>();
          }};
}

eng::Template Column(const GameAssets& a) {
  return {"ColumnPlatforms", [&a](GameObject& root) {
            auto& column = root.addComponent<MovingPlatformVerticalMultiMain>();
            // Links run both ways: mainPar leads from each platform up to the root, and smalls
            // lists the platforms in index order.
            for (int i = 0; i < kColumnPlatforms; ++i) {
              GameObject& p = Child(root, "ColumnPlatform" + std::to_string(i));
              slab(p, "ColumnPlatform", a);
              auto& sub = p.addComponent<MovingPlatformVerticalMultiSub>();
              sub.index = i;
              sub.mainPar = root;
              column.smalls.emplace_back(sub);
            }
            // front needs a non-empty list, so kColumnPlatforms must stay at least 1.
            column.last = column.smalls.front();  // the topmost
          }};
}

eng::Template Wheel(const GameAssets& a) {
  return {"Wheel", [&a](GameObject& root) {
            ObjectKit::Look(root, Get("WheelHub"), a, "Hub");
            auto& hub = root.addComponent<PlatformQuad>();
            // A quarter-turn apart, each at the corner its first leg starts from.
            const eng::Vec2 seats[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
            for (int i = 0; i < 4; ++i) {
              GameObject& seat = Child(root, "Seat" + std::to_string(i));
              slab(seat, "WheelSeat", a);
              auto& big = seat.addComponent<Moving_Platform_Big>();
              big.index = i;
              big.parent = root;
              const auto at = seats[static_cast<std::size_t>(i)];
              // The corners are unit directions scaled by the seat's own distance: seat 0 starts
              // at (-distance, 0) and seat 1 at (0, distance), above the hub. The same i sets
              // index, so the order of seats and the indices must change together.
              seat.setLocalPosition({at.x * big.distance, at.y * big.distance, 0});
              // PlatformQuad::update starts the seats through this list, so a seat left out of it
              // would not be started by the hub.
              hub.smalls.emplace_back(big);

              GameObject& spoke = Child(root, "Spoke" + std::to_string(i));
              auto& line = spoke.addComponent<eng::LineRenderer>();
              line.width = Get("WheelSpoke").box.x;
              line.setColor({0.55f, 0.58f, 0.64f, 1});
              auto& s = spoke.addComponent<PlatformQuadLine>();
              // The spoke is a sibling of its seat, not its child, so it needs handles to both
              // ends to follow them.
              s.platform = seat;
              s.parent = root;
            }
          }};
}

eng::Template Ground() {
  return {"Ground", [](GameObject& root) {
            root.setTag("Physics");
            PhysicsLayers::Apply(root.engine());
            root.setLayer(PhysicsLayers::kGround);
            auto& box = root.addComponent<eng::BoxCollider2D>();
            // The offset moves the box's centre half a unit right and down. A box one unit in size
            // then spans x 0 to 1 and y -1 to 0, with the object's position at its top-left
            // corner.
            box.setOffset({0.5f, -0.5f});
            auto& ground = root.addComponent<PhysicsColliderObject>();
            // The first letter of each name picks the handle that receives the child, so only the
            // left one may start with L.
            for (const char* side : {"LeftObstacle", "RightObstacle"}) {
              GameObject& o = Child(root, side, "EnemyObstacle");
              ObjectKit::Box(o, Get("GroundObstacle"), true);
              o.addComponent<EnemyObstacle>();  // hides where it meets the next box's, so walkers cross seams
              (side[0] == 'L' ? ground.leftEnemyObstacle : ground.rightEnemyObstacle) = o;
            }
          }};
}

eng::Template TrampolineTemplate(const GameAssets& a) {
  return {"Trampoline", [&a](GameObject& root) {
            const ObjectDef& row = Get("Trampoline");
            root.setTag("Physics");
            auto& look = ObjectKit::Look(root, row, a, "Sprite", 0);
            look.gameObject().setLocalScale({1.5f, 1.5f, 1});
            ObjectKit::Box(root, row, false);
            // Look and box are added before the behaviour because its awake fetches both. The
            // frames arrive after the component is added, so awake must not depend on them.
            root.addComponent<Trampoline>().sprites = a.frames("item/trampoline");
          }};
}

void Configure(MapLoader& l, const GameAssets& a) {
  l.physicsPrefab = Ground();
  l.horizontalPlatofrmPrefab = Horizontal(a);
  l.verticalPlatofrmPrefab = Vertical(a);
  l.zigZagPlatofrmPrefab = ZigZag(a);
  l.gravityPlatofrmPrefab = Gravity(a);
  l.verticalMultiplePlatofrmPrefab = Column(a);
  l.quadPlatofrmPrefab = Wheel(a);
  // Just the slab: no behaviour that moves it is added here.
  l.jointPlatofrmPrefab = {"MotorPlatform", [&a](GameObject& root) { slab(root, "Platform", a); }};
  l.trampolinePrefab = TrampolineTemplate(a);
}

}  // namespace PlatformTemplates
