// Bonus rooms: down a pipe into the room, its bounds, background, music
// and swimming, and out through the exit pipe back to the main map.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/GameSceneParts.h"

namespace {

using eng::Key;
using test::GameSceneParts;
using Clip = GameMusicManager::Clip;

// The room lies right of the main map: x = 200 ends the one and starts the other, so the same
// number is expected as a right bound after an exit and, plus a margin, as a left bound after
// entering.
constexpr float kRoomStart = 200, kRoomEnd = 260;

// Fills in only the GameManager singleton. Call it before the player enters, because entering and
// leaving read the type, bounds and spawn points from there.
void layOutRoom(Enums::BonusLevelType type) {
  GameManager& gm = GameManager::Instance();
  gm.BonusLevelType = type;
  gm.bonusMapPosition = kRoomStart;
  gm.mapWidth = kRoomEnd;
  gm.bonusFallPosition = {210, -2};
  gm.bonusSpawnPosition = {60, -2.5f};
}

/// Stands on a pipe mouth of this tag, squats and waits for the move to end.
void goDownPipe(TestWorld& w, PlayerController& p, const char* tag) {
  // ASSERT macros return from the enclosing function, so this helper has to be void, and a failure
  // here ends the helper, not the test that called it.
  ASSERT_EQ(p.render->sortingOrder, p.frontSortingOrder);
  const eng::Vec3 at = p.gameObject().position();
  test::trigger(w.engine, tag, {at.x + 0.3f, at.y, 0});
  // The contact with the trigger has to be registered in these frames before the squat is tapped,
  // as a squat away from a mouth enters nothing.
  w.frames(4);
  w.tap(Key::Down);
  ASSERT_TRUE(p.isEnteringBonus) << "squatting on the mouth enters the pipe";
  // Far behind everything else, so that the pipe hides the sinking player.
  EXPECT_EQ(p.render->sortingOrder, -1000);
  EXPECT_TRUE(p.isProtected);
}

// One kind of room and what it must switch on. The music is a pointer to member, so the table can
// name a clip before any music manager exists; the test resolves it with scene.music->*c.music.
struct RoomCase {
  Enums::BonusLevelType type;
  std::size_t backgroundPair;
  Clip GameMusicManager::*music;
  bool swims;
};

class BonusRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(BonusRoom, EnteringConfinesTheCameraAndSwitchesLookAndMusic) {
  const RoomCase c = GetParam();
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  GameManager& gm = GameManager::Instance();
  layOutRoom(c.type);
  scene.music->PlayMainClip();
  goDownPipe(w, p, "BonusEnter");
  // Entering is a timed move spread over frames; the flag clears once the player has been placed
  // in the room, at most 120 frames later.
  ASSERT_TRUE(w.runner.runUntil([&] { return !p.isEnteringBonus; }, 120));

  EXPECT_FLOAT_EQ(p.gameObject().position().x, 210);
  EXPECT_FLOAT_EQ(p.gameObject().position().y, -2);
  // The left bound is set 2 units inside the room, 202, while the right one is the map's full
  // width, 260.
  EXPECT_FLOAT_EQ(gm.mapBoundsMin, kRoomStart + 2);
  EXPECT_FLOAT_EQ(gm.mapBoundsMax, kRoomEnd);
  EXPECT_FALSE(p.exitedBonus);
  EXPECT_FALSE(p.isProtected);
  EXPECT_EQ(p.render->sortingOrder, p.frontSortingOrder) << "in front again, where the template drew it";
  EXPECT_TRUE(p.coll->enabled());
  // The fall starts in the air at y = -2, so no ground is touched yet. The jump check below
  // depends on this.
  EXPECT_EQ(p.feetContact, 0);
  EXPECT_EQ(scene.background->GetSprites(), scene.pair(c.backgroundPair));
  EXPECT_EQ(scene.music->audioSource->clip(), scene.music->*c.music);
  EXPECT_EQ(scene.music->GetAudioClip(), scene.music->*c.music);
  EXPECT_EQ(p.isSwimming, c.swims);

  // Still falling into the room: only a swimmer can push off.
  const eng::Vec3 before = p.gameObject().position();
  w.tap(Key::Space);
  if (c.swims) {
    EXPECT_FLOAT_EQ(p.GetYVelocity(), PlayerController::jumpDistanceSwim);
    eng::GameObject* bubble = w.engine.find("SwimBubble");
    ASSERT_TRUE(bubble) << "every stroke releases a bubble";
    EXPECT_NEAR(bubble->position().x, before.x + 1, 0.3f) << "ahead of a player facing right";
    EXPECT_GT(bubble->position().y, before.y + 1.3f);
    EXPECT_FLOAT_EQ(p.moveVelocity, p.moveVelocitySwimFast);
  } else {
    // Without ground contact the tap must add no upward speed, so the player is at rest or
    // falling.
    EXPECT_LE(p.GetYVelocity(), 0.f);
  }
}

// The numbers are indices for scene.pair(), where pair 0 is the main map's picture, as the exit
// tests expect.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BonusRoom,
    ::testing::Values(RoomCase{Enums::BonusLevelType::Underground, 4, &GameMusicManager::UndergroundMusic, false},
                      RoomCase{Enums::BonusLevelType::Clouds, 6, &GameMusicManager::CloudsMusic, false},
                      RoomCase{Enums::BonusLevelType::Water, 8, &GameMusicManager::WaterMusic, true}));

// Checks the way out at two moments: when the player has been moved into the exit pipe, and when
// the rise out of it has ended. Map, music and walking speed must be restored by the first,
// collider, protection and drawing order only by the second.
TEST(BonusRoom, ExitPipeLeadsBackToTheMainMapAndItsMusic) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  GameManager& gm = GameManager::Instance();
  layOutRoom(Enums::BonusLevelType::Water);
  scene.music->PlayMainClip();
  // Skips the entrance pipe and goes straight to the room, since only the exit matters here.
  p.MoveToBonus();
  w.frames(90);  // lands in the room
  ASSERT_GE(p.feetContact, 1);
  goDownPipe(w, p, "BonusExit");
  ASSERT_TRUE(w.runner.runUntil([&] { return p.exitedBonus; }, 120));

  EXPECT_FALSE(p.isSwimming);
  EXPECT_FLOAT_EQ(p.moveVelocity, p.moveVelocitySlow);
  EXPECT_FALSE(p.walkActivated);
  EXPECT_FLOAT_EQ(p.gameObject().position().x, 60);
  // The player starts 4 units below the spawn height of -2.5 and rises from there.
  EXPECT_NEAR(p.gameObject().position().y, -6.5f, 0.1f) << "inside the exit pipe";
  EXPECT_FLOAT_EQ(gm.mapBoundsMin, 0);
  EXPECT_FLOAT_EQ(gm.mapBoundsMax, kRoomStart);
  EXPECT_EQ(scene.background->GetSprites(), scene.pair(0));
  EXPECT_EQ(scene.music->audioSource->clip(), scene.music->MainMusic);

  // The left bound follows the player again from the next physics step.
  ASSERT_TRUE(w.runner.runUntil([&] { return gm.mapBoundsMin > 0; }, 3));
  // Half a view left of the player at x = 60, so the camera can't scroll back past what is shown
  // now.
  EXPECT_NEAR(gm.mapBoundsMin, 60 - gm.cameraWidth / 2, 1e-3f);

  ASSERT_TRUE(w.runner.runUntil([&] { return !p.isEnteringBonus; }, 120));
  EXPECT_NEAR(p.gameObject().position().y, -2.5f + 0.04f, 1e-3f);
  EXPECT_EQ(p.feetContact, 1);
  EXPECT_TRUE(p.coll->enabled());
  EXPECT_FALSE(p.isProtected);
  EXPECT_EQ(p.render->sortingOrder, p.frontSortingOrder);
}

// This exit has its own spawn point, bonusCloudsSpawn, and no rise to wait for: isEnteringBonus is
// already false when the exit is noticed.
TEST(BonusRoom, CloudsExitPutsThePlayerAtItsSpawnWithoutAPipe) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  GameManager& gm = GameManager::Instance();
  layOutRoom(Enums::BonusLevelType::Clouds);
  gm.bonusCloudsSpawn = {80, -4};
  p.MoveToBonus();
  w.frames(60);
  // Walking is started on purpose, so that walkActivated being false afterwards proves the exit
  // stopped it.
  p.StartWalk(false);
  test::trigger(w.engine, "BonusCloudsExit", p.gameObject().position());
  ASSERT_TRUE(w.runner.runUntil([&] { return p.exitedBonus; }, 4));
  EXPECT_FLOAT_EQ(p.gameObject().position().x, 80);
  EXPECT_FALSE(p.walkActivated);
  EXPECT_FALSE(p.isEnteringBonus);
  EXPECT_FLOAT_EQ(gm.mapBoundsMax, kRoomStart);
  EXPECT_EQ(scene.background->GetSprites(), scene.pair(0));
  EXPECT_EQ(scene.music->audioSource->clip(), scene.music->MainMusic);
}

// The star's end stops its blink only: a pipe descent under way still
// reaches the room instead of leaving the player stuck in the pipe.
TEST(BonusRoom, AStarEndingDuringThePipeDescentStillReachesTheRoom) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  layOutRoom(Enums::BonusLevelType::Underground);
  p.StartProtectedByStar(0);
  // Leaves half a second of star. goDownPipe uses up a few frames of it, and the rest runs out
  // while the player is still sinking.
  w.runner.runSeconds(GameSceneParts::kStarSeconds - 0.5f);
  ASSERT_TRUE(p.isProtectedByStar);
  goDownPipe(w, p, "BonusEnter");
  ASSERT_TRUE(w.runner.runUntil([&] { return !p.isProtectedByStar; }, 60)) << "the star ends mid-descent";
  ASSERT_TRUE(p.isEnteringBonus);
  EXPECT_TRUE(w.runner.runUntil([&] { return !p.isEnteringBonus; }, 120));
  EXPECT_FLOAT_EQ(p.gameObject().position().x, 210) << "in the room";
  // The blink must not leave its last tint on the player.
  EXPECT_EQ(p.render->color(), eng::Color::white());
}

}  // namespace
