// The app's pause and resume reach the ad network through the platform's
// own events: a rewarded promo on screen stands still while the window has
// lost its focus or the phone app is in the background, pays nothing for
// that time, and runs on once the app is back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Platform.h"
#include "game/app/AppPause.h"
#include "tests/game/services/AdsWorld.h"

namespace {

using Kind = MSDK::Ads::HouseAdNetwork::Kind;

// Pushes each event into SDL's queue at its frame; the platform reads it at
// the start of the next one.
struct EventScript : eng::Behaviour {
  std::vector<std::pair<int, SDL_Event>> events;
  int frame = 0;
  void update() override {
    for (auto& [at, e] : events)
      if (at == frame) SDL_PushEvent(&e);
    ++frame;
  }
};

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

SDL_Event appEvent(SDL_EventType type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct PauseCase {
  const char* name;
  std::vector<SDL_Event> away, back;  // each set arrives in one frame
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class AppPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(AppPause, HoldsARewardedPromoWhileTheAppIsAway) {
  AdsWorld w;
  w.started();
  w.seconds(0.6f);
  ASSERT_TRUE(w.ads->IsRewardedAdReady());
  w.rewarded();
  ASSERT_EQ(w.network->Showing(), Kind::Rewarded);
  const double shown = w.network->ShowingSeconds();

  // 20 s of frames: away from 0.5 s to 15.5 s, longer than the whole promo.
  auto& script = w.engine.createObject("Events").addComponent<EventScript>();
  for (const SDL_Event& e : GetParam().away) script.events.emplace_back(30, e);
  for (const SDL_Event& e : GetParam().back) script.events.emplace_back(930, e);
  const std::string shot = testing::TempDir() + "wob-app-pause-" + GetParam().name + ".png";
  const char* args[] = {"game", "--screenshot", shot.c_str(), "--frames", "1200", "--size", "64x36"};
  eng::Platform platform(w.engine, eng::PlatformOptions::fromArgs(7, args));
  ASSERT_TRUE(platform.open());
  ConnectAppPause(platform);
  platform.run();

  EXPECT_EQ(w.network->Showing(), Kind::Rewarded);
  EXPECT_FALSE(w.network->RewardEarned());
  EXPECT_NEAR(w.network->ShowingSeconds() - shown, 5.0, 0.2);
  w.network->Close();
  w.seconds(0.1f);
  EXPECT_EQ(w.rewards, 0);
  EXPECT_EQ(w.fails, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AppPause,
    ::testing::Values(
        PauseCase{"Focus", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}},
        PauseCase{"Minimised",
                  {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
                  {windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}},
        PauseCase{"Background",
                  {appEvent(SDL_APP_WILLENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                   appEvent(SDL_APP_DIDENTERBACKGROUND)},
                  {appEvent(SDL_APP_WILLENTERFOREGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND),
                   windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
