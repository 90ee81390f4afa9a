// The camera's fixed view, its clamping to the map bounds, the parallax
// layers and the background tiles that leapfrog each other.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/player/BackgroundSpriteMove.h"
#include "game/player/CameraFollowPlayer.h"
#include "game/player/GameBackground.h"

namespace {

// A camera that follows a target, with a far and a near background layer as its children. The
// constructor ends with one frame, so each test starts from a camera that has already been placed.
struct CameraWorld {
  CameraWorld(float orthographicSize = 5) : runner(engine) {
    // GameManager is a singleton that outlives a test. It is reset before the camera components
    // exist, so the bounds of an earlier test can't clamp this camera.
    GameManager::ResetForTests();
    cameraObject.addComponent<eng::Camera>().orthographicSize = orthographicSize;
    follow = &cameraObject.addComponent<CameraFollowPlayer>();
    follow->followObject = true;
    follow->followedObject = target;
    far = &engine.createObject("Far", &cameraObject);
    near = &engine.createObject("Near", &cameraObject);
    follow->background1 = *far;
    follow->background2 = *near;
    runner.run(1);
  }
  float cameraX() const { return cameraObject.position().x; }
  // Runs a frame after the move, so the camera has reacted by the time the caller reads its
  // position.
  void moveTargetTo(float x) {
    target.setPosition({x, 0, 0});
    runner.run(1);
  }

  // Members are built in this order and before the constructor's body: the runner and both objects
  // need the engine, so it has to stay first.
  eng::Engine engine;
  eng::HeadlessRunner runner;
  eng::GameObject& cameraObject = engine.createObject("Main Camera");
  eng::GameObject& target = engine.createObject("Player");
  CameraFollowPlayer* follow = nullptr;
  eng::GameObject* far = nullptr;
  eng::GameObject* near = nullptr;
};

// Size 5 makes the view 10 units high, and at 19:11 its width is 10 * 19 / 11 = 17.2727. Half of
// that, 8.636, is the smallest x the camera can take on a map that starts at 0.
TEST(Camera, FixedNineteenByElevenViewStartsAtTheMapsLeftEdge) {
  CameraWorld w;
  EXPECT_NEAR(GameManager::Instance().cameraWidth, 17.2727f, 1e-3);
  // Before any follow step (the target is at x = 0, clamped to the bound).
  EXPECT_NEAR(w.follow->screenWidth / 2, 8.63636f, 1e-4);
  auto* cam = w.cameraObject.getComponent<eng::Camera>();
  EXPECT_TRUE(cam->hasCustomProjection());
  EXPECT_NEAR(cam->view().right - cam->view().left, 17.2727f, 1e-3);
  EXPECT_EQ(GameManager::Instance().mapBoundsMin, 0);
  EXPECT_NEAR(w.cameraX(), 17.2727f / 2, 1e-3) << "the view's left edge on the map's";
}

// Map bounds, where the target stands, and where the camera must end up.
struct ClampCase {
  float boundsMin, boundsMax, targetX, cameraX;
};

class CameraClamp : public ::testing::TestWithParam<ClampCase> {};

// The order of the two tests matters only on a map narrower than the view. With bounds 0 to 10 the
// lower limit is 8.636 and the upper one 1.364. A target at 2 breaks both, and the lower wins,
// giving 8.636; a target at 9 breaks only the upper, giving 1.364.
TEST_P(CameraClamp, FollowsInsideTheBoundsLowerTestFirst) {
  const ClampCase c = GetParam();
  CameraWorld w;
  GameManager& gm = GameManager::Instance();
  gm.mapBoundsMin = c.boundsMin;
  gm.mapBoundsMax = c.boundsMax;
  w.moveTargetTo(c.targetX);
  EXPECT_NEAR(w.cameraX(), c.cameraX, 1e-4);
}

constexpr float kHalf = 17.2727272f / 2;
// In numbers: the right bound of 100 stops the camera at 91.364, and a left bound of 20 holds it
// at 28.636.
INSTANTIATE_TEST_SUITE_P(Table, CameraClamp,
                         ::testing::Values(ClampCase{0, 100, 3, kHalf},               // near the left bound
                                           ClampCase{0, 100, 40, 40},                 // free
                                           ClampCase{0, 100, 99, 100 - kHalf},        // near the right bound
                                           ClampCase{20, 100, 22, 20 + kHalf},        // the left bound moved
                                           ClampCase{0, 10, 2, kHalf},                // narrower than a view,
                                           ClampCase{0, 10, 9, 10 - kHalf}));         // target below / above

TEST(Camera, LayersShiftByTheirShareAndRecentreAfterAJump) {
  CameraWorld w;
  // Wide enough that clamping never touches the positions used here.
  GameManager::Instance().mapBoundsMax = 500;
  // From 8.636 to 20 is itself a jump of more than 5 units, so the layers start out centred.
  w.moveTargetTo(20);
  w.moveTargetTo(21);  // a 1-unit step: far layer pushed back 0.9, near 0.5
  const float farX = w.far->position().x, nearX = w.near->position().x;
  w.moveTargetTo(22);
  EXPECT_NEAR(w.far->position().x - farX, 1 - 0.9f, 1e-4);
  EXPECT_NEAR(w.near->position().x - nearX, 1 - 0.5f, 1e-4);
  w.moveTargetTo(60);  // more than 5 units at once: both layers on the camera
  EXPECT_NEAR(w.far->position().x, 60, 1e-4);
  EXPECT_NEAR(w.near->position().x, 60, 1e-4);
}

TEST(Camera, StandsStillWhilePaused) {
  CameraWorld w;
  GameManager::Instance().mapBoundsMax = 500;
  w.moveTargetTo(30);
  // With no time passing, the camera has to ignore the target's move from 30 to 50.
  w.engine.setTimeScale(0);
  w.moveTargetTo(50);
  EXPECT_NEAR(w.cameraX(), 30, 1e-4);
}

struct LevelPairCase {
  int level;
  const char* expected;
};

class BackgroundChoice : public ::testing::TestWithParam<LevelPairCase> {};

// Each pair carries its own name, so the name of the picture chosen tells which pair it came from.
// The scene's own picture is set first to show when nothing was chosen.
TEST_P(BackgroundChoice, PicksThePairOfTheWorldOrCastle) {
  static eng::Sprite w1, w2, w3, w4, castle, scene;
  w1.name = "world1";
  w2.name = "world2";
  w3.name = "world3";
  w4.name = "world4";
  castle.name = "castle";
  scene.name = "scene";
  eng::Engine engine;
  auto& b = engine.createObject("Camera").addComponent<GameBackground>();
  b.world1 = {&w1, &w1};
  b.world2 = {&w2, &w2};
  b.world3 = {&w3, &w3};
  b.world4 = {&w4, &w4};
  b.castle = {&castle, &castle};
  b.back1 = b.back2 = &scene;
  b.ChooseForLevel(GetParam().level);
  EXPECT_EQ(b.back1->name, GetParam().expected);
  EXPECT_EQ(b.normalBack1, b.back1);
}

// Takes levels at the edges of the ranges: 20 and 40 are castles although they close worlds 1 and
// 2, 21 and 41 open the next world, and 81 lies beyond the last world and keeps the picture
// already there.
INSTANTIATE_TEST_SUITE_P(Table, BackgroundChoice,
                         ::testing::Values(LevelPairCase{1, "world1"}, LevelPairCase{20, "castle"},
                                           LevelPairCase{21, "world2"}, LevelPairCase{40, "castle"},
                                           LevelPairCase{41, "world3"}, LevelPairCase{79, "world4"},
                                           LevelPairCase{81, "scene"}));

// Each kind of room has its own pair, and each reset must return to the level's picture, not to
// the room shown before. The different sprites are told apart by address.
TEST(Background, BonusRoomPairsAndTheirRestore) {
  static eng::Sprite level, under, clouds, water;
  eng::Engine engine;
  auto& b = engine.createObject("Camera").addComponent<GameBackground>();
  b.world1 = {&level, &level};
  b.bonus1 = {&under, &under};
  b.bonus2 = {&clouds, &clouds};
  b.bonus3 = {&water, &water};
  b.ChooseForLevel(3);
  b.setBonusBackground(Enums::BonusLevelType::Water);
  EXPECT_EQ(b.back1, &water);
  b.resetBackground();
  EXPECT_EQ(b.back1, &level);
  b.setBonusBackground(Enums::BonusLevelType::Clouds);
  EXPECT_EQ(b.back2, &clouds);
  b.resetBackground();
  b.setBonusBackground(Enums::BonusLevelType::Underground);
  EXPECT_EQ(b.back1, &under);
}

TEST(Background, APictureSwitchedAwayFromLetsItsDeviceCopyGo) {
  // A bonus room's pictures and the level's are not held on the device at once.
  eng::OffscreenTarget target(16, 16);
  ASSERT_TRUE(target.ok());
  // The texture is given a maker instead of finished pixels, so a picture whose device copy was
  // dropped can be drawn again later.
  auto picture = [] {
    return eng::Texture::fromMaker(4, 4, [] { return SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32); });
  };
  static eng::Sprite far1, near1, farBonus, nearBonus;
  for (eng::Sprite* s : {&far1, &near1, &farBonus, &nearBonus}) s->page = picture();
  eng::Engine engine;
  auto& b = engine.createObject("Camera").addComponent<GameBackground>();
  b.world1 = {&far1, &near1};
  b.bonus1 = {&farBonus, &nearBonus};
  b.ChooseForLevel(2);
  // Asking for the device texture is what uploads a picture, so this stands for a frame in which
  // both layers are drawn.
  auto drawShown = [&] {
    for (const eng::Sprite* s : {b.back1, b.back2}) ASSERT_NE(s->page->deviceTexture(target.device()), nullptr);
  };
  drawShown();
  b.setBonusBackground(Enums::BonusLevelType::Underground);
  // The switch itself has to drop the old copies; nothing has been drawn since.
  EXPECT_FALSE(far1.page->hasDeviceCopy());
  EXPECT_FALSE(near1.page->hasDeviceCopy());
  drawShown();
  b.resetBackground();
  EXPECT_FALSE(farBonus.page->hasDeviceCopy());
  EXPECT_FALSE(nearBonus.page->hasDeviceCopy());
  drawShown();
  EXPECT_TRUE(far1.page->hasDeviceCopy()) << "uploaded anew when shown again";
  // The sprites are static and would otherwise keep their textures beyond this test, after the
  // device they were uploaded to.
  for (eng::Sprite* s : {&far1, &near1, &farBonus, &nearBonus}) s->page.reset();  // before the target goes
}

// Two tiles cover the layer between them: the one left too far behind the camera moves to the
// other side of its partner, in both directions.
TEST(Background, TilesLeapfrogToStayUnderTheCamera) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  static eng::Sprite art;
  art.rect = {0, 0, 320, 32};  // 10 units wide at 32 pixels per unit
  eng::GameObject& cam = engine.createObject("Main Camera");
  cam.addComponent<eng::Camera>();
  auto& back = cam.addComponent<GameBackground>();
  back.back1 = back.back2 = &art;
  eng::GameObject& a = engine.createObject("A");
  eng::GameObject& b = engine.createObject("B");
  a.addComponent<eng::SpriteRenderer>(&art);
  b.addComponent<eng::SpriteRenderer>(&art);
  // B begins one tile to the right of A, less the overlap that keeps a gap from showing at the
  // seam.
  b.setPosition({10 - BackgroundSpriteMove::kSeamOverlap, 0, 0});
  // Each tile places itself relative to the other, so both objects must exist before either
  // component is wired up.
  for (auto [tile, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    auto& m = tile->addComponent<BackgroundSpriteMove>();
    m.secondBack = *other;
    m.BackgroundObject = cam;
    m.isForeground = true;
  }
  runner.run(1);
  EXPECT_FLOAT_EQ(a.getComponent<BackgroundSpriteMove>()->sizeX, 10);
  cam.setPosition({10.5f, 0, 0});  // more than a tile right of A
  runner.run(1);
  // A goes to the right of B at a tile's width less the overlap, 10 - 0.0625 = 9.9375.
  EXPECT_NEAR(a.position().x, b.position().x + 10 - 0.0625f, 1e-4);
  cam.setPosition({-1, 0, 0});  // back left: the tile now far right comes round
  runner.run(1);
  // The left tile must begin to cover the camera at -1 again. Which of the two it is doesn't
  // matter, so the check takes the smaller x.
  EXPECT_LT(std::min(a.position().x, b.position().x), -1 + 10);
  EXPECT_NEAR(std::abs(a.position().x - b.position().x), 10 - 0.0625f, 1e-4);

  // A bonus room or a checkpoint re-skins the layer: every tile shows the new picture by the next frame.
  static eng::Sprite room;
  room.rect = art.rect;
  // Only back1 changes, and both tiles are marked as foreground, so both must pick it up.
  back.back1 = &room;
  runner.run(1);
  EXPECT_EQ(a.getComponent<eng::SpriteRenderer>()->sprite, &room);
  EXPECT_EQ(b.getComponent<eng::SpriteRenderer>()->sprite, &room);
}

}  // namespace
