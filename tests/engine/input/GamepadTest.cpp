// Gamepads: buttons and stick onto keys, shared keys, plugging in and out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/input/SdlInput.h"
#include "tests/engine/input/SdlEvents.h"

namespace {

using eng::Input;
using eng::InputDevice;
using eng::Key;
using test::keyEvent;
using test::padAxis;
using test::padButton;

// Feeds made-up SDL controller events to SdlInput and checks which game keys Input then reports as
// held, just pressed or just released. A key can be held by several sources at once (keyboard,
// d-pad, stick, a second pad), and it goes up when the last of them lets go. Each event names its
// pad by joystick id, so removing one pad releases what that pad held. The last two tests start
// SDL's real controller subsystem and are skipped where it cannot start.
constexpr SDL_JoystickID kPad = 3;
constexpr SDL_JoystickID kOtherPad = 4;

TEST(Gamepad, ButtonsMapOntoTheGameKeys) {
  const std::pair<SDL_GameControllerButton, Key> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, Key::Space},         {SDL_CONTROLLER_BUTTON_X, Key::Z},
      {SDL_CONTROLLER_BUTTON_START, Key::Escape},    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
  };
  for (auto [button, key] : cases) {
    // Made anew for each case, so a key left held by one button cannot hide a wrong mapping of the
    // next.
    Input input;
    eng::SdlInput sdl(input);
    EXPECT_TRUE(sdl.handle(padButton(kPad, button, true)));
    EXPECT_TRUE(input.keyDown(key)) << eng::keyName(key);
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    sdl.handle(padButton(kPad, button, false));
    EXPECT_FALSE(input.key(key)) << eng::keyName(key);
  }
}

TEST(Gamepad, KeyHeldByKeyboardAndPadStaysDownUntilBothLetGo) {
  // Both orders are tried, so neither source can be the one that decides alone.
  for (bool keyboardLetsGoFirst : {true, false}) {
    Input input;
    eng::SdlInput sdl(input);
    sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT));
    sdl.handle(padButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    sdl.handle(padAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -1.f));
    // Clears the edges of the presses above, so a keyUp seen later can come only from the releases
    // below.
    input.beginFrame();

    const SDL_Event keyboardUp = keyEvent(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT);
    const SDL_Event dpadUp = padButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    sdl.handle(keyboardLetsGoFirst ? keyboardUp : dpadUp);
    // Two of the three holders have now let go of Left; the remaining one must keep it held with
    // no release edge.
    sdl.handle(padAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 0.f));
    EXPECT_TRUE(input.key(Key::Left));
    EXPECT_FALSE(input.keyUp(Key::Left));
    sdl.handle(keyboardLetsGoFirst ? dpadUp : keyboardUp);
    EXPECT_FALSE(input.key(Key::Left));
    EXPECT_TRUE(input.keyUp(Key::Left));
  }
}

TEST(Gamepad, StickHasADeadZoneWithHysteresis) {
  struct Step {
    float x;
    bool left, right;
  };
  const Step steps[] = {
      {0.20f, false, false}, {0.34f, false, false}, {0.36f, false, true},  // pushed past 0.35
      {0.30f, false, true},  {0.26f, false, true},                         // held above 0.25
      {0.24f, false, false}, {-0.30f, false, false}, {-0.50f, true, false},
      {0.90f, false, true},  // straight across: left lets go, right pushes
      {0.f, false, false},
  };
  Input input;
  eng::SdlInput sdl(input);
  // The steps share one Input because the result depends on the step before: 0.30 counts as right
  // after 0.36, but -0.30 presses nothing when it comes from the centre.
  for (const Step& s : steps) {
    sdl.handle(padAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, s.x));
    EXPECT_EQ(input.key(Key::Left), s.left) << "x = " << s.x;
    EXPECT_EQ(input.key(Key::Right), s.right) << "x = " << s.x;
  }
  // SDL's vertical stick axis grows downwards, so a positive value is Down.
  sdl.handle(padAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, 0.8f));
  EXPECT_TRUE(input.key(Key::Down));
  // Goes from one side to the other in a single event with no centre value between, so Down has to
  // be released in the same step that presses Up.
  sdl.handle(padAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, -0.8f));
  EXPECT_FALSE(input.key(Key::Down));
  EXPECT_TRUE(input.key(Key::Up));
  sdl.handle(padAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTX, 1.f));  // the right stick is not used
  EXPECT_FALSE(input.key(Key::Right));
}

TEST(Gamepad, UnpluggingOrLosingFocusLetsGoOfPadKeysOnly) {
  Input input;
  eng::SdlInput sdl(input);
  sdl.handle(padButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
  sdl.handle(padAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 1.f));
  sdl.handle(padButton(kOtherPad, SDL_CONTROLLER_BUTTON_X, true));
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN));

  sdl.handle(test::padRemoved(kPad));
  // Space came from the pad's button and Right from its stick; removal has to release both kinds,
  // although no button-up or axis event was sent.
  EXPECT_FALSE(input.key(Key::Space));
  EXPECT_FALSE(input.key(Key::Right));
  EXPECT_TRUE(input.key(Key::Z));  // the other pad's

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl.handle(focus);
  EXPECT_FALSE(input.key(Key::Z));
  EXPECT_TRUE(input.key(Key::Enter));  // SDL itself sends the keyboard's key-ups

  // Losing focus clears the held state but does not shut the pad out: its next axis event presses
  // the key again.
  sdl.handle(padAxis(kOtherPad, SDL_CONTROLLER_AXIS_LEFTX, 1.f));  // back, and still pushed
  EXPECT_TRUE(input.key(Key::Right));
}

// The two sources of mappings for pads SDL does not know.
TEST(Gamepad, MappingsComeFromTheEnvironmentAndTheMappingFile) {
  const char* fromEnv = "03000000aaaa0000bbbb000000000000,Env Pad,a:b0,b:b1,x:b2,y:b3,start:b7,leftx:a0,lefty:a1,";
  const char* fromFile = "03000000cccc0000dddd000000000000,File Pad,a:b0,b:b1,x:b2,y:b3,start:b7,leftx:a0,lefty:a1,";
  const auto file = std::filesystem::temp_directory_path() / "wob_gamecontrollerdb.txt";
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before startGamepads runs. The first line checks that a comment is allowed.
  std::ofstream(file) << "# a player's own pads\n" << fromFile << "platform:Linux,\n";
  ::setenv("SDL_GAMECONTROLLERCONFIG", fromEnv, 1);
  ::setenv("WOB_GAMECONTROLLERDB", file.c_str(), 1);
  {
    Input input;
    eng::SdlInput sdl(input);
    // Both variables must be set before this call for their mappings to be found below.
    if (!sdl.startGamepads()) GTEST_SKIP() << "no game controller subsystem here";
    for (const char* guid : {"03000000aaaa0000bbbb000000000000", "03000000cccc0000dddd000000000000"}) {
      char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
      ASSERT_NE(mapping, nullptr) << guid;
      // SDL allocates the returned string, and the caller has to free it with SDL_free.
      SDL_free(mapping);
    }
  }
  ::unsetenv("SDL_GAMECONTROLLERCONFIG");
  ::unsetenv("WOB_GAMECONTROLLERDB");
  std::filesystem::remove(file);
}

// A pad that SDL reports plugged in is opened and drives keys; unplugged, it is closed.
TEST(Gamepad, PluggedPadsAreOpenedAndClosed) {
  Input input;
  eng::SdlInput sdl(input);
  if (!sdl.startGamepads()) GTEST_SKIP() << "no game controller subsystem here";
  // Adds a software joystick with 6 axes, 15 buttons and no hats. The result is a device index, or
  // negative on failure.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  // One round of SDL's loop: refresh the joystick state, gather events, then pass each one to the
  // input under test. Nothing set on the virtual pad reaches Input until this runs.
  auto pump = [&] {
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl.handle(e);
  };
  pump();
  ASSERT_EQ(sdl.gamepadsConnected(), 1u);

  // Finds a joystick by instance id among those already opened, so a non-null result also shows
  // that SdlInput opened the pad.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  pump();
  EXPECT_TRUE(input.key(Key::Space));

  // Detached with A still pressed: the test never releases the button, so Space has to go up as
  // part of the unplugging.
  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_EQ(sdl.gamepadsConnected(), 0u);
  EXPECT_FALSE(input.key(Key::Space));
}

}  // namespace
