// Keyboard and gamepad focus: which button holds it, how keys move and
// press it, "back", and which screen takes the keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Key;

// Steps a headless engine frame by frame and checks what the interface does with keys, pad and
// pointer. The tests build buttons on an 800x400 canvas, run a frame so that the focus settles,
// send input through tap() or a before-frame hook, and read back the focused button, the ring and
// the clicks. Clicks are logged in the order they happen, and scopes holds what screen() made in
// creation order, so scopes[0] belongs to the first screen. Focus is read only after a frame has
// run since the last change to the tree.
class Focus : public ::testing::Test {
 protected:
  Focus() {
    engine.system<eng::Renderer>().setOutputSize({800, 400});
    canvasObj = &engine.createObject("Canvas");
    // One canvas unit is one pixel here, so positions given to button() are screen positions too.
    canvasObj->addComponent<eng::Canvas>().scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
  }

  // A full-screen screen holding a focus scope.
  eng::GameObject& screen(const std::string& name) {
    auto& o = engine.createObject(name, canvasObj);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.setAnchors({0, 0}, {1, 1});
    scopes.push_back(&o.addComponent<eng::FocusScope>());
    return o;
  }

  // A 100x60 button whose top-left corner is at screen (x, y); a click logs its name.
  eng::Button& button(eng::GameObject& parent, const std::string& name, float x, float y) {
    auto& o = engine.createObject(name, &parent);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.setAnchors({0, 1}, {0, 1});
    rt.pivot = {0, 1};
    // Anchored y grows upwards from the parent's top edge while the y passed in grows downwards,
    // hence the sign. For (100, 200) the button covers x 100..200 and y 200..260 on the screen.
    rt.anchoredPosition = {x, -y};
    rt.sizeDelta = {100, 60};
    o.addComponent<eng::Image>();
    auto& b = o.addComponent<eng::Button>();
    // The name is captured by value because the listener runs long after this call has returned.
    b.onClick.addListener([this, name] { clicks.push_back(name); });
    return b;
  }

  /// One frame with these keys pressed (and released at once after it).
  void tap(std::vector<Key> keys, eng::InputDevice from = eng::InputDevice::Keyboard) {
    // Press and release take a frame each, so the key is up again when the call returns and a
    // second tap of it counts as a new press.
    runner.setBeforeFrame([&](std::int64_t) {
      for (Key k : keys) engine.input().press(k, from);
    });
    runner.run(1);
    runner.setBeforeFrame([&](std::int64_t) {
      for (Key k : keys) engine.input().release(k, from);
    });
    runner.run(1);
    // The hooks above hold references to this call's arguments, so an empty one must replace them
    // before it returns.
    runner.setBeforeFrame([](std::int64_t) {});
  }
  eng::UiFocus& focus() { return engine.system<eng::UiSystem>().focus(); }
  std::string focusedName() {
    eng::Button* b = focus().focused();
    return b ? b->gameObject().name() : "<none>";
  }

  // Declared before the runner, which is built from it: members are initialised in the order they
  // are declared.
  eng::Engine engine;
  eng::HeadlessRunner runner{engine};
  eng::GameObject* canvasObj = nullptr;
  std::vector<eng::FocusScope*> scopes;
  std::vector<std::string> clicks;
};

// A grid:   Top
//      Left Middle Right
TEST_F(Focus, ArrowsMoveToTheNearestButtonThatWayAndEnterOrSpacePressIt) {
  eng::GameObject& s = screen("Menu");
  button(s, "Left", 100, 200);
  eng::Button& middle = button(s, "Middle", 300, 200);
  button(s, "Right", 500, 200);
  // Top's centre is at x 370, 20 pixels off Middle's 350, so up and down have to work without
  // exact alignment.
  button(s, "Top", 320, 50);
  scopes[0]->firstSelected = middle;
  runner.run(1);
  EXPECT_EQ(focusedName(), "Middle");

  // Where no button lies that way the focus stays, as with the second Right. Up from Left reaches
  // Top though it is off to the side, and Down from Top goes to Middle (20 pixels aside) and not
  // back to Left (220 aside): position decides, not where the focus came from.
  const struct {
    Key key;
    const char* then;
  } steps[] = {{Key::Right, "Right"}, {Key::Right, "Right"}, {Key::Left, "Middle"}, {Key::Left, "Left"},
               {Key::Left, "Left"},   {Key::Up, "Top"},      {Key::Up, "Top"},      {Key::Down, "Middle"}};
  for (const auto& step : steps) {
    tap({step.key});
    EXPECT_EQ(focusedName(), step.then) << eng::keyName(step.key);
  }
  // Moving the focus must not press anything. The last step left it on Middle, which Enter then
  // presses.
  EXPECT_TRUE(clicks.empty());
  tap({Key::Enter});
  tap({Key::Right});
  tap({Key::Space});  // the pad's south button arrives as Space
  EXPECT_EQ(clicks, (std::vector<std::string>{"Middle", "Right"}));
}

TEST_F(Focus, BackRunsTheScreensBackActionFromEscapeOrThePadsEastButton) {
  eng::GameObject& s = screen("Pause");
  button(s, "Resume", 100, 100);
  int backs = 0;
  scopes[0]->onBack = [&] { ++backs; };
  runner.run(1);
  tap({Key::Escape});
  // The pad sends its own key, yet runs the same action. Each tap lasts two frames and must still
  // count once, and the focused Resume button must not be clicked by either.
  tap({Key::Back}, eng::InputDevice::Gamepad);
  EXPECT_EQ(backs, 2);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Focus, TheTopScreenTakesTheKeysAndAScreenOpenedThisFrameWaitsForTheNext) {
  eng::GameObject& below = screen("Below");
  button(below, "BelowButton", 100, 100);
  runner.run(1);
  eng::GameObject& above = screen("Above");
  button(above, "AboveButton", 300, 100);
  // Hidden before a frame has run with it, so Below still holds the keys when Escape comes.
  above.setActive(false);
  int backsAbove = 0, backsBelow = 0;
  scopes[0]->onBack = [&] { ++backsBelow; above.setActive(true); };  // back opens the other screen
  scopes[1]->onBack = [&] { ++backsAbove; };
  runner.run(1);
  // The press frame opens Above and the release frame follows, so the checks below cover both:
  // Above has the focus by then but has not seen a back.
  tap({Key::Escape});
  EXPECT_EQ(backsBelow, 1);
  EXPECT_EQ(backsAbove, 0) << "the press that opened it does not act on it";
  EXPECT_EQ(focusedName(), "AboveButton");
  tap({Key::Enter});
  EXPECT_EQ(clicks, (std::vector<std::string>{"AboveButton"}));
  // Closing the upper screen hands the keys back to the one under it.
  above.setActive(false);
  runner.run(1);
  EXPECT_EQ(focusedName(), "BelowButton");
}

TEST_F(Focus, OnlyUsableButtonsTakeFocusAndAScopeWithoutOneSubmits) {
  eng::GameObject& s = screen("Finish");
  eng::Button& restart = button(s, "Restart", 100, 100);
  eng::Button& next = button(s, "Next", 300, 100);
  restart.interactable = next.interactable = false;  // until the count-up ends
  // A preference, not a guarantee: while Next cannot be used nothing is focused, and once both can
  // be, it wins over Restart, which was created first.
  scopes[0]->firstSelected = next;
  int submits = 0;
  scopes[0]->onSubmit = [&] { ++submits; };
  runner.run(1);
  EXPECT_EQ(focusedName(), "<none>");
  // With no button to press, Enter goes to the scope's onSubmit. The later Enter finds Restart
  // focused and clicks it instead, so the count stays at 1.
  tap({Key::Enter});
  EXPECT_EQ(submits, 1);
  restart.interactable = next.interactable = true;
  runner.run(1);
  EXPECT_EQ(focusedName(), "Next");
  // Hiding the focused button moves the focus to the one still usable.
  next.gameObject().setActive(false);
  runner.run(1);
  EXPECT_EQ(focusedName(), "Restart");
  tap({Key::Enter});
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Restart"}));
}

// Controls of classes made from the toolkit's own play the same part: a
// scope, a button and a group are known by what they derive from.
class MenuScope : public eng::FocusScope {};
class MenuButton : public eng::Button {};
class MenuGroup : public eng::CanvasGroup {};

TEST_F(Focus, DerivedScopesButtonsAndGroupsActAsTheirKinds) {
  // Built by hand, because screen() and button() would add the base classes; scopes stays empty in
  // this test.
  auto& s = engine.createObject("Menu", canvasObj);
  s.addComponent<eng::RectTransform>().setAnchors({0, 0}, {1, 1});
  int backs = 0;
  s.addComponent<MenuScope>().onBack = [&] { ++backs; };
  auto& locked = engine.createObject("Locked", &s);
  locked.addComponent<eng::RectTransform>().setAnchors({0, 0}, {1, 1});
  auto& group = locked.addComponent<MenuGroup>();
  button(locked, "Behind", 100, 100);
  auto& o = engine.createObject("Play", &s);
  auto& rt = o.addComponent<eng::RectTransform>();
  rt.setAnchors({0, 1}, {0, 1});
  rt.sizeDelta = {100, 60};
  o.addComponent<eng::Image>();
  o.addComponent<MenuButton>().onClick.addListener([this] { clicks.push_back("Play"); });
  // Behind was created before Play, but sits under the locked group and so cannot take the focus.
  // That holds only if the derived group is found as a CanvasGroup.
  group.interactable = false;
  runner.run(1);
  EXPECT_EQ(focusedName(), "Play");
  tap({Key::Enter});
  tap({Key::Escape});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
  EXPECT_EQ(backs, 1);
  group.interactable = true;
  // With Play hidden, Behind is the only candidate, so this shows that unlocking the group makes
  // its button usable again.
  o.setActive(false);
  runner.run(1);
  EXPECT_EQ(focusedName(), "Behind");
}

TEST_F(Focus, WithoutAScopeKeysPressNothing) {
  // A visible, usable button, but no FocusScope above it: the keys have no screen to go to.
  auto& plain = engine.createObject("Hud", canvasObj);
  plain.addComponent<eng::RectTransform>().setAnchors({0, 0}, {1, 1});
  button(plain, "Pause", 100, 100);
  runner.run(1);
  tap({Key::Enter});
  tap({Key::Space});
  EXPECT_EQ(focus().scope(), nullptr);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Focus, TheRingShowsForKeysAndPadsAndHidesForTheMouseAndFingers) {
  eng::GameObject& s = screen("Menu");
  button(s, "Only", 100, 100);
  runner.run(1);
  EXPECT_TRUE(focus().ringVisible()) << "nothing used yet: a desktop player starts on the keys";
  const std::vector<eng::Rect> bars = focus().ringBars();
  ASSERT_EQ(bars.size(), 4u);
  for (const eng::Rect& bar : bars) {  // around the button, not over it
    // The button covers x 100..200 and y 100..160. A bar may touch or overlap its edge but must
    // not lie wholly within it.
    const bool inside = bar.x >= 100 && bar.x + bar.w <= 200 && bar.y >= 100 && bar.y + bar.h <= 160;
    EXPECT_FALSE(inside);
  }
  const struct {
    eng::InputDevice device;
    bool ring;
  } steps[] = {{eng::InputDevice::Mouse, false},
               {eng::InputDevice::Keyboard, true},
               {eng::InputDevice::Touch, false},
               {eng::InputDevice::Gamepad, true}};
  // The ring starts visible and each step flips it, so a step that had no effect would fail.
  for (const auto& step : steps) {
    runner.setBeforeFrame([&](std::int64_t) {
      // The pointer moves to (700, 350), well away from the button: the device alone hides the
      // ring, not hovering. Up has no button to go to, so the key steps leave the focus where it
      // is.
      if (step.device == eng::InputDevice::Mouse || step.device == eng::InputDevice::Touch)
        engine.input().pointer({eng::PointerEvent::Type::Move, 0, {700, 350}}, step.device);
      else engine.input().press(Key::Up, step.device);
    });
    runner.run(1);
    engine.input().release(Key::Up, step.device);
    EXPECT_EQ(focus().ringVisible(), step.ring) << static_cast<int>(step.device);
  }
}

}  // namespace
