// Keyboard events become key edges once, whatever repeats SDL sends.
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"
#include "tests/engine/input/SdlEvents.h"

namespace {

using eng::Input;
using eng::InputDevice;
using eng::Key;
using test::keyEvent;

// Sends SDL key events through SdlInput and checks the game keys that Input reports. Each event
// carries both a keycode (the label on the key) and a scancode (its position), and the table pairs
// the two with the expected game key. Input.beginFrame() separates frames: the down and up edges
// belong to one frame, while the held state lasts until the release. The last test checks the
// conversion between keys and their names, which needs no events.
struct KeyCase {
  SDL_Keycode sym;
  SDL_Scancode scan;
  Key key;
};

TEST(Keyboard, MapsKeysByLabelAndTheLetterClusterByPosition) {
  const KeyCase cases[] = {
      {SDLK_LEFT, SDL_SCANCODE_LEFT, Key::Left},     {SDLK_RIGHT, SDL_SCANCODE_RIGHT, Key::Right},
      {SDLK_UP, SDL_SCANCODE_UP, Key::Up},           {SDLK_DOWN, SDL_SCANCODE_DOWN, Key::Down},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, Key::Space},  {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, Key::Enter}, {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDLK_F11, SDL_SCANCODE_F11, Key::F11},        {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, Key::Escape},
      {SDLK_a, SDL_SCANCODE_A, Key::Left},           {SDLK_d, SDL_SCANCODE_D, Key::Right},
      {SDLK_w, SDL_SCANCODE_W, Key::Up},             {SDLK_s, SDL_SCANCODE_S, Key::Down},
      // A layout that moves letters: Z and X follow their labels,
      // the letter cluster its position.
      {SDLK_z, SDL_SCANCODE_W, Key::Z},              {SDLK_x, SDL_SCANCODE_X, Key::X},
      {SDLK_q, SDL_SCANCODE_A, Key::Left},
  };
  // A new Input for each row, since several rows lead to the same game key and a key still held
  // would give no new down edge.
  for (const KeyCase& c : cases) {
    Input input;
    eng::SdlInput sdl(input);
    EXPECT_TRUE(sdl.handle(keyEvent(SDL_KEYDOWN, c.sym, c.scan)));
    EXPECT_TRUE(input.keyDown(c.key)) << SDL_GetKeyName(c.sym);
    EXPECT_TRUE(input.key(c.key));
    // Ends the frame of the press, so the release below is seen as an edge of its own.
    input.beginFrame();
    sdl.handle(keyEvent(SDL_KEYUP, c.sym, c.scan));
    EXPECT_TRUE(input.keyUp(c.key)) << SDL_GetKeyName(c.sym);
    EXPECT_FALSE(input.key(c.key));
  }
}

TEST(Keyboard, RepeatsGiveNoNewEdgesAndOtherKeysAreIgnored) {
  Input input;
  eng::SdlInput sdl(input);
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(input.keyDown(Key::Space));
  input.beginFrame();
  // The last argument marks the event as a repeat; the key stays held but must not count as
  // pressed again.
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE, true));
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE, true));
  EXPECT_FALSE(input.keyDown(Key::Space));
  EXPECT_TRUE(input.key(Key::Space));

  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_m, SDL_SCANCODE_M));
  // Checks each game key, not just one, as M must not turn into some other key. Space is still
  // held here but has no edge in this frame.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    EXPECT_FALSE(input.keyDown(static_cast<Key>(k))) << eng::keyName(static_cast<Key>(k));

  sdl.handle(keyEvent(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(input.keyUp(Key::Space));
  EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
}

TEST(Keyboard, TwoKeysForOneDirectionHoldItUntilBothAreUp) {
  Input input;
  eng::SdlInput sdl(input);
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT));
  // A is another way to press Left, so the same game key now has two holders.
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
  input.beginFrame();
  sdl.handle(keyEvent(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT));
  EXPECT_TRUE(input.key(Key::Left));
  // No release edge while A still holds the key; it comes with the second key-up, in the same
  // frame here.
  EXPECT_FALSE(input.keyUp(Key::Left));
  sdl.handle(keyEvent(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A));
  EXPECT_FALSE(input.key(Key::Left));
  EXPECT_TRUE(input.keyUp(Key::Left));
}

TEST(KeyNames, RoundTripAndIgnoreCase) {
  // Relies on the Key values running from 0 up to Count, so a key without a name of its own would
  // fail here.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    EXPECT_EQ(eng::keyFromName(eng::keyName(static_cast<Key>(k))), static_cast<Key>(k));
  EXPECT_EQ(eng::keyFromName("escape"), Key::Escape);
  // An unknown name gives an empty optional and not some default key.
  EXPECT_EQ(eng::keyFromName("Jump"), std::nullopt);
}

}  // namespace
