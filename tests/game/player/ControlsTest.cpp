// The on-screen controls driving a real player: synthesised fingers and
// mouse on the pad, the squat button and the action buttons; the layout
// on a few screens; the controls stepping aside for the keyboard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Prefs.h"
#include "game/core/StaticStrings.h"
#include "game/level/GameAssets.h"
#include "game/level/LevelTemplates.h"
#include "game/player/ABButtonsController.h"
#include "game/player/ControlsVisibility.h"
#include "game/player/DButtonController.h"
#include "game/player/DPadTouchController.h"
#include "game/player/OnScreenControls.h"
#include "game/player/PlayerController.h"

namespace {

using eng::PointerEvent;
using eng::Vec2;
using Type = eng::PointerEvent::Type;
// Pointer ids. Presses are followed by id, so two thumbs need different ones to be held at the
// same time.
constexpr int kMouse = 0, kThumb = 1, kOtherThumb = 2;
// The stock at the start. It has to exceed the shots of the longest script, because shots() counts
// what is missing from it.
constexpr int kBullets = 20;

// An interface canvas (1216×704 reference, matching height) with the
// controls object stretched over it, on a screen of the given size.
eng::GameObject& controlsOnScreen(eng::Engine& engine, Vec2 screen) {
  // Matching height, the canvas scales by screen height / 704: a screen 1080 high gives about 1.53
  // pixels per unit, one 704 high exactly 1.
  engine.system<eng::Renderer>().setOutputSize(screen);
  eng::GameObject& canvasObj = engine.createObject("GameGUI");
  auto& canvas = canvasObj.addComponent<eng::Canvas>();
  canvas.referenceResolution = {1216, 704};
  canvas.matchWidthOrHeight = 1;
  eng::GameObject& controls = engine.createObject("ControlsGUI", &canvasObj);
  controls.addComponent<eng::RectTransform>().stretch();
  return controls;
}

// Looks up a child by its path, such as "ABButtons/A_Button", and gives its place in screen
// pixels, the units pointer events use. The child must exist, as nothing is checked.
eng::Rect screenRectOf(eng::GameObject& controls, const char* path) {
  return controls.find(path)->getComponent<eng::RectTransform>()->screenRect();
}

Vec2 centre(eng::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A stand-in look: only its address matters.
eng::Sprite look(std::string name) {
  eng::Sprite s;
  s.name = std::move(name);
  return s;
}

// A level floor, the real player standing on it and the controls, on a
// settings store of the test's own with bullets in stock, so each shot
// shows as one bullet fewer.
class Controls : public ::testing::Test {
 protected:
  // The order matters: the game's state is reset first, the settings store is put in place before
  // anything is built, and the controls and player follow. The player is then registered with
  // GameManager before the first frame runs.
  Controls() : runner(engine) {
    GameManager::ResetForTests();
    StaticStrings::countBullet = kBullets;
    // The process id keeps test processes running side by side from opening the same file.
    storePath = (std::filesystem::path(testing::TempDir()) / ("wob-controls-" + std::to_string(::getpid()) + ".db"))
                    .string();
    store = eng::SettingsStore::open(storePath);
    Prefs::Use(store.get());
    GameManager::Instance().cameraWidth = 25.9f;
    GameManager::Instance().mapBoundsMax = 400;

    controls = &controlsOnScreen(engine, {1216, 704});
    BuildOnScreenControls(*controls, GameAssets::Get());
    ab = controls->find("ABButtons")->getComponent<ABButtonsController>();
    pad = controls->find("DPad")->getComponent<DPadTouchController>();
    squat = controls->find("DButton")->getComponent<DButtonController>();
    // Shows the controls from the start. Otherwise they would stay hidden until a first touch, and
    // the hidden group takes no input.
    controls->getComponent<ControlsVisibility>()->touchDevice = true;

    eng::GameObject& ground = engine.createObject("Ground");
    ground.setTag("Physics");
    ground.setPosition({-10, kGroundTop, 0});
    auto& box = ground.addComponent<eng::BoxCollider2D>();
    box.setSize({400, 1});
    // The offset places the box's centre, so a height of 1 and an offset of -0.5 put its upper
    // side exactly at kGroundTop. Along x it reaches from -10 to 390.
    box.setOffset({200, -0.5f});
    eng::GameObject& p = engine.instantiate(LevelTemplates::Player(GameAssets::Get()), {5, kGroundTop + 0.5f, 0});
    player = p.getComponent<PlayerController>();
    GameManager::Instance().player = p;
    GameManager::Instance().playerController = player;
    runner.run(30);  // settle on the ground
  }
  ~Controls() override {
    // Prefs holds a plain pointer to the store, so it lets go before the store is closed, and the
    // store is closed before its files are removed.
    Prefs::Use(nullptr);
    store.reset();
    // With an error code, removing a file that can't be removed doesn't throw out of the
    // destructor.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storePath + suffix, ec);
    StaticStrings::countBullet = 0;
    GameManager::ResetForTests();
  }

  Vec2 at(const char* path) { return centre(screenRectOf(*controls, path)); }
  Vec2 onPad(float localX) { return at("DPad") + Vec2{localX, 0}; }  // the canvas is 1:1 with this screen

  /// One frame with these pointer events.
  void frame(std::vector<PointerEvent> events, eng::InputDevice from = eng::InputDevice::Touch) {
    // The hook runs before the frame, so the events are part of that frame's input. It refers to
    // this call's events and has to be cleared below, or later frames would replay them from a
    // vector that is gone.
    runner.setBeforeFrame([&](std::int64_t) {
      for (const auto& e : events) engine.input().pointer(e, from);
    });
    runner.run(1);
    runner.setBeforeFrame({});
    observe();
  }
  // Watches the player after each frame, not only at the end, since a jump's top speed may last a
  // single frame.
  void hold(float seconds) {
    for (float t = 0; t < seconds; t += eng::HeadlessRunner::kDefaultFrameTime) {
      runner.run(1);
      observe();
    }
  }
  // Keeps the greatest upward speed seen since the test began. It never goes down, so a jump early
  // in a script still shows at its end.
  void observe() { highestRise = std::max(highestRise, player->GetYVelocity()); }

  int shots() const { return kBullets - StaticStrings::countBullet; }
  // Tells a run by the speed setting alone, so it also holds for a player standing still.
  bool running() const { return player->moveVelocity == player->moveVelocityFast; }

  static constexpr float kGroundTop = -6.5f;
  eng::Engine engine;
  eng::HeadlessRunner runner;
  std::string storePath;
  std::unique_ptr<eng::SettingsStore> store;
  eng::GameObject* controls = nullptr;
  ABButtonsController* ab = nullptr;
  DPadTouchController* pad = nullptr;
  DButtonController* squat = nullptr;
  PlayerController* player = nullptr;
  float highestRise = 0;
};

// Tries both sides of the dividing line: -1 walks left, and 0, the exact middle, already counts as
// right.
TEST_F(Controls, PadHalvesWalkLeftAndRightAndTheMiddleWalksRight) {
  struct Case {
    float localX;
    bool right;
  };
  for (const Case c : {Case{-70, false}, Case{-1, false}, Case{0, true}, Case{70, true}}) {
    SCOPED_TRACE(c.localX);
    frame({{Type::Down, kThumb, onPad(c.localX)}});
    EXPECT_TRUE(player->isWalkActivated());
    EXPECT_EQ(player->walkRight, c.right);
    EXPECT_EQ(player->isFlipped(), !c.right);
    frame({{Type::Up, kThumb, onPad(c.localX)}});
    EXPECT_FALSE(player->isWalkActivated());
    hold(0.1f);
  }
}

// One finger stays down throughout. The direction has to follow where it is now, not where it was
// pressed.
TEST_F(Controls, SlidingAcrossThePadTurnsThePlayerAndShowsTheHalfPressed) {
  const eng::Sprite rest = look("rest"), left = look("left"), right = look("right");
  pad->normalSprite = &rest;
  pad->leftArrow = &left;
  pad->rightArrow = &right;
  frame({{Type::Down, kThumb, onPad(-60)}});
  EXPECT_EQ(pad->image->sprite, &left);
  hold(0.2f);
  EXPECT_LT(player->GetXVelocity(), 0);

  frame({{Type::Move, kThumb, onPad(-10)}});  // still the left half: nothing changes
  frame({{Type::Move, kThumb, onPad(60)}});
  EXPECT_EQ(pad->image->sprite, &right);
  hold(0.1f);
  EXPECT_GT(player->GetXVelocity(), 0);
  EXPECT_FALSE(player->isFlipped());

  // The finger leaves the pad and lifts in the same frame. The pad still has to learn of the
  // release, though it happens far outside it, or the player would walk on.
  frame({{Type::Move, kThumb, onPad(400)}, {Type::Up, kThumb, onPad(400)}});  // lifted off the pad
  EXPECT_EQ(pad->image->sprite, &rest);
  EXPECT_FALSE(player->isWalkActivated());
  EXPECT_EQ(player->GetXVelocity(), 0);
}

// One finger on the action buttons: where it goes down, moves and lifts,
// and what the player does by the end of the script.
enum class On { A, B };
// One step of a script: the event, the button it happens on, and how long to wait afterwards.
struct Touch {
  Type type;
  On on;
  float thenSeconds;
};
// A script and the state expected when its last wait is over.
struct ButtonCase {
  const char* name;
  std::vector<Touch> script;
  int shots;
  bool running;
  bool jumped;
  bool held;  ///< the pair still counts as pressed
};

// GoogleTest finds this by its name and argument type, and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// Controls is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ActionButtons : public Controls, public ::testing::WithParamInterface<ButtonCase> {};

// Plays the script with one finger, then compares the totals. Shots and the highest rise cover the
// whole script, while running and held are read at its end.
TEST_P(ActionButtons, Script) {
  const ButtonCase& c = GetParam();
  for (const Touch& t : c.script) {
    frame({{t.type, kThumb, at(t.on == On::A ? "ABButtons/A_Button" : "ABButtons/B_Button")}});
    hold(t.thenSeconds);
  }
  EXPECT_EQ(shots(), c.shots);
  EXPECT_EQ(running(), c.running);
  EXPECT_EQ(highestRise >= PlayerController::jumpDistance, c.jumped);
  EXPECT_EQ(ab->Clicked, c.held);
}

constexpr Type kDown = Type::Down, kMove = Type::Move, kUp = Type::Up;
INSTANTIATE_TEST_SUITE_P(
    Controls, ActionButtons,
    ::testing::Values(
        ButtonCase{"HoldingAShootsOnceAndRuns", {{kDown, On::A, 0.5f}, {kMove, On::A, 0.5f}}, 1, true, false, true},
        ButtonCase{"ReleasingAKeepsTheRunForAWhile", {{kDown, On::A, 0.1f}, {kUp, On::A, 0.3f}}, 1, true, false,
                   false},
        ButtonCase{"ReleasingAEndsTheRunAfterTheLinger", {{kDown, On::A, 0.1f}, {kUp, On::A, 0.45f}}, 1, false,
                   false, false},
        ButtonCase{"PressingAAgainWithinTheLingerKeepsTheRun",
                   {{kDown, On::A, 0.1f}, {kUp, On::A, 0.2f}, {kDown, On::A, 0.6f}}, 2, true, false, true},
        ButtonCase{"SlidingFromAToBJumpsAndTheRunOutlastsItBriefly", {{kDown, On::A, 0.1f}, {kMove, On::B, 0.3f}},
                   1, true, true, true},
        ButtonCase{"SlidingFromAToBEndsTheRunAfterTheLinger", {{kDown, On::A, 0.1f}, {kMove, On::B, 0.45f}}, 1,
                   false, true, true},
        ButtonCase{"PressingBJumpsWithoutShooting", {{kDown, On::B, 0.3f}}, 0, false, true, true},
        ButtonCase{"SlidingFromBToAShootsAndRuns", {{kDown, On::B, 0.1f}, {kMove, On::A, 0.1f}}, 1, true, true,
                   true},
        ButtonCase{"LiftingAPressBegunOnBKeepsTheRunStartedOnA",
                   {{kDown, On::B, 0.1f}, {kMove, On::A, 0.5f}, {kUp, On::A, 0.6f}}, 1, true, true, false},
        ButtonCase{"EverySlideOntoAShoots",
                   {{kDown, On::A, 0.1f}, {kMove, On::B, 0.1f}, {kMove, On::A, 0.1f}, {kMove, On::B, 0.1f},
                    {kMove, On::A, 0.1f}},
                   3, true, true, true}),
    [](const ::testing::TestParamInfo<ButtonCase>& p) { return std::string(p.param.name); });

// The slide's own frame only notes the change of button, and the jump's speed appears one frame
// later. It is compared exactly, so the check has to come on that very frame, before gravity has
// slowed the player.
TEST_F(Controls, SlidingFromAToBJumpsOnTheNextFrame) {
  frame({{Type::Down, kThumb, at("ABButtons/A_Button")}});
  hold(0.2f);
  frame({{Type::Move, kThumb, at("ABButtons/B_Button")}});
  EXPECT_LT(player->GetYVelocity(), 1);
  // A frame without events: the finger rests on B and the jump still has to come.
  frame({});
  EXPECT_EQ(player->GetYVelocity(), PlayerController::jumpDistance);
  EXPECT_TRUE(player->canIncreaseJump);  // the boost runs while B is held
  frame({{Type::Move, kThumb, at("ABButtons/A_Button")}});
  EXPECT_FALSE(player->canIncreaseJump);  // back on A: the boost ends
}

// Each pair of looks is ordered released, then pressed. Sliding to B must give A its released look
// back in the same frame, and lifting restores both.
TEST_F(Controls, PressedLooksAndTheCoinCount) {
  const eng::Sprite aUp = look("aUp"), aDown = look("aDown"), bUp = look("bUp"), bDown = look("bDown");
  ab->A_Sprites = {&aUp, &aDown};
  ab->B_Sprites = {&bUp, &bDown};
  GameManager::Instance().coins = 37;
  frame({{Type::Down, kThumb, at("ABButtons/A_Button")}});
  EXPECT_EQ(ab->A_Image->sprite, &aDown);
  EXPECT_EQ(ab->txt->text, "Coins:\n37");
  frame({{Type::Move, kThumb, at("ABButtons/B_Button")}});
  EXPECT_EQ(ab->A_Image->sprite, &aUp);
  EXPECT_EQ(ab->B_Image->sprite, &bDown);
  frame({{Type::Up, kThumb, at("ABButtons/B_Button")}});
  EXPECT_EQ(ab->A_Image->sprite, &aUp);
  EXPECT_EQ(ab->B_Image->sprite, &bUp);
  EXPECT_FLOAT_EQ(ab->A_Image->color().a, StaticStrings::UI_Alpha);
  EXPECT_FLOAT_EQ(pad->image->color().a, StaticStrings::UI_Alpha);
}

// A mouse moved without a press marks the button under it as clicked, so the mark alone must not
// shoot, run or jump. Only the click at the end does.
TEST_F(Controls, AHoveringMouseMarksAButtonWithoutShootingOrJumping) {
  const auto mouse = eng::InputDevice::Mouse;
  frame({{Type::Move, kMouse, at("ABButtons/A_Button")}}, mouse);
  EXPECT_TRUE(ab->A_Clicked);
  frame({{Type::Move, kMouse, at("ABButtons/B_Button")}}, mouse);
  EXPECT_TRUE(ab->B_Clicked);
  EXPECT_FALSE(ab->A_Clicked);
  hold(0.3f);
  EXPECT_EQ(shots(), 0);
  EXPECT_FALSE(running());
  // A jump would reach jumpDistance. The small allowance covers any slight movement while
  // standing.
  EXPECT_LT(highestRise, 1);

  frame({{Type::Down, kMouse, at("ABButtons/B_Button")}}, mouse);  // a click does act
  hold(0.1f);
  EXPECT_GE(highestRise, PlayerController::jumpDistance);
}

// The squat button's release ends walking altogether, even with the other thumb still on the pad:
// the flag clears at once and the speed is 0 shortly after.
TEST_F(Controls, ReleasingTheSquatButtonStopsWalkingWhileThePadIsHeld) {
  controls->find("DButton")->getComponent<eng::Image>()->setEnabled(true);  // as at a pipe entrance
  frame({{Type::Down, kThumb, onPad(60)}});
  hold(0.2f);
  ASSERT_TRUE(player->isWalkActivated());
  frame({{Type::Down, kOtherThumb, at("DButton")}});
  EXPECT_TRUE(squat->playerSquat);
  frame({{Type::Up, kOtherThumb, at("DButton")}});
  EXPECT_FALSE(squat->playerSquat);
  EXPECT_FALSE(player->isWalkActivated());
  hold(0.1f);
  EXPECT_EQ(player->GetXVelocity(), 0);
}

// The button's image starts out disabled, so a finger put in its place finds nothing to press.
TEST_F(Controls, TheSquatButtonIsOutOfReachUntilShown) {
  frame({{Type::Down, kThumb, at("DButton")}});
  EXPECT_FALSE(squat->playerSquat);
}

// Both presses arrive in one frame under different ids. Lifting one must end only its own action,
// so neither control may react to the other's pointer.
TEST_F(Controls, TwoThumbsWalkAndJumpAtOnce) {
  frame({{Type::Down, kThumb, onPad(60)}, {Type::Down, kOtherThumb, at("ABButtons/B_Button")}});
  hold(0.2f);
  EXPECT_GT(player->GetXVelocity(), 0);
  EXPECT_GE(highestRise, PlayerController::jumpDistance);
  frame({{Type::Up, kOtherThumb, at("ABButtons/B_Button")}});
  EXPECT_TRUE(player->isWalkActivated());  // lifting the jump thumb leaves the walk
  EXPECT_FALSE(ab->Clicked);
  frame({{Type::Up, kThumb, onPad(60)}});
  EXPECT_FALSE(player->isWalkActivated());
}

// The controls on a desktop: none until a finger touches the screen; a
// mouse click is not a touch; keys and pads put them aside again.
TEST(ControlsVisibilityTest, OnlyATouchBringsThemAndKeysPutThemAside) {
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  eng::GameObject& controls = engine.createObject("ControlsGUI");
  auto& visibility = controls.addComponent<ControlsVisibility>();
  // The test adds no CanvasGroup itself, so ControlsVisibility has to bring it along.
  const auto* group = controls.getComponent<eng::CanvasGroup>();
  ASSERT_NE(group, nullptr);

  enum class Act { Key, Pad, MouseMove, MouseClick, Touch, Nothing };
  struct Step {
    Act act;
    bool shown;
  };
  // The steps build on each other: what is shown carries over until a touch, a key or a pad
  // changes it. The mouse is tried both while hidden and while shown, and must change neither.
  const std::vector<Step> steps = {{Act::Nothing, false},   {Act::MouseClick, false}, {Act::Key, false},
                                   {Act::MouseMove, false}, {Act::MouseClick, false}, {Act::Touch, true},
                                   {Act::MouseMove, true},  {Act::MouseClick, true},  {Act::Pad, false},
                                   {Act::Nothing, false},   {Act::Touch, true},       {Act::Key, false}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    runner.setBeforeFrame([&](std::int64_t) {
      eng::Input& in = engine.input();
      switch (steps[i].act) {
        // Pressed and released before the frame runs, so a tap too short to be seen as held must
        // still count.
        case Act::Key: in.press(eng::Key::Right); in.release(eng::Key::Right); break;
        // Never released, yet the touch two steps later must bring the controls back: a button
        // that is merely still down doesn't keep them away.
        case Act::Pad: in.press(eng::Key::Space, eng::InputDevice::Gamepad); break;
        case Act::MouseMove: in.pointer({Type::Move, kMouse, {10, 10}}, eng::InputDevice::Mouse); break;
        case Act::MouseClick: in.pointer({Type::Down, kMouse, {10, 10}}, eng::InputDevice::Mouse); break;
        case Act::Touch: in.pointer({Type::Down, kThumb, {10, 10}}, eng::InputDevice::Touch); break;
        case Act::Nothing: break;
      }
    });
    runner.run(1);
    EXPECT_EQ(visibility.shown(), steps[i].shown);
    // These three have to change together. An invisible group that still took touches would
    // swallow presses meant for what lies beneath it.
    EXPECT_EQ(group->alpha, steps[i].shown ? 1.f : 0.f);
    EXPECT_EQ(group->interactable, steps[i].shown);
    EXPECT_EQ(group->blocksRaycasts, steps[i].shown);
  }

  visibility.touchDevice = true;  // a touch screen keeps them whatever else is used
  // The hook stays set for both frames, so the key is pressed before each of them.
  runner.setBeforeFrame([&](std::int64_t) { engine.input().press(eng::Key::Z); });
  runner.run(2);
  EXPECT_TRUE(visibility.shown());
}

// Where the controls land on a few screens, with and without cut-outs.
TEST(OnScreenControlsLayout, ThumbSizedInTheBottomCornersInsideTheSafeArea) {
  // A screen's size in pixels and the part of it clear of cut-outs.
  struct Screen {
    Vec2 size;
    eng::Rect safe;  ///< empty: the whole screen
  };
  // The second screen loses 130 pixels on the left, 2400 - 130 - 2140 = 130 on the right and 1080
  // - 1040 = 40 at the bottom, so there the safe area can decide the placing. In the others the
  // whole screen is free.
  for (const Screen& s : {Screen{{1216, 704}, {}}, Screen{{2400, 1080}, {130, 0, 2140, 1040}},
                          Screen{{1024, 768}, {}}, Screen{{2960, 1440}, {0, 0, 2960, 1440}}}) {
    SCOPED_TRACE(s.size.x);
    eng::Engine engine;
    eng::GameObject& controls = controlsOnScreen(engine, s.size);
    // Set before the controls are built, so they are laid out for this area from the start.
    if (s.safe.w > 0) engine.system<eng::Renderer>().setSafeArea(s.safe);
    const eng::Rect safe = engine.system<eng::Renderer>().safeArea();
    BuildOnScreenControls(controls, GameAssets::Get());
    const float k = s.size.y / 704;  // pixels per canvas unit
    // The hundredth of a pixel taken off forgives rounding in the layout. Both margins are in
    // canvas units and scaled to pixels by k.
    const float edge = OnScreenControls::kEdgeMargin * k - 0.01f;  // from the screen's edges
    const float gap = OnScreenControls::kSafeGap * k - 0.01f;     // from the cut-outs

    const eng::Rect pad = screenRectOf(controls, "DPad"), squat = screenRectOf(controls, "DButton");
    const eng::Rect a = screenRectOf(controls, "ABButtons/A_Button"), b = screenRectOf(controls, "ABButtons/B_Button");
    const eng::Rect label = screenRectOf(controls, "ABButtons/CoinsText");
    for (const eng::Rect& r : {pad, squat, a, b}) {
      // Both distances must be kept, so the stricter one counts: the margin from the screen's edge
      // or the gap from the cut-out, whichever reaches further in.
      EXPECT_GE(r.x, std::max(edge, safe.x + gap));
      EXPECT_LE(r.x + r.w, std::min(s.size.x - edge, safe.x + safe.w - gap));
      EXPECT_LE(r.y + r.h, std::min(s.size.y - edge, safe.y + safe.h - gap));
      EXPECT_GE(std::min(r.w, r.h), 120 * k);  // a thumb's width at least
    }
    // Two rectangles are apart if one ends before the other begins along x or along y. Merely
    // touching edges still count as apart.
    const auto apart = [](eng::Rect p, eng::Rect q) {
      return p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
    };
    EXPECT_TRUE(apart(pad, squat));
    EXPECT_TRUE(apart(a, b));
    EXPECT_LT(pad.x + pad.w, s.size.x / 2);  // the pad and squat bottom-left
    // Screen y grows downwards, so a smaller y puts the squat button above the pad.
    EXPECT_LT(squat.y, pad.y);
    EXPECT_GT(a.x, s.size.x / 2);  // A and B bottom-right, B outermost
    EXPECT_GT(b.x, a.x + a.w);
    // The label may reach into A by less than a pixel, which again leaves room for rounding.
    EXPECT_LT(label.y + label.h, a.y + 1);  // the coin count just above A
    EXPECT_NEAR(centre(label).x, centre(a).x, 1);

    // The button must be found by its tag even while its image is off, as it is when the controls
    // have just been built.
    eng::GameObject* dButton = engine.findWithTag("DButton");
    ASSERT_NE(dButton, nullptr);
    EXPECT_FALSE(dButton->getComponent<eng::Image>()->enabled());
    EXPECT_NE(controls.getComponent<ControlsVisibility>(), nullptr);
  }
}

}  // namespace
