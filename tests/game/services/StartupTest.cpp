// The start-up scene with the remote service up, down and unreachable:
// the overlay opens the menu within the fetch time-out plus one second.
#include <gtest/gtest.h>

#include "game/app/ServicesReport.h"
#include "game/app/StartupScene.h"
#include "game/core/GameDefine.h"
#include "game/core/SceneFaded.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/services/ServiceTestSupport.h"

namespace {

// Runs the real start-up scene on the wall clock against a server that answers, a port that
// refuses, or a server that answers too late, and measures the time until the menu scene is
// active. A row of the table picks the server's behaviour; the test then sets the shared service
// settings, builds an engine, and checks the configuration and the run report. Settings must be in
// place before the scene loads, and they are put back at the end because the rows share one
// process.
enum class Remote { Up, Down, Unreachable };

struct StartupCase {
  const char* name;
  Remote remote;
};

class Startup : public ::testing::TestWithParam<StartupCase> {};

TEST_P(Startup, OpensTheMenuWithinTheTimeOutPlusOneSecond) {
  TestStore store;
  Prefs::SetInt(GameDefine::is_cache_irc_consent, 1);  // answered at an earlier start
  LocalServer server;
  server.http().Get("/config", [remote = GetParam().remote](const httplib::Request&, httplib::Response& res) {
    // Unreachable: the connection is taken but no answer ever comes in time.
    if (remote == Remote::Unreachable) std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    res.set_content(R"({"isAds": 0})", "application/json");
  });
  if (GetParam().remote != Remote::Down) server.start();
  ServiceSettings& s = ServiceSettings::Current();
  // A server that was never started has no port to build an address from, so the Down row takes a
  // port known to refuse connections.
  s.remoteConfigUrl = GetParam().remote == Remote::Down
                          ? "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config"
                          : server.url();
  s.remoteConfigTimeout = 3;
  const auto begin = std::chrono::steady_clock::now();
  double opened = -1;
  {
    eng::Engine engine;
    engine.registerScene("StartupScene", [](eng::Engine& e) { BuildStartupScene(e); });
    // An almost empty scene stands for the menu, so the time measured is that of start-up and not
    // of building the real menu.
    engine.registerScene("MenuScene", [](eng::Engine& e) { e.createObject("Menu"); });
    engine.loadScene("StartupScene");
    // The limit of 6 s is above the allowed 3 + 1 = 4 s, so a start that is a little slow fails on
    // the measured time, with its number, and not on this wait.
    ASSERT_TRUE(RunRealTimeUntil(engine, [&] { return engine.activeScene() == "MenuScene"; }, 6));
    opened = SecondsSince(begin);
    EXPECT_LT(opened, s.remoteConfigTimeout + 1);
    // The server sends 0 and the default is 1, so the value shows whether the answer was really
    // applied.
    EXPECT_EQ(RemoteConfig::Get().isAds, GetParam().remote == Remote::Up ? 0 : 1);
    ASSERT_NE(SceneFaded::instance, nullptr) << "the overlay survives to fade the menu in";
    // The run report tells what the run used.
    const nlohmann::json report = ServicesReport();
    EXPECT_TRUE(report["remoteConfig"]["loaded"].get<bool>());
    EXPECT_EQ(report["remoteConfig"]["values"]["isAds"], GetParam().remote == Remote::Up ? 0 : 1);
    EXPECT_EQ(report["remoteConfig"]["fetch"], GetParam().remote == Remote::Up ? "success" : "failure");
    EXPECT_EQ(report["consent"], "Yes");
    EXPECT_TRUE(report["ads"]["started"].get<bool>());
    EXPECT_TRUE(report["ads"]["network"].contains("interstitial"));
    RecordProperty("seconds_to_menu", std::to_string(opened));
    std::printf("start-up to the menu with the service %s: %.3f s\n", GetParam().name, opened);
  }
  // Comes after the block that owns the engine, so the scene's objects are gone before the ad
  // services are cleared.
  MSDK::Ads::AdsServices::Clear();
  s = ServiceSettings{};
}

INSTANTIATE_TEST_SUITE_P(Table, Startup,
                         ::testing::Values(StartupCase{"Up", Remote::Up}, StartupCase{"Down", Remote::Down},
                                           StartupCase{"Unreachable", Remote::Unreachable}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
