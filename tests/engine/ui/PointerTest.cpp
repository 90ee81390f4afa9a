// Pointer events from synthesised mouse and finger input: who receives
// what when a press moves between controls, and with two fingers down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::PointerEvent;
using eng::Vec2;
using Type = eng::PointerEvent::Type;

// Every Recorder appends here, so one comparison checks both what each control received and the
// order across controls. The fixture's constructor empties it for each test.
std::vector<std::string> g_log;

struct Recorder : eng::Behaviour,
                  eng::PointerDownHandler,
                  eng::PointerUpHandler,
                  eng::PointerClickHandler,
                  eng::PointerEnterHandler,
                  eng::PointerExitHandler,
                  eng::DragHandler {
  std::string name;
  void note(const char* what, const eng::PointerEventData& e) {
    // A press by finger 1 on A gives "A.down#1"; the id keeps two fingers apart in one list.
    g_log.push_back(name + "." + what + "#" + std::to_string(e.pointerId));
  }
  void onPointerDown(const eng::PointerEventData& e) override { note("down", e); }
  void onPointerUp(const eng::PointerEventData& e) override { note("up", e); }
  void onPointerClick(const eng::PointerEventData& e) override { note("click", e); }
  void onPointerEnter(const eng::PointerEventData& e) override { note("enter", e); }
  void onPointerExit(const eng::PointerEventData& e) override { note("exit", e); }
  void onDrag(const eng::PointerEventData& e) override { note("drag", e); }
};

class Pointers : public ::testing::Test {
 protected:
  Pointers() {
    g_log.clear();
    // Positions in these tests are screen pixels, so the output size is fixed and the scale mode
    // keeps one canvas unit to one pixel.
    engine.system<eng::Renderer>().setOutputSize({800, 400});
    canvasObj = &engine.createObject("Canvas");
    canvasObj->addComponent<eng::Canvas>().scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
  }

  // A 100x100 image control whose top-left corner is at screen (x, y).
  eng::GameObject& control(const std::string& name, float x, float y, eng::GameObject* parent = nullptr,
                           bool record = true) {
    auto& o = engine.createObject(name, parent ? parent : canvasObj);
    auto& rt = o.addComponent<eng::RectTransform>();
    // A control with a parent ignores x and y and keeps its default anchors. Directly on the
    // canvas, anchor and pivot are the upper-left corner and y points up, hence the minus: (100,
    // 100) becomes (100, -100) and covers 100 to 200 both ways on screen.
    if (!parent) {
      rt.setAnchors({0, 1}, {0, 1});
      rt.pivot = {0, 1};
      rt.anchoredPosition = {x, -y};
    }
    rt.sizeDelta = {100, 100};
    o.addComponent<eng::Image>();
    if (record) o.addComponent<Recorder>().name = name;
    return o;
  }

  // All the events enter the input before a single frame, in the given order; events that need a
  // frame between them take separate calls. The callback holds events and from by reference, so it
  // may run only during this call; the next call replaces it.
  void frame(std::vector<PointerEvent> events, eng::InputDevice from = eng::InputDevice::Touch) {
    runner.setBeforeFrame([&](std::int64_t) {
      for (const auto& e : events) engine.input().pointer(e, from);
    });
    runner.run(1);
  }
  using Log = std::vector<std::string>;

  eng::Engine engine;
  eng::HeadlessRunner runner{engine};
  eng::GameObject* canvasObj = nullptr;
};

// A at x 100..200, B at x 300..400, both y 100..200.
constexpr Vec2 kOnA{150, 150}, kOnB{350, 150}, kNowhere{600, 350};

TEST_F(Pointers, PressOnASlideToBRelease) {
  control("A", 100, 100);
  control("B", 300, 100);
  frame({{Type::Down, 1, kOnA}});
  // The slide gives A its exit and B its enter, yet the drag still goes to A, which holds the
  // press.
  frame({{Type::Move, 1, kOnB}});
  // A lifted finger is no longer over anything, so B gets an exit although the finger never moved
  // off it.
  frame({{Type::Up, 1, kOnB}});
  // Up goes to the control the press began on; no click, as it ended elsewhere.
  EXPECT_EQ(g_log, (Log{"A.enter#1", "A.down#1", "A.exit#1", "B.enter#1", "A.drag#1", "A.up#1", "B.exit#1"}));
}

TEST_F(Pointers, ReleaseWhereThePressBeganClicks) {
  control("A", 100, 100);
  frame({{Type::Down, 0, kOnA}}, eng::InputDevice::Mouse);
  frame({{Type::Move, 0, kOnA + Vec2{10, 0}}, {Type::Up, 0, kOnA + Vec2{10, 0}}}, eng::InputDevice::Mouse);
  // The mouse stays over A after the release, so no exit.
  EXPECT_EQ(g_log, (Log{"A.enter#0", "A.down#0", "A.drag#0", "A.up#0", "A.click#0"}));
}

TEST_F(Pointers, HoveringMouseEntersAndExitsWithoutPressing) {
  control("A", 100, 100);
  // Both moves arrive in one frame and each is handled in turn; looking only at the last position
  // would miss A altogether.
  frame({{Type::Move, 0, kOnA}, {Type::Move, 0, kNowhere}}, eng::InputDevice::Mouse);
  EXPECT_EQ(g_log, (Log{"A.enter#0", "A.exit#0"}));
}

TEST_F(Pointers, TwoFingersAreTwoPointers) {
  control("A", 100, 100);
  control("B", 300, 100);
  frame({{Type::Down, 1, kOnA}, {Type::Down, 2, kOnB}});
  frame({{Type::Up, 1, kOnA}, {Type::Move, 2, kOnB + Vec2{5, 5}}});
  // Finger 2 was last at (355, 155); the release 5 pixels back is expected to add no second drag.
  frame({{Type::Up, 2, kOnB}});
  EXPECT_EQ(g_log, (Log{"A.enter#1", "A.down#1", "B.enter#2", "B.down#2", "A.up#1", "A.click#1", "A.exit#1",
                        "B.drag#2", "B.up#2", "B.click#2", "B.exit#2"}));
}

TEST_F(Pointers, TopMostTargetTakesThePressAndChildrenBubbleUp) {
  control("A", 100, 100);
  auto& cover = control("Cover", 100, 100);  // a later sibling: drawn on top of A
  auto& label = control("Label", 0, 0, &cover, false);  // no handlers: events go to its parent
  frame({{Type::Down, 1, kOnA}, {Type::Up, 1, kOnA}});
  EXPECT_EQ(g_log, (Log{"Cover.enter#1", "Cover.down#1", "Cover.up#1", "Cover.click#1", "Cover.exit#1"}));

  g_log.clear();
  // With Cover and Label out of the hit test, the same press falls through to A. The finger stays
  // down, so the log ends at the press.
  label.getComponent<eng::Image>()->raycastTarget = false;
  cover.getComponent<eng::Image>()->raycastTarget = false;
  cover.addComponent<eng::CanvasGroup>().blocksRaycasts = false;
  frame({{Type::Down, 1, kOnA}});
  EXPECT_EQ(g_log, (Log{"A.enter#1", "A.down#1"}));
}

TEST_F(Pointers, HiddenControlsGetNothing) {
  auto& a = control("A", 100, 100);
  a.setActive(false);
  frame({{Type::Down, 1, kOnA}, {Type::Up, 1, kOnA}});
  EXPECT_TRUE(g_log.empty());
}

TEST_F(Pointers, ButtonClicksOnlyWhenInteractable) {
  auto& o = control("Button", 100, 100, nullptr, false);
  auto& button = o.addComponent<eng::Button>();
  int clicks = 0;
  button.onClick.addListener([&] { ++clicks; });

  // Press and release get a frame each, or the pressed tint would be gone before it could be
  // checked.
  frame({{Type::Down, 1, kOnA}});
  EXPECT_EQ(o.getComponent<eng::Image>()->tint(), button.pressedColor);
  frame({{Type::Up, 1, kOnA}});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(o.getComponent<eng::Image>()->tint(), button.normalColor);

  frame({{Type::Down, 1, kOnA}});
  frame({{Type::Move, 1, kNowhere}, {Type::Up, 1, kNowhere}});  // released off the button
  EXPECT_EQ(clicks, 1);

  // The group sits on the canvas, above the button, whose own interactable flag is left alone.
  canvasObj->addComponent<eng::CanvasGroup>().interactable = false;
  frame({{Type::Down, 1, kOnA}, {Type::Up, 1, kOnA}});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(o.getComponent<eng::Image>()->tint(), button.disabledColor);
}

}  // namespace
