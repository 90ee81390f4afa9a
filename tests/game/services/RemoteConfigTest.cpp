// The remote configuration against a real local HTTP server: the three
// layers, the stored "rc_" copies, the skip list, "...Settings" objects,
// values of the wrong form and fetches that fail in every way.
#include <gtest/gtest.h>

#include "game/core/Prefs.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteConfigService.h"
#include "tests/game/services/ServiceTestSupport.h"

namespace {

// One start of the game's configuration: the client and the record, loaded.
struct ConfigStart {
  eng::Engine engine;
  RemoteConfig* record = nullptr;
  int notifications = 0;
  int subscription = 0;

  // Subscribes before the components exist, so no notification can be missed. The address,
  // time-out and sync switch are set before any frame runs.
  explicit ConfigStart(const std::string& url, double timeout = 3, bool sync = true) {
    subscription = RemoteConfig::onLoaded.subscribe([this] { ++notifications; });
    auto& service = engine.createObject("RemoteConfigService").addComponent<MSDK::RemoteConfigService>();
    service.url = url;
    service.timeoutSeconds = timeout;
    record = &engine.createObject("RemoteConfig").addComponent<RemoteConfig>();
    record->enableRemoteSync = sync;
  }
  // onLoaded is static and outlives this object, while its subscriber captures this; left
  // subscribed, it would count into a destroyed ConfigStart at the next test's load.
  ~ConfigStart() { RemoteConfig::onLoaded.unsubscribe(subscription); }

  // Runs frames in real time and returns false if loading has not ended in the given seconds. The
  // default of 6 leaves room for the default fetch time-out of 3.
  bool load(double seconds = 6) {
    return RunRealTimeUntil(engine, [this] { return record->IsLoaded(); }, seconds);
  }
};

// The route is added before the server starts, and the body is captured by copy because the
// handler runs on the server's thread after this function has returned. The port is chosen in
// start(), so url() is usable only after this call.
void Serve(LocalServer& server, std::string body, int status = 200) {
  server.http().Get("/config", [body, status](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, "application/json");
  });
  server.start();
}

// Each layer has a key that shows it winning: StartCoin is stored as 700 but fetched as 900, isAds
// is stored as 0 against a default of 1, and Ad_WaitMaxTime appears in neither place and keeps its
// default.
TEST(RemoteConfig, FetchedValuesOverrideStoredOnesWhichOverrideDefaults) {
  TestStore store;
  Prefs::SetInt("rc_isAds", 0);
  Prefs::SetInt("rc_StartCoin", 700);
  LocalServer server;
  Serve(server, R"({"StartCoin": 900, "Ad_MaxGamesBetweenFS": 4, "IRC_ADR": "house-key", "NoSuchField": 1})");
  ConfigStart start(server.url());
  ASSERT_TRUE(start.load());
  const RemoteConfig& rc = *start.record;
  EXPECT_EQ(rc.StartCoin, 900);            // fetched
  EXPECT_EQ(rc.isAds, 0);                  // stored
  EXPECT_EQ(rc.Ad_WaitMaxTime, 10.0f);     // default
  EXPECT_EQ(rc.Ad_MaxGamesBetweenFS, 4);
  EXPECT_EQ(rc.IRC_ADR, "house-key");
  EXPECT_EQ(start.notifications, 1);
  // The whole set is stored under "rc_" names, bools as ints.
  EXPECT_EQ(Prefs::GetInt("rc_StartCoin"), 900);
  // The fallback of 1 differs from the expected 0, so a missing key would fail here. The same
  // holds for enableRemoteSync below, read with a fallback of 0.
  EXPECT_EQ(Prefs::GetInt("rc_isAds", 1), 0);
  EXPECT_EQ(Prefs::GetString("rc_IRC_ADR"), "house-key");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("rc_CoinSpawnRatio"), 1.25f);
  EXPECT_EQ(Prefs::GetInt("rc_enableRemoteSync", 0), 1);
}

// The inner scope ends the first server and record, so the second start has only the stored copies
// to work from. It also shows that a refused connection still ends loading, with one notification.
TEST(RemoteConfig, AFetchedSetIsUsedAtTheNextStartWithTheServerDown) {
  TestStore store;
  {
    LocalServer server;
    Serve(server, R"({"isAds": 0, "Ad_WaitMaxTime": 4.5})");
    ConfigStart first(server.url());
    ASSERT_TRUE(first.load());
    EXPECT_EQ(first.record->isAds, 0);
  }
  store.reopen();
  ConfigStart second("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/config");
  ASSERT_TRUE(second.load());
  EXPECT_EQ(second.record->isAds, 0);
  EXPECT_FLOAT_EQ(second.record->Ad_WaitMaxTime, 4.5f);
  EXPECT_EQ(second.notifications, 1);
}

// The list arrives in the same answer as the values it holds back. isAds stays 1 and StartCoin
// stays 500 although the server sent 0 and 1; ClampCoin is not listed and becomes 1.
TEST(RemoteConfig, NewUserParamsKeepsTheListedKeysFromBeingApplied) {
  TestStore store;
  LocalServer server;
  Serve(server, R"({"NewUserParams": "isAds,StartCoin", "isAds": 0, "StartCoin": 1, "ClampCoin": 1})");
  ConfigStart start(server.url());
  ASSERT_TRUE(start.load());
  EXPECT_EQ(start.record->NewUserParams, "isAds,StartCoin");
  EXPECT_EQ(start.record->isAds, 1);
  EXPECT_EQ(start.record->StartCoin, 500);
  EXPECT_EQ(start.record->ClampCoin, 1);
  EXPECT_TRUE(start.record->IsSkipUpdate("Start"));  // any part of the text
}

// The field name is the key without "Settings" followed by the member name: "Ad" +
// "_MaxGamesBetweenFS" gives Ad_MaxGamesBetweenFS, and "ShowInter" + "StartLevel" gives
// ShowInterStartLevel. A member that leads to no field, such as _Bogus, does not stop the others.
TEST(RemoteConfig, ASettingsKeySetsTheFieldsNamedByItsMembers) {
  TestStore store;
  LocalServer server;
  // As a text holding an object (the service's typed form) and as an object.
  Serve(server, R"({"AdSettings": "{\"_MaxGamesBetweenFS\": 5, \"_WaitMaxTime\": \"2.5\", \"_Bogus\": 1}",
                    "ShowInterSettings": {"StartLevel": 0}})");
  ConfigStart start(server.url());
  ASSERT_TRUE(start.load());
  EXPECT_EQ(start.record->Ad_MaxGamesBetweenFS, 5);
  EXPECT_FLOAT_EQ(start.record->Ad_WaitMaxTime, 2.5f);
  EXPECT_EQ(start.record->ShowInterStartLevel, 0);
}

// One answer mixes good and bad values, so a bad one must not end the pass over the keys:
// StartCoin still becomes 42 although isAds beside it holds a word.
TEST(RemoteConfig, AValueOfTheWrongFormIsSkippedAndTheOthersApply) {
  TestStore store;
  LocalServer server;
  const std::string huge(100000, 'x');
  Serve(server, R"({"isAds": "yes", "StartCoin": 42, "Ad_WaitMaxTime": "NaN", "Ad_DelayBetweenFS": 1e300,
                    "LevelShowMainGUI": 3.5, "InterButtonLevel": 99999999999, "enableRemoteSync": 2,
                    "LvDesign": ")" + huge + R"(", "ClampCoin": [1], "ShowInterStartLevel": "0"})");
  ConfigStart start(server.url());
  ASSERT_TRUE(start.load());
  const RemoteConfig& rc = *start.record;
  EXPECT_EQ(rc.isAds, 1);
  EXPECT_EQ(rc.StartCoin, 42);
  EXPECT_FLOAT_EQ(rc.Ad_WaitMaxTime, 10.0f);
  // 1e300 is a valid double but far beyond the largest float, about 3.4e38, so the field stays at
  // 30 instead of becoming infinite.
  EXPECT_FLOAT_EQ(rc.Ad_DelayBetweenFS, 30.0f);
  // 3.5 for a whole-number field must not be cut down to 3.
  EXPECT_EQ(rc.LevelShowMainGUI, 4);
  // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647; the field stays at 1
  // and does not take a wrapped number.
  EXPECT_EQ(rc.InterButtonLevel, 1);
  EXPECT_FALSE(rc.enableRemoteSync);  // a bool is true only for exactly 1
  // The text of 100,000 characters is refused for this field alone; the rest of the same answer is
  // used.
  EXPECT_EQ(rc.LvDesign, "");
  EXPECT_EQ(rc.ClampCoin, 0);
  EXPECT_EQ(rc.ShowInterStartLevel, 0);  // a number given as text is still a number
}

// A row installs its own route on the server before it starts, so the test body stays the same for
// all kinds of failure.
struct FailureCase {
  const char* name;
  std::function<void(httplib::Server&)> route;
};

class FailedFetch : public ::testing::TestWithParam<FailureCase> {};

// The stored 321 is neither the default 500 nor the 1 that some of the bad answers carry, so the
// final value tells which layer was used.
TEST_P(FailedFetch, EndsLoadingOnceWithTheStoredValues) {
  TestStore store;
  Prefs::SetInt("rc_StartCoin", 321);
  LocalServer server;
  GetParam().route(server.http());
  server.start();
  const auto begin = std::chrono::steady_clock::now();
  // The time-out of 0.6 s is well below the 1.5 s the slow route sleeps. The load limit of 5 s is
  // looser, so a late end shows up in the time check below and not as a load that never ended.
  ConfigStart start(server.url(), 0.6);
  ASSERT_TRUE(start.load(5));
  EXPECT_LT(SecondsSince(begin), 0.6 + 1.0);
  EXPECT_EQ(start.record->StartCoin, 321);
  EXPECT_EQ(start.record->isAds, 1);
  // A successful fetch stores the whole set, isAds included, so a key still missing, read back as
  // -1, proves that the storing step did not run.
  EXPECT_EQ(Prefs::GetInt("rc_isAds", -1), -1) << "nothing stored after a failed fetch";
  // Later frames send nothing more.
  RunRealTimeUntil(start.engine, [] { return false; }, 0.2);
  EXPECT_EQ(start.notifications, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedFetch,
    ::testing::Values(
        FailureCase{"Http500",
                    [](httplib::Server& s) {
                      // The body is valid and would set StartCoin to 1; the status alone has to
                      // make the fetch fail.
                      s.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                        r.status = 500;
                        r.set_content(R"({"StartCoin": 1})", "application/json");
                      });
                    }},
        FailureCase{"Garbage",
                    [](httplib::Server& s) {
                      s.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                        r.set_content("\x01\xff not json {", "application/json");
                      });
                    }},
        FailureCase{"NotAnObject",
                    [](httplib::Server& s) {
                      // Valid JSON, but the top level is an array and so has no keys to match
                      // against fields.
                      s.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                        r.set_content("[1, 2, 3]", "application/json");
                      });
                    }},
        FailureCase{"TimeOut",
                    [](httplib::Server& s) {
                      s.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                        r.set_content(R"({"StartCoin": 1})", "application/json");
                      });
                    }},
        FailureCase{"EndlessBody",
                    [](httplib::Server& s) {
                      s.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                        // Sends 17 bytes about every 20 ms without end. Data keeps arriving, so a
                        // limit on the silence between two reads would never be reached; the
                        // time-out has to cover the whole transfer.
                        r.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                          std::this_thread::sleep_for(std::chrono::milliseconds(20));
                          return sink.write("{\"StartCoin\": 1, ", 17);
                        });
                      });
                    }},
        FailureCase{"RedirectLoop",
                    [](httplib::Server& s) {
                      // The route redirects to itself, so following it never reaches a body; the
                      // client has to give up by itself.
                      s.Get("/config", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/config"); });
                    }},
        FailureCase{"HugeBody",
                    [](httplib::Server& s) {
                      // Well-formed JSON of just over 600,000 bytes. Unlike the 100,000-character
                      // value in the test above, which loses one field, this size fails the whole
                      // fetch and nothing is stored.
                      s.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                        r.set_content("{\"LvDesign\": \"" + std::string(600000, 'a') + "\"}", "application/json");
                      });
                    }}),
    [](const auto& tc) { return std::string(tc.param.name); });

// No server runs here. Loading still has to end and notify once, as code waiting for the
// configuration would otherwise hang.
TEST(RemoteConfig, NoAddressEndsLoadingWithTheDefaults) {
  TestStore store;
  ConfigStart start("");
  ASSERT_TRUE(start.load(1));
  EXPECT_EQ(start.record->StartCoin, 500);
  EXPECT_EQ(start.notifications, 1);
}

// The stored isAds of 0 and the served StartCoin of 900 are both there to be ignored: with sync
// off the defaults 1 and 500 remain.
TEST(RemoteConfig, WithSyncOffNothingIsReadAndLoadingEndsAfterATenthOfASecond) {
  TestStore store;
  Prefs::SetInt("rc_isAds", 0);
  LocalServer server;
  Serve(server, R"({"StartCoin": 900})");
  ConfigStart start(server.url(), 3, false);
  // Frames are stepped by hand here, not on the wall clock: 0.05 s is short of the tenth of a
  // second, and 0.05 + 0.06 = 0.11 s is past it.
  start.engine.frame(0.05f);
  EXPECT_FALSE(start.record->IsLoaded());
  start.engine.frame(0.06f);
  EXPECT_TRUE(start.record->IsLoaded());
  EXPECT_EQ(start.record->isAds, 1);
  EXPECT_EQ(start.record->StartCoin, 500);
  EXPECT_EQ(start.notifications, 1);
}

}  // namespace
