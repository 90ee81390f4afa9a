// Bricks and crumbling blocks, through the real templates.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/DestroyBlock.h"
#include "game/level/DestroyBlockTile.h"
#include "game/level/Flower_Bonus_Block.h"
#include "game/level/Stand_Destroy_Block.h"
#include "tests/game/level/BlockTestKit.h"

namespace {

using Enums::BonusType;
using test::BlockLevel;

const GameAssets& assets() { return GameAssets::Get(); }

// The object the blocks expect in their contact handler, for hits made by calling it directly.
eng::GameObject& head(BlockLevel& l) { return *l.pc->gameObject().find("Head"); }

// Must run before `blockAtHead`, which measures the head where it is at that moment. With 1 life
// the player stays as it is and only the second passes.
void grow(BlockLevel& l, int lifes) {
  if (lifes > 1) l.pc->IncreaseLifeTo(lifes);
  l.w.frames(60);
}

TEST(Brick, ASmallPlayerOnlyBumpsItABigOrShootingOneBreaksItAtTheFirstHit) {
  for (const int lifes : {1, 2, 3}) {
    BlockLevel l;
    grow(l, lifes);
    eng::GameObject& b = l.blockAtHead(BlockTemplates::BreakBlock(assets()));
    eng::Handle<eng::GameObject> brick(b);
    auto* block = b.getComponent<DestroyBlock>();
    l.w.frames(2);
    // The first hit comes from placing the brick on the head, and this adds up to three more. The
    // 20 frames, about 0.33 s, outlast the 0.2 s a broken brick's box remains, so for a big player
    // the brick is gone before a second hit. The handle is asked again after waiting because
    // `block` must not be used once the brick is destroyed.
    for (int i = 0; i < 3 && brick; ++i) {
      l.w.frames(20);
      if (brick) block->TriggerEnter2D(head(l));
    }
    l.w.frames(1);
    if (lifes == 1) {
      // After four hits the small player's brick must still be whole: full, visible and without
      // fragments.
      ASSERT_TRUE(brick);
      EXPECT_TRUE(block->active);
      EXPECT_TRUE(block->render->enabled());
      EXPECT_TRUE(l.engine().findObjectsOfType<DestroyBlockTile>().empty());
    } else {
      EXPECT_FALSE(brick) << lifes;
    }
  }
}

TEST(Brick, ItsFourFragmentsFlyUpLeftAndRightSpinningAndFallOutOfTheLevel) {
  BlockLevel l;
  grow(l, 2);
  eng::GameObject& b = l.block(BlockTemplates::BreakBlock(assets()), 30, 0);
  // Chooses the look of the fragments too: type 2 gives the picture `block/break_fragment_2`
  // checked below.
  b.getComponent<DestroyBlock>()->spriteType = 2;
  l.w.frames(1);
  eng::Handle<eng::GameObject> brick(b);
  b.getComponent<DestroyBlock>()->Collision();
  // Fetched before any frame runs, so positions and velocities are still the starting ones, not
  // yet changed by gravity.
  const auto tiles = l.engine().findObjectsOfType<DestroyBlockTile>();
  ASSERT_EQ(tiles.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const DestroyBlock::Fragment& f = DestroyBlock::kFragments[i];
    const eng::GameObject& t = tiles[i]->gameObject();
    // The brick was placed at (30, 0), so each fragment starts at that point plus its own offset.
    // The fragments are found in the order of `kFragments`, which the shared index relies on.
    EXPECT_EQ(t.position(), (eng::Vec3{30 + f.offset.x, f.offset.y, 0})) << i;
    const auto* body = t.getComponent<eng::Rigidbody2D>();
    EXPECT_EQ(body->velocity(), f.velocity) << i;
    EXPECT_EQ(body->angularVelocity(), f.angularVelocity) << i;
    EXPECT_EQ(t.getComponentInChildren<eng::SpriteRenderer>()->sprite, assets().sprite("block/break_fragment_2"));
  }
  // Up-left, up-right, then slower up-left and up-right, spinning both ways.
  EXPECT_EQ(DestroyBlock::kFragments[0].velocity, (eng::Vec2{-2, 17}));
  EXPECT_EQ(DestroyBlock::kFragments[1].velocity, (eng::Vec2{2, 17}));
  EXPECT_EQ(DestroyBlock::kFragments[2].velocity, (eng::Vec2{-2, 14}));
  EXPECT_EQ(DestroyBlock::kFragments[3].velocity, (eng::Vec2{2, 14}));
  EXPECT_EQ(DestroyBlock::kFragments[0].angularVelocity, 70);
  EXPECT_EQ(DestroyBlock::kFragments[1].angularVelocity, -70);
  // Invisible at once, its box stays for 0.2 s.
  EXPECT_FALSE(b.getComponent<DestroyBlock>()->render->enabled());
  // Checks at 0.15 s and again at 0.25 s enclose the 0.2 s for which the box stays.
  l.w.runner.runSeconds(0.15f);
  EXPECT_TRUE(brick);
  l.w.runner.runSeconds(0.1f);
  EXPECT_FALSE(brick);
  l.w.runner.runSeconds(1);
  l.w.runner.runSeconds(4);
  EXPECT_TRUE(l.engine().findObjectsOfType<DestroyBlockTile>().empty());
}

TEST(Brick, ACoinBrickPaysEveryHitInItsWindowThenOneLastCoin) {
  BlockLevel l;
  grow(l, 2);  // a big player, so a plain brick would break
  eng::GameObject& b = l.block(BlockTemplates::BreakBlock(assets()), 30, 0);
  auto* block = b.getComponent<DestroyBlock>();
  // With a bonus set, even a big player's hit pays out and leaves the brick standing.
  block->hasBonus = true;
  block->type = BonusType::Coin;
  l.w.frames(1);
  // The hits fall at 0, 0.5, 1, 1.5 and 2 s and each pays one coin. The loop ends at 2.5 s with
  // the brick still full and showing its normal face.
  for (int i = 0; i < 5; ++i) {
    block->TriggerEnter2D(head(l));
    l.w.runner.runSeconds(0.5f);
  }
  EXPECT_EQ(l.gm().coins, 5);
  EXPECT_TRUE(block->active);
  EXPECT_EQ(block->render->sprite, assets().sprite("block/break_normal_0"));
  l.w.runner.runSeconds(0.6f);  // the window has closed
  // At about 3.1 s the window is over, yet this hit still pays: it is the one that spends the
  // brick and changes its face. Closing the window alone does not use it up, and the hit after
  // this one gives nothing.
  block->TriggerEnter2D(head(l));
  EXPECT_EQ(l.gm().coins, 6);
  EXPECT_FALSE(block->active);
  EXPECT_EQ(block->render->sprite, assets().sprite("block/break_bonus_0"));
  block->TriggerEnter2D(head(l));
  EXPECT_EQ(l.gm().coins, 6);
}

TEST(Brick, ABigPlayerHittingAMushroomBrickGetsAFlowerAndTheBrickStays) {
  BlockLevel l;
  grow(l, 2);
  eng::GameObject& b = l.blockAtHead(BlockTemplates::BreakBlock(assets()));
  auto* block = b.getComponent<DestroyBlock>();
  block->hasBonus = true;
  block->type = BonusType::Mushroom;
  eng::Handle<eng::GameObject> brick(b);
  // Half a second is longer than a broken brick would last, so finding it afterwards proves that
  // it was never broken.
  l.w.frames(30);
  ASSERT_TRUE(brick);
  EXPECT_FALSE(block->active);
  EXPECT_TRUE(block->render->enabled());
  EXPECT_EQ(l.engine().findObjectsOfType<Flower_Bonus_Block>().size(), 1u);
}

TEST(CrumblingBlock, KeepsItsProgressWhenThePlayerStepsOffAndGoesUnderTheirFeet) {
  BlockLevel l(0, 5);
  eng::GameObject& b = l.block(BlockTemplates::CrumbleBlock(assets()), 20, TestWorld::kGroundTop + 3);
  auto* block = b.getComponent<Stand_Destroy_Block>();
  eng::Handle<eng::GameObject> crumbling(b);
  ASSERT_EQ(block->sprites.size(), 4u);
  // Puts the player straight onto the middle of the block, so the crumbling can be timed from the
  // contact instead of from a jump.
  auto standOn = [&] { l.pc->gameObject().setPosition({20.5f, TestWorld::kGroundTop + 3.5f, 0}); };
  standOn();
  // Timing starts only once the block itself has noticed the player, which may take some frames
  // after the move.
  ASSERT_TRUE(l.w.runner.runUntil([&] { return block->collidesWithPlayer; }, 30));
  l.w.runner.runSeconds(0.45f);
  EXPECT_EQ(block->render->sprite, block->sprites[1]);
  l.pc->gameObject().setPosition({12, TestWorld::kGroundTop + 0.5f, 0});  // off it
  // Long enough for the block to crumble completely if it went on without the player; it must
  // advance by only one picture.
  l.w.runner.runSeconds(2);
  EXPECT_EQ(block->render->sprite, block->sprites[2]);  // the frame under way still showed
  // `currentFrame` is the picture to be shown next, one ahead of the one on screen, so the
  // crumbling goes on from there and does not begin again.
  EXPECT_EQ(block->currentFrame, 3);
  standOn();
  ASSERT_TRUE(l.w.runner.runUntil([&] { return block->collidesWithPlayer; }, 30));
  l.w.runner.runSeconds(0.45f);
  ASSERT_TRUE(crumbling);
  EXPECT_EQ(block->render->sprite, block->sprites[3]);
  // The feet still count a contact just before the block goes, so the zero below is really brought
  // about by its destruction.
  EXPECT_GT(l.pc->feetContact, 0);
  l.w.runner.runSeconds(0.2f);
  EXPECT_FALSE(crumbling);
  l.w.frames(1);
  // Destroying the block must also take back its contact; a count left above zero would mean the
  // player still has ground underfoot.
  EXPECT_EQ(l.pc->feetContact, 0);
  l.w.frames(5);
  EXPECT_LT(l.pc->GetYVelocity(), 0);  // falling
}

}  // namespace
