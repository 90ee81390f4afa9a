// Bonus blocks and the items they release, through the real templates.
#include <gtest/gtest.h>

#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyControllerBase.h"
#include "game/enemies/EnemyTable.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/level/BlockNearDetector.h"
#include "game/level/Block_Bonus.h"
#include "game/level/Block_Bonus_Hidden.h"
#include "game/level/Coin_Bonus_Block.h"
#include "game/level/DestroyBlock.h"
#include "game/level/Diamond_Bonus_Block.h"
#include "game/level/Flower_Bonus_Block.h"
#include "game/level/MushroomBonus.h"
#include "tests/game/level/BlockTestKit.h"

namespace {

using Enums::BonusType;
using test::BlockLevel;

const GameAssets& assets() { return GameAssets::Get(); }

enum class Motion { Rising, AtRest, Falling, DeadAtRest };

// One row of expectations: the same motion is tried on an ordinary and on a hidden block, and the
// two may answer differently.
struct HitCase {
  const char* name;
  Motion motion;
  bool spendsOrdinary;
  bool revealsHidden;
};

// The row "at rest" tells the two kinds apart: a head merely touching the zone spends an ordinary
// block but leaves a hidden one unseen.
const HitCase kHits[] = {
    {"rising", Motion::Rising, true, true},
    {"at rest", Motion::AtRest, true, false},
    {"falling", Motion::Falling, false, false},
    {"dead", Motion::DeadAtRest, false, false},
};

// Brings the player into the motion, then creates the block on its head.
eng::GameObject& hitWith(BlockLevel& l, Motion m, const eng::Template& t) {
  // Falling starts with the same jump as rising and simply waits longer, until the player is on
  // the way down.
  if (m == Motion::Rising || m == Motion::Falling) {
    l.w.tap(eng::Key::Space);
    l.w.release(eng::Key::Space);
    // The limits 1 and -1 keep the moment clear of the top of the jump, where the speed is near
    // zero and the motion would count as neither. The result of the wait is not checked here, so a
    // jump that never got there would show up only in the expectations of the caller.
    l.w.runner.runUntil([&] { return m == Motion::Rising ? l.pc->GetYVelocity() > 1 : l.pc->GetYVelocity() < -1; },
                        200);
  }
  // Only the flag changes: the player still stands as in the case at rest, so any difference in
  // the outcome comes from being dead.
  if (m == Motion::DeadAtRest) l.pc->isDead = true;
  // Has to come after the motion is reached, because the block is placed from where the head is at
  // this moment.
  eng::GameObject& b = l.blockAtHead(t, m == Motion::Rising);
  l.w.frames(2);
  return b;
}

TEST(BonusBlock, OnlyALivePlayerWhoIsNotFallingSpendsABlockAndOnlyARisingOneRevealsAHiddenOne) {
  for (const HitCase& c : kHits) {
    {
      BlockLevel l;
      eng::GameObject& b = hitWith(l, c.motion, BlockTemplates::BonusBlock(assets()));
      // `active` means still full, so it is negated to read as spent.
      EXPECT_EQ(!b.getComponent<Block_Bonus>()->active, c.spendsOrdinary) << c.name;
      // The type is left as the template has it; the score shows that such a block pays a coin.
      EXPECT_EQ(l.gm().score, c.spendsOrdinary ? Coin_Bonus_Block::kScore : 0) << c.name;
    }
    {
      BlockLevel l;
      eng::GameObject& b = hitWith(l, c.motion, BlockTemplates::HiddenBlock(assets()));
      auto* h = b.getComponent<Block_Bonus_Hidden>();
      // A reveal has three parts that must go together: the block is used up, its picture appears
      // and its edges are switched on. A hit that does not count must leave all three untouched.
      EXPECT_EQ(!h->active, c.revealsHidden) << c.name;
      EXPECT_EQ(h->render->enabled(), c.revealsHidden) << c.name;
      EXPECT_EQ(h->edges->activeSelf(), c.revealsHidden) << c.name;
    }
  }
}

TEST(BonusBlock, ASpentBlockShowsItsEmptyFaceBumpsOnceAndNeverReactsAgain) {
  BlockLevel l;
  eng::GameObject& b = l.blockAtHead(BlockTemplates::BonusBlock(assets()));
  auto* block = b.getComponent<Block_Bonus>();
  // Read before any frame has run, so this is the height before the bump starts.
  const float rest = block->child->position().y;
  l.w.frames(6);  // about 0.1 s into the bump
  EXPECT_GT(block->child->position().y, rest + 0.1f);
  EXPECT_EQ(block->render->sprite, block->emptySprite);
  EXPECT_FALSE(block->anim->enabled());
  // With the 6 frames above this makes 36, about 0.6 s, by which time the bump must be over and
  // the child back at exactly its old height.
  l.w.frames(30);
  EXPECT_FLOAT_EQ(block->child->position().y, rest);
  // Calls the contact handler directly, as a second hit without another jump. The spent block must
  // turn it away, so the totals below are still those of a single coin.
  block->TriggerEnter2D(*l.pc->gameObject().find("Head"));
  l.w.frames(2);
  EXPECT_EQ(l.gm().score, Coin_Bonus_Block::kScore);
  EXPECT_EQ(l.gm().coins, 1);
}

TEST(BonusBlock, ACoinCountsAtOnceAndIsGoneAfterItsFlight) {
  BlockLevel l;
  l.blockAtHead(BlockTemplates::BonusBlock(assets()));
  l.w.frames(2);
  // The coin object is still flying at this point, as the count below shows, so the payment is
  // made on release and not at the end of the flight.
  EXPECT_EQ(l.gm().score, 50);
  EXPECT_EQ(l.gm().coins, 1);
  EXPECT_EQ(l.engine().findObjectsOfType<Coin_Bonus_Block>().size(), 1u);
  l.w.runner.runSeconds(0.7f);
  EXPECT_TRUE(l.engine().findObjectsOfType<Coin_Bonus_Block>().empty());
  EXPECT_EQ(l.gm().score, 50);  // never collected a second time
}

struct SizeCase {
  int lifes;
  bool mushroom;
};

TEST(BonusBlock, TheSmallPlayerGetsAMushroomAndABiggerOneAFlower) {
  // The block's type is Mushroom in each case; what comes out depends on the player's `lifes` when
  // the block is hit.
  for (const SizeCase c : {SizeCase{1, true}, SizeCase{2, false}, SizeCase{3, false}}) {
    BlockLevel l;
    if (c.lifes > 1) l.pc->IncreaseLifeTo(c.lifes);
    // A second for the growth to settle, since `blockAtHead` measures the head once and does not
    // follow it afterwards.
    l.w.frames(60);
    eng::GameObject& b = l.blockAtHead(BlockTemplates::BonusBlock(assets()));
    // Set before the first frame runs, because the hit comes during the frames that follow and
    // uses the type found then.
    b.getComponent<Block_Bonus>()->type = BonusType::Mushroom;
    l.w.frames(2);
    EXPECT_EQ(l.engine().findObjectsOfType<MushroomBonus>().size(), c.mushroom ? 1u : 0u) << c.lifes;
    EXPECT_EQ(l.engine().findObjectsOfType<Flower_Bonus_Block>().size(), c.mushroom ? 0u : 1u) << c.lifes;
  }
}

TEST(BonusBlock, WithVideosOffAnItemComesAtOnceThoughTheMarkerShows) {
  BlockLevel l(/*isAds=*/0);
  // The network has a video ready, so when nothing is asked of it below, that is due to the
  // `isAds` switch and not to a lack of videos.
  test::ManualAds& ads = l.connectAds();
  eng::GameObject& b = l.blockAtHead(BlockTemplates::BonusBlock(assets()));
  b.getComponent<Block_Bonus>()->type = BonusType::Diamond;
  l.w.frames(2);
  EXPECT_TRUE(b.find("Ads")->activeSelf());
  EXPECT_EQ(ads.asked, 0);
  EXPECT_FALSE(b.getComponent<Block_Bonus>()->active);
  EXPECT_EQ(l.engine().findObjectsOfType<Diamond_Bonus_Block>().size(), 1u);
}

TEST(BonusBlock, WithVideosOnTheItemComesOnlyFromAWatchedVideo) {
  BlockLevel l(/*isAds=*/1);
  test::ManualAds& ads = l.connectAds();
  eng::GameObject& b = l.blockAtHead(BlockTemplates::BonusBlock(assets()));
  auto* block = b.getComponent<Block_Bonus>();
  block->type = BonusType::Diamond;
  l.w.frames(2);
  ASSERT_EQ(ads.asked, 1);
  // While the video is showing the block has given nothing and still counts as full; the hit alone
  // does not spend it.
  EXPECT_TRUE(block->active);
  EXPECT_TRUE(l.engine().findObjectsOfType<Diamond_Bonus_Block>().empty());

  ads.finish(false);  // closed early: still full, and a new hit asks again
  EXPECT_TRUE(block->active);
  block->TriggerEnter2D(*l.pc->gameObject().find("Head"));
  // The request is made within the handler call itself, so no frame is needed before counting it.
  EXPECT_EQ(ads.asked, 2);
  // A watched video raises the reward event first and the close event after it, while the early
  // close above raised only the latter. The item therefore hangs on the reward event.
  ads.finish(true);
  l.w.frames(1);
  EXPECT_FALSE(block->active);
  EXPECT_EQ(l.engine().findObjectsOfType<Diamond_Bonus_Block>().size(), 1u);
}

TEST(BonusBlock, WithVideosOnButNoVideoTheBlockStaysFullAndACoinBlockPaysAtOnce) {
  BlockLevel l(/*isAds=*/1);
  test::ManualAds& ads = l.connectAds();
  // Makes `IsRewardedVideoReady` answer false, while the videos stay switched on in the remote
  // settings.
  ads.loaded = false;
  // Placed at x = 20, far from the player at 5, so that it is hit only by the direct call further
  // down and not by the head.
  eng::GameObject& star = l.block(BlockTemplates::BonusBlock(assets()), 20, 0);
  star.getComponent<Block_Bonus>()->type = BonusType::Star;
  eng::GameObject& coin = l.blockAtHead(BlockTemplates::BonusBlock(assets()));
  l.w.frames(2);
  EXPECT_FALSE(coin.find("Ads")->activeSelf());
  EXPECT_FALSE(coin.getComponent<Block_Bonus>()->active);
  EXPECT_EQ(l.gm().coins, 1);
  star.getComponent<Block_Bonus>()->TriggerEnter2D(*l.pc->gameObject().find("Head"));
  // Without a video the star block neither pays nor is used up, so it can be hit again later; the
  // coin block, in the same level, did not need one.
  EXPECT_TRUE(star.getComponent<Block_Bonus>()->active);
  EXPECT_TRUE(star.find("Ads")->activeSelf());
}

TEST(HiddenBlock, ABlockShownByTheStoreBumpsWhenHitAnInvisibleOneAppearsInPlace) {
  for (const bool shownByStore : {true, false}) {
    BlockLevel l;
    // A hidden block reacts only to a rising head, so the player must already be on the way up
    // when the block is placed.
    l.w.tap(eng::Key::Space);
    l.w.release(eng::Key::Space);
    l.w.frames(3);
    const eng::Rect h = l.head();
    // Above the rising head, so the hit comes a few frames from now.
    eng::GameObject& b = l.block(BlockTemplates::HiddenBlock(assets()), h.x + h.w / 2 - 0.5f, h.y + 2.5f);
    // Switching on the renderer before the hit is all that sets the two runs apart; the block has
    // to tell from it whether it was already visible.
    if (shownByStore) b.find("Bonus_Block_Object")->getComponent<eng::SpriteRenderer>()->setEnabled(true);
    auto* block = b.getComponent<Block_Bonus_Hidden>();
    l.w.frames(1);
    const float rest = block->child->position().y;
    float highest = rest;
    // `active` turns false in the frame of the hit, so the sampling below starts right at the
    // beginning of a possible bump.
    ASSERT_TRUE(l.w.runner.runUntil([&] { return !block->active; }, 60));
    // The height is read before each frame is run, 12 times over about 0.2 s. Keeping the highest
    // value means the test need not know in which frame the bump peaks.
    for (int i = 0; i < 12; ++i, l.w.frames(1)) highest = std::max(highest, block->child->position().y);
    EXPECT_EQ(highest > rest + 0.1f, shownByStore);
    // However it was found, the block ends up the same: visible, with the empty face, its edges
    // and near detectors on, and one coin paid.
    EXPECT_TRUE(block->render->enabled());
    EXPECT_EQ(block->render->sprite, block->emptySprite);
    EXPECT_TRUE(block->edges->activeSelf());
    EXPECT_TRUE(block->nearDetectors->activeSelf());
    EXPECT_EQ(l.gm().coins, 1);
  }
}

TEST(HiddenBlock, ARevealedBlockBesideAWallGetsAnEnemyObstacleOnItsFreeSideOnly) {
  BlockLevel l;
  eng::GameObject& b = l.block(BlockTemplates::HiddenBlock(assets()), 30, -2);
  // Covers x from 29 to 30 with its top at -2, so it sits flush against the block, which starts at
  // x = 30 with the same top.
  l.w.solid(29, -2, 1, 1);  // the neighbour on the left
  // Reveals the block directly, so no player has to jump here; the frames after it give the
  // detectors time to notice the neighbour.
  b.getComponent<Block_Bonus_Hidden>()->Collision();
  l.w.frames(3);
  EXPECT_FALSE(b.find("NearDetectorLeftObstacle")->activeSelf());
  EXPECT_TRUE(b.find("NearDetectorRightObstacle")->activeSelf());
  // Alone, a revealed block gets no obstacle at all.
  eng::GameObject& alone = l.block(BlockTemplates::HiddenBlock(assets()), 40, -2);
  alone.getComponent<Block_Bonus_Hidden>()->Collision();
  l.w.frames(3);
  EXPECT_FALSE(alone.find("NearDetectorLeftObstacle")->activeSelf());
  EXPECT_FALSE(alone.find("NearDetectorRightObstacle")->activeSelf());
}

TEST(Items, TheDiamondRisesBobsAndGoesTenSecondsLater) {
  BlockLevel l;
  BonusItemSet items = BlockTemplates::Items(assets());
  eng::GameObject& d = l.engine().instantiate(items.diamond, {20, 0, 0});
  l.w.runner.runSeconds(1.02f);
  EXPECT_NEAR(d.position().y, Diamond_Bonus_Block::kRise, 0.05f);
  // Starts above any height the diamond reaches, so the first sample replaces it. The 60 frames, a
  // second, are enough to pass the lowest point of the bob.
  float lowest = 10;
  for (int i = 0; i < 60; ++i, l.w.frames(1)) lowest = std::min(lowest, d.position().y);
  EXPECT_NEAR(lowest, Diamond_Bonus_Block::kRise - Diamond_Bonus_Block::kBob, 0.03f);
  eng::Handle<eng::GameObject> h(d);
  // By now 1.02 + 1 + 8.8 = 10.82 s have passed, and after the next 0.3 s it is 11.12 s. The end
  // at 11 s lies between the two: one second of rising and then ten of waiting.
  l.w.runner.runSeconds(8.8f);
  EXPECT_TRUE(h);
  l.w.runner.runSeconds(0.3f);
  EXPECT_FALSE(h);
}

TEST(Items, TheBalloonComesDownToSixAboveItsBlockAndOnlyThenCanBeTaken) {
  BlockLevel l;
  eng::GameObject& b = l.block(BlockTemplates::BonusBlock(assets()), 20, 1);
  b.getComponent<Block_Bonus>()->type = BonusType::Baloon;
  l.w.frames(1);
  b.getComponent<Block_Bonus>()->Collision();
  // Found without running a frame, so `Collision` creates the balloon at once and the height below
  // is its starting height.
  eng::GameObject* balloon = l.engine().findWithTag("BonusBaloon");
  ASSERT_NE(balloon, nullptr);
  // The block's top is at 1, so the balloon starts 13 above it and comes to rest at 7, which is 6
  // above. It travels those 7 units in about two seconds with its collider off.
  EXPECT_FLOAT_EQ(balloon->position().y, 14);
  EXPECT_FALSE(balloon->getComponent<eng::BoxCollider2D>()->enabled());
  l.w.runner.runSeconds(2.05f);
  EXPECT_FLOAT_EQ(balloon->position().y, 7);
  EXPECT_TRUE(balloon->getComponent<eng::BoxCollider2D>()->enabled());
}

TEST(Items, TheMushroomWalksTurnsAtAWallAndVanishesWhenStuck) {
  BlockLevel l;
  eng::GameObject& b = l.block(BlockTemplates::BonusBlock(assets()), 20, -5.5f);
  b.getComponent<Block_Bonus>()->type = BonusType::Mushroom;
  l.w.solid(24, -3, 1, 4);  // a wall to the right, on the ground
  l.w.frames(1);
  b.getComponent<Block_Bonus>()->Collision();
  auto* m = l.engine().findObjectOfType<MushroomBonus>();
  ASSERT_NE(m, nullptr);
  // The mushroom is destroyed at the end of the test, when `m` must no longer be used; the handle
  // can still be asked whether the object exists.
  eng::Handle<eng::GameObject> mush(m->gameObject());
  l.w.runner.runSeconds(1.2f);
  ASSERT_TRUE(m->started);
  EXPECT_GT(m->rigid->velocity().x, 0);
  ASSERT_TRUE(l.w.runner.runUntil([&] { return !m->goRight; }, 200));
  // Lets the turn reach the body's velocity, as `goRight` may change before the new speed is set.
  l.w.frames(2);
  EXPECT_FLOAT_EQ(m->rigid->velocity().x, -m->velocity);
  // Stopped dead, it goes.
  m->rigid->setBodyType(eng::BodyType::Kinematic);
  // As a kinematic body it is moved by neither gravity nor contacts, so the physics does not give
  // it back any speed before the mushroom notices that it is stuck.
  m->rigid->setVelocity({0, 0});
  l.w.frames(2);
  EXPECT_FALSE(mush);
}

TEST(Items, TheMushroomTakenByThePlayerGrowsThemOnce) {
  BlockLevel l;
  BonusItemSet items = BlockTemplates::Items(assets());
  const eng::Vec3 p = l.pc->gameObject().position();
  // The mushroom first rises by `kRise`, so that much is taken off its starting height. It comes
  // out 0.6 above the player's position and 3 units to the left, then walks right into the player.
  eng::GameObject& m = l.engine().instantiate(items.mushroom, {p.x - 3, p.y + 0.6f - MushroomBonus::kRise, 0});
  eng::Handle<eng::GameObject> h(m);
  l.w.runner.runSeconds(2);
  EXPECT_FALSE(h);
  // Exactly one step up and one payment, although the two may overlap for more than one frame.
  EXPECT_EQ(l.pc->lifes, 2);
  EXPECT_EQ(l.gm().score, 100);
}

TEST(Blocks, ABumpedBlockKnocksWhatStandsOnItAndOnlyWhileItBumps) {
  BlockLevel l;
  eng::GameObject& b = l.block(BlockTemplates::BonusBlock(assets()), 30, -3);
  // Something standing on the block that records "BlockTrigger" contacts.
  struct Probe : eng::Behaviour {
    int knocked = 0;
    // The comparison adds 1 or 0, so contacts with other triggers are not counted.
    void onTriggerEnter(eng::Collider2D& other) override { knocked += other.gameObject().compareTag("BlockTrigger"); }
  };
  eng::GameObject& stander = l.engine().createObject("Stander");
  stander.setTag("Enemy");
  // The box is 0.8 high, so its centre at -2.6 puts its bottom at -3, exactly on top of the block,
  // and 30.5 is the middle of the block.
  stander.setPosition({30.5f, -2.6f, 0});
  stander.addComponent<eng::Rigidbody2D>().setFixedRotation(true);
  stander.addComponent<eng::BoxCollider2D>().setSize({0.8f, 0.8f});
  auto& probe = stander.addComponent<Probe>();
  // Merely standing on the block for a second must not count as a knock; the contact may come only
  // with the bump.
  l.w.runner.runSeconds(1);
  EXPECT_EQ(probe.knocked, 0);
  b.getComponent<Block_Bonus>()->Collision();
  l.w.frames(20);
  EXPECT_EQ(probe.knocked, 1);
}

TEST(Blocks, ABumpedBlockKnocksOverTheEnemyStandingOnIt) {
  BlockLevel l;
  // A row of three blocks; the worm stands on the middle one.
  l.block(BlockTemplates::BonusBlock(assets()), 11, -3);
  eng::GameObject& b = l.block(BlockTemplates::BonusBlock(assets()), 12, -3);
  l.block(BlockTemplates::BonusBlock(assets()), 13, -3);
  const EnemyDefinition* worm = EnemyTable::Find("worm");
  ASSERT_NE(worm, nullptr);
  eng::GameObject& e = l.engine().instantiate(EnemyTemplates::Enemy(*worm, assets()), {12, -2, 0});
  auto* enemy = e.getComponent<EnemyControllerBase>();
  ASSERT_NE(enemy, nullptr);
  l.w.runner.runSeconds(0.2f);  // in view, standing on the middle block
  // Makes sure that the worm is alive and still on the blocks, so that its death below can only
  // come from the bump.
  ASSERT_FALSE(enemy->isDead());
  ASSERT_NEAR(e.position().y, -2, 0.1f);
  b.getComponent<Block_Bonus>()->Collision();
  l.w.frames(20);
  EXPECT_TRUE(enemy->isDead());
}

TEST(Items, AMushroomOnABumpedBlockIsKickedUpAndAway) {
  BlockLevel l;
  // Eight bricks side by side, from x = 10 to 18, give the mushroom room to walk without falling
  // off before the bump.
  for (int i = 0; i < 8; ++i) l.block(BlockTemplates::BreakBlock(assets()), 10.f + i, -3);
  BonusItemSet items = BlockTemplates::Items(assets());
  // After rising by `kRise` the mushroom is at -1.95, just above its resting height of -2 on the
  // row, and settles onto it.
  eng::GameObject& m = l.engine().instantiate(items.mushroom, {11, -2 - MushroomBonus::kRise + 0.05f, 0});
  auto* mushroom = m.getComponent<MushroomBonus>();
  l.w.runner.runSeconds(1.3f);
  ASSERT_TRUE(mushroom->started);
  ASSERT_EQ(mushroom->rigid->velocity().y, 0);  // walking along the row
  // Bump the brick whose middle is just left of the mushroom's: it goes up and to the right.
  const float middle = m.position().x + 0.5f;
  for (auto* b : l.engine().findObjectsOfType<DestroyBlock>()) {
    const float brickMiddle = b->gameObject().position().x + 0.5f;
    // Picks exactly one brick. With the mushroom's middle at 12.8, the brick at x = 12 has its
    // middle at 12.5 and fits, as 12.5 < 12.8 <= 13.5; the one at 11 reaches only to 12.5, and the
    // one at 13 has its middle to the right. The closed upper end means a mushroom exactly above a
    // brick's middle gets the brick to its left.
    if (brickMiddle < middle && middle <= brickMiddle + 1) b->Collision();
  }
  l.w.frames(3);
  EXPECT_GT(mushroom->rigid->velocity().y, 5);
  // The sideways speed is the full walking speed to the right, away from the brick that was
  // bumped.
  EXPECT_EQ(mushroom->rigid->velocity().x, mushroom->velocity);
}

}  // namespace
