// Mouse and fingers become pointer events in screen pixels.
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"
#include "tests/engine/input/SdlEvents.h"

namespace {

using eng::Input;
using eng::InputDevice;
using eng::PointerEvent;
using test::fingerEvent;

// Turns SDL mouse and finger events into Input's list of pointer events and checks type, pointer
// id and pixel position; this helper compares one entry. The mouse is pointer 0, while fingers get
// ids from 1 upwards. Finger positions arrive as fractions of the screen and mouse positions in
// window units, so the tests set the sizes before they send events. SDL can also make up mouse
// events from touches and touches from the mouse, and these copies must add nothing to the list.
void expectPointer(const PointerEvent& e, PointerEvent::Type type, int id, float x, float y) {
  EXPECT_EQ(e.type, type);
  EXPECT_EQ(e.pointerId, id);
  EXPECT_FLOAT_EQ(e.position.x, x);
  EXPECT_FLOAT_EQ(e.position.y, y);
}

TEST(Touch, EachFingerHasItsOwnPointerIdAndPixelPosition) {
  Input input;
  eng::SdlInput sdl(input);
  sdl.setScreenSize(800, 400);
  // Fractions scale by the screen size: 0.25 of 800 and 0.5 of 400 both give 200.
  sdl.handle(fingerEvent(SDL_FINGERDOWN, 71, 0.25f, 0.5f));
  sdl.handle(fingerEvent(SDL_FINGERDOWN, 72, 0.75f, 1.f));
  sdl.handle(fingerEvent(SDL_FINGERMOTION, 71, 0.5f, 0.5f));
  sdl.handle(fingerEvent(SDL_FINGERUP, 71, 0.5f, 0.25f));
  sdl.handle(fingerEvent(SDL_FINGERDOWN, 73, 0.f, 0.f));  // takes the freed id
  sdl.handle(fingerEvent(SDL_FINGERMOTION, 99, 0.f, 0.f));  // never went down: ignored

  const auto& ev = input.pointerEvents();
  // Six events went in and five come out, since the motion of the unknown finger 99 leaves no
  // entry.
  ASSERT_EQ(ev.size(), 5u);
  expectPointer(ev[0], PointerEvent::Type::Down, 1, 200, 200);
  expectPointer(ev[1], PointerEvent::Type::Down, 2, 600, 400);
  expectPointer(ev[2], PointerEvent::Type::Move, 1, 400, 200);
  expectPointer(ev[3], PointerEvent::Type::Up, 1, 400, 100);
  expectPointer(ev[4], PointerEvent::Type::Down, 1, 0, 0);
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
}

TEST(Mouse, LeftButtonIsPointerZeroAndTouchMadeMouseIsIgnored) {
  Input input;
  eng::SdlInput sdl(input);
  sdl.setScreenSize(1600, 900);
  sdl.setWindowSize(800, 450);  // a high-density display: two pixels per unit
  // SDL marks mouse events it makes from touches with this id; taking them would report one touch
  // twice.
  sdl.handle(test::mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID));
  sdl.handle(test::mouseMotion(30, 40, SDL_TOUCH_MOUSEID));
  sdl.handle(test::mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(input.pointerEvents().empty());
  EXPECT_EQ(input.lastDevice(), InputDevice::None);

  sdl.handle(test::mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  sdl.handle(test::mouseMotion(30, 40));
  sdl.handle(test::mouseButton(SDL_MOUSEBUTTONUP, 30, 40));
  const auto& ev = input.pointerEvents();
  ASSERT_EQ(ev.size(), 3u);
  // Window units become pixels by the ratio of the two sizes: 10 * 1600 / 800 = 20 and 20 * 900 /
  // 450 = 40.
  expectPointer(ev[0], PointerEvent::Type::Down, 0, 20, 40);
  expectPointer(ev[1], PointerEvent::Type::Move, 0, 60, 80);
  expectPointer(ev[2], PointerEvent::Type::Up, 0, 60, 80);
  EXPECT_EQ(input.lastDevice(), InputDevice::Mouse);
}

TEST(Touch, FingersMadeUpFromTheMouseAreIgnored) {
  Input input;
  eng::SdlInput sdl(input);
  sdl.setScreenSize(100, 100);
  // The reverse case: this touch id marks a finger that SDL made from the mouse, which already
  // arrives as pointer 0.
  sdl.handle(fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_TRUE(input.pointerEvents().empty());
}

}  // namespace
