// Enemy kinds that move in their own way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyCactus.h"
#include "game/enemies/EnemySpider.h"
#include "tests/game/enemies/EnemyArena.h"

namespace {

using test::EnemyArena;

TEST(EnemySpider, DropsWhenItsWebGoes) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& spider = a.enemy("spider", 9, 0);
  // The spider spends this second on its web with both lives, which shows that the later loss of a
  // life and the fall come from the web's removal.
  a.seconds(1);
  ASSERT_EQ(spider.lifes, 2);
  const float climbing = spider.gameObject().position().y;
  EXPECT_GT(climbing, -1) << "climbs its web";
  eng::GameObject* web = spider.gameObject().find("Web");
  ASSERT_NE(web, nullptr);
  a.w.engine.destroy(*web);
  // The spider needs a frame to notice that its web is gone. It then loses one life and its body
  // turns dynamic, which is what lets gravity pull it down.
  a.w.frames(2);
  EXPECT_EQ(spider.lifes, 1);
  EXPECT_TRUE(spider.rigid->isDynamic());
  const float y = spider.gameObject().position().y;
  a.seconds(1);
  EXPECT_LT(spider.gameObject().position().y, y - 2) << "falls";
}

TEST(EnemySpider, ABulletTearsTheWeb) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& spider = a.enemy("spider", 9, 0);
  a.w.frames(2);
  // Kept as a handle because the bullet destroys the web, and the check below asks whether the
  // object still exists. The spider pays one life, just as when the web is removed directly.
  eng::Handle<eng::GameObject> web = spider.gameObject().find("Web");
  ASSERT_TRUE(web);
  const eng::Vec3 at = web->position();
  a.w.engine.instantiate(EnemyTemplates::PlayerBullet(GameAssets::Get()), {at.x - 1, at.y + 1, 0});
  a.w.frames(6);
  EXPECT_FALSE(web);
  EXPECT_EQ(spider.lifes, 1);
}

TEST(EnemyCactus, StaysInItsPipeWhileThePlayerIsNearAndRisesWhenThePlayerIsAway) {
  for (bool near : {true, false}) {
    EnemyArena a;
    a.player(near ? 9 : 1);
    EnemyControllerBase& cactus = a.enemy("cactus", 9, TestWorld::kGroundTop);
    const float y0 = cactus.gameObject().position().y;
    float highest = y0;
    // The cactus may rise and sink again within these 8 s, so its highest point is recorded each
    // frame; its final height alone could miss the rise.
    for (int i = 0; i < 60 * 8; ++i) {
      a.w.frames(1);
      highest = std::max(highest, cactus.gameObject().position().y);
    }
    if (near) {
      EXPECT_FLOAT_EQ(highest, y0) << "the player stands within 3 units";
    } else {
      // Read from the component, so the expected height follows the value the template sets.
      const float rise = cactus.gameObject().getComponent<EnemyCactus>()->moveYDistance;
      EXPECT_NEAR(highest, y0 + rise, 0.05f) << "rose its full height";
    }
  }
}

TEST(EnemyFrog, HopsEveryThreeSecondsAndStopsOnLanding) {
  EnemyArena a;
  a.player(3);
  EnemyControllerBase& frog = a.onGround("frog", 10);
  // The checks fall at 2.8, 3.2 and 5.5 s. The first two bracket the hop at 3 s, and the last
  // comes after landing but before the second hop, due at 6 s.
  a.seconds(2.8f);
  EXPECT_NEAR(frog.gameObject().position().x, 10, 0.01f) << "sits before its first hop";
  a.seconds(0.4f);
  EXPECT_GT(frog.rigid->velocity().y, 1) << "hopped after 3 s";
  a.seconds(2.3f);
  EXPECT_LT(frog.gameObject().position().x, 9) << "hopped towards where it faces";
  EXPECT_NEAR(frog.rigid->velocity().x, 0, 0.01f) << "and stopped on landing";
  EXPECT_TRUE(frog.paused);
}

TEST(EnemyBird, TurnsAtTheEndsOfItsPatrol) {
  EnemyArena a;
  a.player(5);
  EnemyControllerBase& bird = a.enemy("bird", 12, 0);
  // Both start at the bird's own position, which is the right end of its patrol; the left end lies
  // 5 units away at x = 7.
  float lowest = 12, highest = 12;
  for (int i = 0; i < 60 * 8; ++i) {
    a.w.frames(1);
    lowest = std::min(lowest, bird.gameObject().position().x);
    highest = std::max(highest, bird.gameObject().position().x);
  }
  EXPECT_NEAR(lowest, 7, 0.2f);
  EXPECT_NEAR(highest, 12, 0.2f);
}

TEST(EnemyFallingBlock, DropsWhenThePlayerComesNearAndBecomesGround) {
  EnemyArena a;
  a.player(3);
  EnemyControllerBase& block = a.enemy("fblock", 10, 0);
  a.seconds(1);
  EXPECT_NEAR(block.gameObject().position().y, 0, 0.01f);
  // Moves the player from 7 units away, where the block hung still, to 3.5 units away, which is
  // near enough to release it.
  GameManager::Instance().player->setPosition({6.5f, TestWorld::kGroundTop + 1, 0});
  a.seconds(1.5f);
  // Once landed, the block takes the ground's tag and counts as dead. Its body is 2 high, so the
  // centre rests 1 unit above the ground, and the corner lies half a unit above that, at 1.5.
  EXPECT_TRUE(block.gameObject().compareTag("Physics")) << "landed";
  EXPECT_TRUE(block.isDead());
  // Its 2 × 2 body is centred half a unit below its corner.
  EXPECT_NEAR(block.gameObject().position().y, TestWorld::kGroundTop + 1.5f, 0.1f) << "rests on the ground";
}

TEST(EnemyChain, TurnsAboutItsPivotAndHurtsWhateverTheStomp) {
  EnemyArena a;
  PlayerController& p = a.player(5);
  p.IncreaseLifeTo(2);
  EnemyControllerBase& chain = a.enemy("chain", 7, TestWorld::kGroundTop + 1);
  // The turning part is a child object, so the rotation is read from it and not from the chain
  // itself.
  eng::GameObject* rotor = chain.gameObject().find("Rotor");
  ASSERT_NE(rotor, nullptr);
  a.seconds(2);
  EXPECT_NE(rotor->localRotation().eulerZ(), 0);
  EXPECT_LT(p.lifes, 2) << "a link swept through the player";
}

}  // namespace
