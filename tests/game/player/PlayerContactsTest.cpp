// What the player's body touches, by tag: pick-ups, tutorial hints, traps,
// checkpoints, pipe entrances and exits, the balloon and the finish flag.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/FlagBonus.h"
#include "engine/ui/TextRenderer.h"
#include "tests/game/GameSceneParts.h"

namespace {

using test::GameSceneParts;

// Gives a place level with the player and `dx` to its right. The default of 0.4 is near enough for
// the body to touch a trigger there within a few frames; a test that wants the player to walk into
// it passes more, such as 1.2.
eng::Vec3 beside(const PlayerController& p, float dx = 0.4f) {
  const eng::Vec3 at = p.gameObject().position();
  return {at.x + dx, at.y, 0};
}

struct PickUpCase {
  const char* tag;
  int score;
  int coins;
  // The player's total after the contact, not a gain like `score` and `coins`: a Mushroom takes
  // the starting 1 to 2.
  int lifes;
  bool starProtected;
  const char* effect;  // a particle effect spawned by the contact, or nullptr
};

class PickUp : public ::testing::TestWithParam<PickUpCase> {};

// The item is put within reach of the body and the contact is left to the physics, so the whole
// way from overlap to effect is covered.
TEST_P(PickUp, ScoresAndIsDestroyedWhenTheBodyTouchesIt) {
  const PickUpCase c = GetParam();
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  GameManager& gm = GameManager::Instance();
  // The table holds what one item adds, so the values before the contact are kept and subtracted:
  // a Coin must raise the score by 50 and the coins by 1, whatever they were.
  const int score = gm.score, coins = gm.coins;
  // A Handle can still be asked once its object is gone and then reads false, which is how the
  // destruction is seen below.
  eng::Handle<eng::GameObject> item = test::trigger(w.engine, c.tag, beside(p));
  w.frames(2);
  EXPECT_FALSE(item) << "the pick-up is destroyed";
  EXPECT_EQ(gm.score - score, c.score);
  EXPECT_EQ(gm.coins - coins, c.coins);
  if (c.effect) {
    EXPECT_NE(w.engine.find(c.effect), nullptr);
  }
  // The Mushroom's blink also sets `isProtected`, so an earlier look would find true where the
  // table says false. The wait must stay shorter than the star as well, because Shield expects its
  // protection to be still on.
  w.frames(40);  // any grow blink is over
  EXPECT_EQ(p.lifes, c.lifes);
  EXPECT_EQ(p.isProtectedByStar, c.starProtected);
  EXPECT_EQ(p.isProtected, c.starProtected);
}

// The last argument names each case after its tag. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Table, PickUp,
                         ::testing::Values(PickUpCase{"Diamond", 350, 0, 1, false, nullptr},
                                           PickUpCase{"Mushroom", 100, 0, 2, false, nullptr},
                                           PickUpCase{"Shield", 250, 0, 1, true, nullptr},
                                           PickUpCase{"Coin", 50, 1, 1, false, "CoinSparkle"}),
                         [](const auto& param) { return std::string(param.param.tag); });

TEST(PlayerContacts, NothingHappensToADeadPlayer) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  p.Die(false);
  eng::GameObject& coin = test::trigger(w.engine, "Coin", beside(p));
  // Read after the death, so that a change can come only from the contact.
  const int score = GameManager::Instance().score;
  // The contact is delivered by a direct call, so the result does not depend on whether the
  // physics still reports contacts for a dead body.
  p.TriggerEnter2D(coin);
  w.frames(1);
  EXPECT_FALSE(coin.isPendingDestroy());
  EXPECT_EQ(GameManager::Instance().score, score);
}

class TutorialHint : public ::testing::TestWithParam<std::string> {};

// The player walks right into the trigger, the contact sets the time scale to 0 and shows the
// hint, and a pointer press sets it back to 1 and swaps the hint for its active counterpart.
TEST_P(TutorialHint, FreezesPlayShowsItsHintOnceAndAPressResumes) {
  const std::string tag = GetParam();
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  bool touch = false;
  // Runs before each frame and sends a press when `touch` is set. Clearing the flag makes it a
  // single press, not one in every later frame.
  w.runner.setBeforeFrame([&](std::int64_t) {
    if (touch) w.engine.input().pointer({eng::PointerEvent::Type::Down, 0, {10, 10}});
    touch = false;
  });
  p.StartWalk(false);
  w.frames(2);
  eng::GameObject& hintTrigger = test::trigger(w.engine, tag, beside(p, 1.2f));
  // Gives up after 30 frames. The result is not looked at because the next check fails anyway if
  // play was not frozen.
  w.runner.runUntil([&] { return w.engine.time().timeScale == 0; }, 30);

  EXPECT_EQ(w.engine.time().timeScale, 0);
  EXPECT_FALSE(p.walkActivated);
  EXPECT_TRUE(p.isTutorialTrigger);
  for (const std::string& other : test::tutorialTags())
    EXPECT_EQ(scene.hint(scene.menus->liTutorial, other)->activeSelf(), other == tag) << other;
  // The trigger object stays and loses just its collider, so the player can stand on the same spot
  // without a second contact.
  EXPECT_EQ(hintTrigger.getComponent<eng::Collider2D>(), nullptr) << "the hint fires once";

  touch = true;
  w.frames(1);
  EXPECT_EQ(w.engine.time().timeScale, 1);
  EXPECT_FALSE(scene.hint(scene.menus->liTutorial, tag)->activeSelf());
  EXPECT_TRUE(scene.hint(scene.menus->liUITutoActive, tag)->activeSelf());
  // The player is still near the trigger for these frames, so a hint that could fire again would
  // bring the time scale back to 0.
  w.frames(30);
  EXPECT_EQ(w.engine.time().timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(AllHints, TutorialHint, ::testing::ValuesIn(test::tutorialTags()),
                         [](const auto& param) { return param.param; });

// A keyboard player has nothing to tap: the first game key answers the
// level-start hints (the move bubble and the store hint) and still plays.
TEST(PlayerContacts, AFirstKeyClosesTheStartHintsAndWalks) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  eng::GameObject& moveArrow = w.engine.createObject("MoveArrow");
  moveArrow.setTag("MoveTuto");
  // Hidden first, so that finding it active at the end proves the key press showed it.
  moveArrow.setActive(false);
  scene.menus->liUITutoActive.push_back({moveArrow});
  eng::GameObject& shop = w.engine.createObject("ShopHint");
  shop.setTag("Shop");
  scene.menus->liTutorial.push_back({shop});
  scene.menus->MoveTuto->setActive(true);

  w.frames(5);
  EXPECT_TRUE(scene.menus->MoveTuto->activeSelf()) << "nothing pressed yet";
  w.press(eng::Key::Right);
  w.frames(2);
  EXPECT_FALSE(scene.menus->MoveTuto->activeSelf());
  EXPECT_FALSE(shop.activeSelf());
  EXPECT_TRUE(moveArrow.activeSelf());
  EXPECT_TRUE(p.walkActivated) << "the press that closes the hints also walks";
}

TEST(PlayerContacts, TrapHurtsInThePhysicsStepOnlyWhileTouched) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  // With one life the hit would kill. Two leave a small, living player whose later state can be
  // checked.
  p.lifes = 2;
  eng::GameObject& trap = test::trigger(w.engine, "Trap", beside(p));
  w.frames(4);  // the contact in one physics step, the hurt in the next
  EXPECT_TRUE(p.collidesWithTrap);
  EXPECT_EQ(p.lifes, 1) << "the physics step hurts an unprotected player";
  // Taking the trap far away must clear `collidesWithTrap`; if the flag stayed set, the player
  // would be hurt again as soon as the protection blink ended.
  trap.setPosition({80, 0, 0});
  w.frames(2);
  EXPECT_FALSE(p.collidesWithTrap);
  w.frames(120);  // well past the protection blink
  EXPECT_FALSE(p.isDead);
  EXPECT_EQ(p.lifes, 1);
}

// The state is given recognisable values before the contact, such as a right bound of 300, a score
// of 1234 and 17 coins, so a value that was not copied into the checkpoint fields shows up as a
// mismatch.
TEST(PlayerContacts, CheckpointTakesTheSnapshotAndIsDestroyed) {
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  GameManager& gm = GameManager::Instance();
  gm.mapBoundsMax = 300;
  scene.background->SetSprites(scene.pair(8));
  scene.music->PlayWaterMusic();
  scene.menus->UpdateScoreText(1234, true);
  gm.coins = 17;
  p.exitedBonus = true;
  p.isSwimming = true;
  p.RunFast();
  // Kept apart because the checkpoint object is destroyed by the contact and can't be asked for
  // its position afterwards.
  const eng::Vec3 at = beside(p, 0.3f);
  eng::Handle<eng::GameObject> checkpoint = test::trigger(w.engine, "Checkpoint", at);
  w.frames(2);

  EXPECT_FALSE(checkpoint);
  EXPECT_TRUE(gm.checkpointReached);
  EXPECT_FLOAT_EQ(gm.checkpointPosition.x, at.x);
  EXPECT_FLOAT_EQ(gm.checkpointPosition.y, at.y);
  EXPECT_FLOAT_EQ(gm.checkpointMinMapBounds, gm.mapBoundsMin);
  EXPECT_FLOAT_EQ(gm.checkpointMaxMapBounds, 300);
  EXPECT_TRUE(gm.checkpointExitedBonus);
  EXPECT_TRUE(gm.checkpointIsSwimming);
  EXPECT_FLOAT_EQ(gm.checkpointMovementVelocity, p.moveVelocity);
  EXPECT_EQ(gm.checkpointBackgroundSprites, scene.pair(8));
  EXPECT_EQ(gm.scoreCheckpoint, 1234);
  EXPECT_EQ(gm.audioClipCheckpoint, scene.music->WaterMusic);
  // The coins go to the stored preferences, not to a checkpoint field. The default of -1 makes a
  // missing entry fail.
  EXPECT_EQ(Prefs::GetInt(StaticStrings::PrefsCoins, -1), 17);
}

class PipeMouth : public ::testing::TestWithParam<const char*> {};

// One body serves both tags: the tag decides which of the two contact flags must be set, while the
// button's image follows either of them.
TEST_P(PipeMouth, ShowsTheSquatButtonWhileTouchedAndHidesItAfter) {
  const std::string tag = GetParam();
  const bool entrance = tag == "BonusEnter";
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  auto* image = scene.dButton->getComponent<eng::Image>();
  eng::GameObject& mouth = test::trigger(w.engine, tag, beside(p, 0.5f));
  w.frames(2);
  EXPECT_EQ(p.collidesWithBonusEnter, entrance);
  EXPECT_EQ(p.collidesWithBonusExit, !entrance);
  // `bonusEnterXPos` takes the mouth's x for an exit as well as for an entrance.
  EXPECT_FLOAT_EQ(p.bonusEnterXPos, mouth.position().x);
  EXPECT_TRUE(image->enabled());
  mouth.setPosition({80, 0, 0});
  w.frames(2);
  EXPECT_FALSE(p.collidesWithBonusEnter);
  EXPECT_FALSE(p.collidesWithBonusExit);
  EXPECT_FALSE(image->enabled());
}

INSTANTIATE_TEST_SUITE_P(EntranceAndExit, PipeMouth, ::testing::Values("BonusEnter", "BonusExit"),
                         [](const auto& param) { return std::string(param.param); });

// The offset depends on the player's size. With the balloon at (6, -3), a small player hangs at
// (5.1, -5.48) and a big one lower, at (4.84, -5.8).
struct BalloonCase {
  int lifes;
  eng::Vec2 below;  // the player's place relative to the balloon
};

class Balloon : public ::testing::TestWithParam<BalloonCase> {};

// Follows the ride in three stages: the hang right after the contact, the rise with the player
// still attached, and the arrival in the bonus room with a dynamic body, new bounds and new music.
TEST_P(Balloon, HangsThePlayerUnderItAndRisesToTheCloudsRoom) {
  const BalloonCase c = GetParam();
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  GameManager& gm = GameManager::Instance();
  gm.BonusLevelType = Enums::BonusLevelType::Clouds;
  gm.bonusMapPosition = 200;
  gm.mapWidth = 260;
  gm.bonusFallPosition = {210, 4};
  p.lifes = c.lifes;
  // Starts the player facing left, so that the check below proves the contact turns it round.
  p.Flip(true);
  eng::GameObject& balloon = test::trigger(w.engine, "BonusBaloon", {6, -3, 0});
  // Called directly so that the hang can be checked before a frame moves the balloon or the body.
  p.TriggerEnter2D(balloon);

  EXPECT_FALSE(p.isFlipped());
  EXPECT_TRUE(p.isEnteringBonus);
  EXPECT_TRUE(p.rigid->isKinematic());
  EXPECT_FALSE(p.walkActivated);
  EXPECT_FLOAT_EQ(p.gameObject().position().x, 6 + c.below.x);
  EXPECT_FLOAT_EQ(p.gameObject().position().y, -3 + c.below.y);
  p.Jump();
  EXPECT_LE(p.GetYVelocity(), 0.f) << "no jumping off the balloon";

  // The rise takes about 2 s: at 1.9 s it must still be going on, and 0.2 s later it must be over.
  // In between, the gap between balloon and player stays fixed.
  w.runner.runSeconds(1.9f);
  EXPECT_TRUE(p.isEnteringBonus);
  EXPECT_NEAR(balloon.position().y - p.gameObject().position().y, -c.below.y, 1e-3f);
  w.runner.runSeconds(0.2f);
  // The rise ends at y = 14 and the balloon stays above the player.
  EXPECT_NEAR(balloon.position().y, 14 - c.below.y, 1e-3f);
  EXPECT_FALSE(p.isEnteringBonus);
  EXPECT_TRUE(p.rigid->isDynamic());
  EXPECT_GT(p.gameObject().position().x, 205.f) << "placed in the clouds room";
  // The left bound lands 2 past `bonusMapPosition`, which was set to 200.
  EXPECT_FLOAT_EQ(gm.mapBoundsMin, 202);
  EXPECT_EQ(scene.music->audioSource->clip(), scene.music->CloudsMusic);
}

INSTANTIATE_TEST_SUITE_P(SmallAndBig, Balloon,
                         ::testing::Values(BalloonCase{1, {-0.9f, -2.48f}}, BalloonCase{2, {-1.16f, -2.8f}}));

// The steps lie at 4, 5.5, 7 and 8.5, and a height equal to a step belongs to the range below it.
// Heights under the foot still give 500, and there is no further step above 8.5.
TEST(FlagBonus, ExactStepHeightsGiveTheLowerBonus) {
  EXPECT_EQ(FlagBonus(4), 500);
  EXPECT_EQ(FlagBonus(5.5f), 1000);
  EXPECT_EQ(FlagBonus(7), 1500);
  EXPECT_EQ(FlagBonus(8.5f), 2000);
  EXPECT_EQ(FlagBonus(-3), 500);
  EXPECT_EQ(FlagBonus(30), 2500);
}

struct FlagCase {
  float h;  // the player's height above the flag's foot
  int bonus;
};

class FinishFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FinishFlag, AddsTheBonusForTheHeightOnceAndShowsIt) {
  const FlagCase c = GetParam();
  TestWorld w;
  GameSceneParts scene(w);
  PlayerController& p = w.player();
  eng::GameObject& text = w.engine.createObject("FinishScoreText");
  text.addComponent<eng::TextRenderer>();
  GameManager& gm = GameManager::Instance();
  // A score other than 0 tells adding the bonus from overwriting the score with it.
  gm.score = 700;
  const eng::Vec3 at = p.gameObject().position();
  // The flag's position is 7 above its foot. For h = 4.1 it is put 2.9 above the player, so the
  // foot is 4.1 below the player and the bonus is 1000.
  eng::GameObject& flag = test::trigger(w.engine, "FinishFlag", {at.x + 0.3f, at.y + 7 - c.h, 0});
  p.TriggerEnter2D(flag);
  EXPECT_EQ(gm.score, 700 + c.bonus);
  EXPECT_EQ(text.getComponent<eng::TextRenderer>()->text, std::to_string(c.bonus));
  EXPECT_TRUE(p.levelFinished);
  EXPECT_EQ(scene.music->audioSource->volume(), 0) << "the music is muted";
  p.TriggerEnter2D(flag);
  EXPECT_EQ(gm.score, 700 + c.bonus) << "a second touch does nothing";
}

// The heights stay 0.1 to either side of each step, because the sums of positions are rounded and
// could not be relied on to hit a step exactly.
INSTANTIATE_TEST_SUITE_P(Heights, FinishFlag,
                         ::testing::Values(FlagCase{3.9f, 500}, FlagCase{4.1f, 1000}, FlagCase{5.4f, 1000},
                                           FlagCase{5.6f, 1500}, FlagCase{6.9f, 1500}, FlagCase{7.1f, 2000},
                                           FlagCase{8.4f, 2000}, FlagCase{8.6f, 2500}));

}  // namespace
