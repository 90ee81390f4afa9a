// The player's bullets: the paid shot, the flight, and what bullets do to enemies.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/BulletController.h"
#include "tests/game/enemies/EnemyArena.h"

namespace {

using test::EnemyArena;

// Searches the engine anew on each call, so the result holds the bullets present at that moment.
// The pointers do not own them: tests that step past a bullet's removal keep an eng::Handle
// instead.
std::vector<BulletController*> bullets(eng::Engine& e) { return e.findObjectsOfType<BulletController>(); }

// Holds the purse before and after one shot. Three bullets and no coins leave two bullets; no
// bullets and ten coins leave neither; nine coins buy nothing and stay nine.
struct ShotCase {
  const char* name;
  int bullets, coins;
  bool fires;
  int bulletsAfter, coinsAfter;
};
class PaidShot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(PaidShot, PaysWithABulletThenWithTenCoinsElseNothing) {
  const ShotCase c = GetParam();
  EnemyArena a;
  PlayerController& p = a.player(5);
  Prefs::SetInt(StaticStrings::COUNT_BULLET, c.bullets);  // the HUD copies the stored count every frame
  StaticStrings::countBullet = c.bullets;
  GameManager::Instance().coins = c.coins;
  p.Shot();
  // In this frame the HUD copies the stored count over countBullet, so a shot that lowered
  // countBullet alone would show the old number in the check below.
  a.w.frames(1);
  EXPECT_EQ(bullets(a.w.engine).size(), c.fires ? 1u : 0u);
  EXPECT_EQ(StaticStrings::countBullet, c.bulletsAfter);
  EXPECT_EQ(GameManager::Instance().coins, c.coinsAfter);
  // Rows without bullets are left out, as their shot is paid in coins or refused. The default of
  // -1 differs from all expected counts, so a missing key cannot pass as zero.
  if (c.bullets >= 1) {
    EXPECT_EQ(Prefs::GetInt(StaticStrings::COUNT_BULLET, -1), c.bulletsAfter) << "stored at once";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PaidShot,
                         ::testing::Values(ShotCase{"threeBullets", 3, 0, true, 2, 0},
                                           ShotCase{"tenCoins", 0, 10, true, 0, 0},
                                           ShotCase{"nineCoins", 0, 9, false, 0, 9}),
                         [](const auto& p) { return std::string(p.param.name); });

struct FacingCase {
  const char* name;
  bool left;
  bool big;
};
class ShotSpawn : public ::testing::TestWithParam<FacingCase> {};

// The shot leaves from in front of the player, clear of the body, on the
// side it faces: facing left mirrors facing right about the player.
TEST_P(ShotSpawn, InFrontOfThePlayerMirroredByFacing) {
  const FacingCase c = GetParam();
  EnemyArena a;
  PlayerController& p = a.player(50);
  if (c.big) p.IncreaseLifeTo(2);
  a.seconds(1.5f);  // grown and standing still
  ASSERT_EQ(p.GetLifesCount(), c.big ? 2 : 1);
  p.Flip(c.left);
  // Setting this without the stored count is enough here, because Shot() runs before another frame
  // lets the HUD copy the stored value over it.
  StaticStrings::countBullet = 1;
  const eng::Vec3 at = p.gameObject().position();
  const eng::Rect body = p.coll->bounds();
  p.Shot();
  auto found = bullets(a.w.engine);
  ASSERT_EQ(found.size(), 1u);
  const eng::Vec3 shot = found[0]->gameObject().position();
  // The subtraction is turned round for a left-facing player, so a shot in front gives a positive
  // distance either way. From x = 50, a shot at 49 facing left and one at 51 facing right both
  // give 1.
  const float ahead = c.left ? at.x - shot.x : shot.x - at.x;
  EXPECT_NEAR(ahead, PlayerController::kShotAhead, 1e-4f) << "the same distance ahead either way";
  if (c.left) EXPECT_LT(shot.x + 0.2f, body.x) << "clear of the body's left edge";
  else EXPECT_GT(shot.x - 0.2f, body.x + body.w) << "clear of the body's right edge";
  EXPECT_NEAR(shot.y - at.y, PlayerController::kShotRise, 1e-4f);
  a.w.frames(2);
  EXPECT_TRUE(c.left ? found[0]->rigid->velocity().x < 0 : found[0]->rigid->velocity().x > 0) << "flies the way it faces";
}
INSTANTIATE_TEST_SUITE_P(Table, ShotSpawn,
                         ::testing::Values(FacingCase{"smallRight", false, false}, FacingCase{"smallLeft", true, false},
                                           FacingCase{"bigRight", false, true}, FacingCase{"bigLeft", true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Bullet, FliesTheWayThePlayerFacesBouncesAlongTheFloorAndGoesOffScreen) {
  for (bool left : {false, true}) {
    EnemyArena a;
    PlayerController& p = a.player(50);
    p.Flip(left);
    StaticStrings::countBullet = 1;
    p.Shot();
    a.w.frames(1);
    auto found = bullets(a.w.engine);
    ASSERT_EQ(found.size(), 1u);
    BulletController& b = *found[0];
    EXPECT_FLOAT_EQ(b.initVelocity, left ? -25.f : 25.f);
    // Starts far below any real bounce speed, so a bullet that never rises again fails the check
    // after the loop.
    float highestAfterBounce = -100;
    bool fell = false;
    // The bullet may be removed while the loop runs. The handle then turns false, and it is tested
    // again after each frame because the reference b must not be used once its object is gone.
    eng::Handle<eng::GameObject> obj = b.gameObject();
    for (int i = 0; i < 20 && obj; ++i) {
      a.w.frames(1);
      if (!obj) break;
      const float vy = b.rigid->velocity().y;
      if (vy < 0) fell = true;
      // Upward speed counts only after the bullet has been seen falling, so a rise at launch
      // cannot pass for a bounce.
      if (fell && vy > 0) highestAfterBounce = std::max(highestAfterBounce, vy);
      EXPECT_TRUE(b.isActive) << "the floor does not slow it";
    }
    EXPECT_GT(highestAfterBounce, 5) << "hopped off the floor";
    a.seconds(1.5f);
    EXPECT_FALSE(obj) << "gone once half a camera width away";
  }
}

TEST(Bullet, AWallBurstsIt) {
  EnemyArena a;
  PlayerController& p = a.player(5);
  // The wall stands on the ground and is 6 units high, which keeps a bouncing bullet from hopping
  // over it.
  a.w.solid(8, TestWorld::kGroundTop + 6, 1, 6);
  StaticStrings::countBullet = 1;
  p.Shot();
  a.w.frames(1);
  BulletController& b = *bullets(a.w.engine).at(0);
  eng::Handle<eng::GameObject> obj = b.gameObject();
  // At 25 units per second the bullet could cover 7.5 units in this time, well past the wall 3
  // units from the player. The object must still exist here, since the burst plays on it before it
  // is removed.
  a.seconds(0.3f);
  ASSERT_TRUE(obj);
  EXPECT_FALSE(b.isActive);
  EXPECT_TRUE(b.particleStarted);
  a.seconds(1);
  EXPECT_FALSE(obj) << "removed when the burst is over";
}

TEST(Bullet, KillsAWalkerAndIsSpent) {
  EnemyArena a;
  PlayerController& p = a.player(5);
  EnemyControllerBase& worm = a.onGround("worm", 9);
  StaticStrings::countBullet = 1;
  p.Shot();
  const int score = GameManager::Instance().score;
  a.seconds(0.5f);
  EXPECT_TRUE(worm.isDead());
  EXPECT_TRUE(worm.render->flipY);
  EXPECT_EQ(GameManager::Instance().score - score, 100);
  // Bullets already removed are not in the list, so this accepts a spent bullet whether it is
  // still sparking or gone.
  for (BulletController* b : bullets(a.w.engine)) EXPECT_FALSE(b->isActive);
}

TEST(Bullet, DuringTheBlinkingProtectionItIsSpentWithoutEffectButStillSparks) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& crab = a.onGround("crab", 12);
  a.w.frames(2);
  // The crab is held still so that three bullets can be placed on it in turn. Its lives go from 2
  // to 1 with the first, stay at 1 with the second, and run out with the third.
  crab.StopMovement();
  // Makes the bullet straight from its template at the crab's present place, so neither the bullet
  // count nor the coins matter. The offset leads from the cell's top-left corner towards its
  // middle.
  auto shoot = [&] {
    const eng::Vec3 at = crab.gameObject().position();
    return eng::Handle<eng::GameObject>(
        a.w.engine.instantiate(EnemyTemplates::PlayerBullet(GameAssets::Get()), {at.x + 0.5f, at.y - 0.5f, 0}));
  };
  shoot();
  a.w.frames(2);
  ASSERT_EQ(crab.lifes, 1) << "one bullet takes one life from a crab";
  ASSERT_TRUE(crab.isProtected) << "and it blinks";
  eng::Handle<eng::GameObject> second = shoot();
  a.w.frames(2);
  EXPECT_EQ(crab.lifes, 1) << "no effect while it blinks";
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->getComponent<BulletController>()->isActive) << "the bullet is spent all the same";
  EXPECT_NE(a.w.engine.find("EnemyHit"), nullptr);
  // One second outlasts the blinking; without the wait the third bullet would be spent like the
  // second.
  a.seconds(1);
  EXPECT_FALSE(crab.isProtected);
  shoot();
  a.w.frames(2);
  EXPECT_TRUE(crab.isDead());
}

}  // namespace
