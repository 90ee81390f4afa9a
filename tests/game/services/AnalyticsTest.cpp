// Analytics: the events of a level and of an interstitial as JSON lines,
// placement names, rotation, and sending: nothing while consent is "No",
// batches kept for the next run while the endpoint is down, back-off.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/HeadlessRunner.h"
#include "game/core/GameDefine.h"
#include "game/core/StaticStrings.h"
#include "game/services/EventSink.h"
#include "game/services/LogAnalytic.h"
#include "game/services/RemoteConfig.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/HouseAds.h"
#include "game/services/analytics/AnalyticsStore.h"
#include "tests/game/services/ServiceTestSupport.h"

namespace {

using MSDK::AnalyticsStore;

// Gives each call a new, empty folder, named by process id and a counter, so equal file names in
// one run never meet.
std::string TempPath(const std::string& name) {
  static int counter = 0;
  const auto p = std::filesystem::path(testing::TempDir()) /
                 ("wob-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids come round again: a folder left by an earlier run under the
  // same id would hand this test its old lines.
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return (p / name).string();
}

// Parses the file line by line. A malformed line throws and so fails the test, while a file that
// cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Returns the first line of that name, or null. The pointer reaches into the given list, so the
// list must outlive it, and each line must have a name.
const nlohmann::json* Find(const std::vector<nlohmann::json>& lines, const std::string& name) {
  for (const auto& l : lines)
    if (l["name"] == name) return &l;
  return nullptr;
}

// Counts the events POSTed to it; can answer with an error.
struct Collector {
  LocalServer server;
  // Requests are handled on the server's thread, so this guards the lists while a test is reading
  // them.
  std::mutex mutex;
  std::vector<nlohmann::json> events;
  std::vector<double> postTimes;
  int status = 200;
  std::chrono::steady_clock::time_point begin = std::chrono::steady_clock::now();

  Collector() {
    server.http().Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      // Noted before the status is looked at, so refused tries are timed too.
      postTimes.push_back(SecondsSince(begin));
      res.status = status;
      // A refused batch is not kept, so received() counts accepted events only.
      if (status != 200) return;
      const auto body = nlohmann::json::parse(req.body);
      for (const auto& e : body["events"]) events.push_back(e);
    });
    server.start();
  }
  std::size_t received() {
    std::lock_guard lock(mutex);
    return events.size();
  }
};

AnalyticsStore::Config Config(const std::string& url, const std::string& outbox = "") {
  AnalyticsStore::Config c;
  c.linesPath = TempPath("analytics.jsonl");
  c.outboxPath = outbox;
  c.url = url;
  // Short waits let a test see several retries within a second or two.
  c.firstRetry = 0.1;
  c.longestRetry = 0.4;
  c.timeoutSeconds = 1;
  return c;
}

// Polls every 10 ms until the condition holds or the time is up. The last check after the loop
// still counts a condition met during the final sleep.
bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto begin = std::chrono::steady_clock::now();
  while (SecondsSince(begin) < seconds) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(Analytics, ALevelAndAnInterstitialAppearAsJsonLinesWithTheirNamesAndParameters) {
  TestStore store;
  AnalyticsStore::Start(Config(""));
  // Copied while the store is running, because the file is read after Stop.
  const std::string path = AnalyticsStore::Current()->config().linesPath;
  // Maps event names to tokens: level 1 with "start" looks up aj_level_01_start, the number padded
  // to two digits, and the log then holds st0001.
  ASSERT_TRUE(StaticStrings::LoadDeploymentSettings(
      R"({"aj_level_01_start": "st0001", "aj_level_01_achieved": "ac0001", "aj_inters_show": "is0001",
          "aj_inters_displayed": "id0001", "aj_inters_every_show": "ev0001"})",
      "test.json"));
  // A level started and finished: its attribution tokens.
  EventSink::LogEventAdjust(StaticStrings::LevelEventToken(1, "start"));
  EventSink::LogEventAdjust(StaticStrings::LevelEventToken(1, "achieved"));
  {
    // An interstitial from the level-finish screen, shown and closed.
    Prefs::SetInt(GameDefine::is_cache_irc_consent, 1);
    eng::Engine engine;
    eng::HeadlessRunner runner(engine);
    engine.createObject("RemoteConfig").addComponent<RemoteConfig>().enableRemoteSync = false;
    MSDK::Ads::Runner::Run();
    auto* ads = MSDK::Ads::AdsManager::Instance();
    // Covers the start of the services and the half second the interstitial takes to load.
    runner.runSeconds(0.8f);
    ASSERT_TRUE(ads->IsInterstitialAdReady());
    MSDK::Ads::RequestScreenInterstitial();
    // Just past the 3 s after which the ad can be closed.
    runner.runSeconds(3.1f);
    static_cast<MSDK::Ads::HouseAds*>(ads->network())->network()->Close();
    runner.run(2);
    // The services are cleared inside the block, while the engine they run on still exists.
    MSDK::Ads::AdsServices::Clear();
  }
  AnalyticsStore::Stop();
  const auto lines = Lines(path);
  for (const char* token : {"st0001", "ac0001", "is0001", "id0001", "ev0001"}) {
    const auto* l = Find(lines, token);
    ASSERT_NE(l, nullptr) << token;
    // A token event is logged under the token itself, and its kind tells it from events with
    // readable names.
    EXPECT_EQ((*l)["kind"], "token");
  }
  for (const char* name : {"af_inters_ad_eligible", "af_inters_api_called", "af_inters_displayed"})
    EXPECT_NE(Find(lines, name), nullptr) << name;
  const auto* minor = Find(lines, "marlow_game_ad_show_interstitial_not_specified");
  ASSERT_NE(minor, nullptr);
  EXPECT_EQ((*minor)["params"]["af_type"], "interstitial");
  EXPECT_EQ((*minor)["params"]["af_where"], "not_specified");
  EXPECT_EQ((*minor)["params"]["app_version"], std::string(MSDK::AppVersion()));
  const auto* show = Find(lines, "marlow_game_ad_show");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ((*show)["params"]["af_level"], "1");
  EXPECT_EQ((*show)["params"]["af_difficulty"], "normal");
  const auto* opened = Find(lines, "marlow_game_ad_opened_interstitial");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ((*opened)["params"]["af_type"], "interstitial");
  EXPECT_NE(Find(lines, "marlow_game_ad_complete_interstitial"), nullptr);
  const auto* service = Find(lines, "show_inter_succeeded");
  ASSERT_NE(service, nullptr);
  // Here the kind is a field of its own, so the name stands without the "services" prefix that the
  // reported list puts before it.
  EXPECT_EQ((*service)["kind"], "service");
}

TEST(Analytics, TheShowEventCarriesTheDifficultyAndLevelAsText) {
  TestStore store;
  AnalyticsStore::Start(Config(""));
  const std::string path = AnalyticsStore::Current()->config().linesPath;
  MSDK::LogAnalytic::LogAdShowCustomEvent("rewarded_video", -1, MSDK::LevelDifficulty::Hard, "");
  MSDK::LogAnalytic::LogAdShowMinorCustomEvent("rewarded_video", "");
  AnalyticsStore::Stop();
  const auto lines = Lines(path);
  // Asserted, since the checks below index both lines and would read past the end of a shorter
  // list.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["params"]["af_level"], "-1");
  EXPECT_EQ(lines[0]["params"]["af_difficulty"], "hard");
  EXPECT_EQ(lines[1]["name"], "marlow_game_ad_show_rewarded_video_not_specified");
}

TEST(Analytics, PlacementNamesAreCleanedForEventNames) {
  // Outer spaces go, capitals become small and inner spaces become underscores, as "Main Menu"
  // gives main_menu. A name that is not accepted is replaced whole and not repaired: "level-1"
  // gives invalid_name.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not_specified"}, {"Main Menu", "main_menu"}, {"home", "home"}, {"level-1", "invalid_name"},
      {"  Shop  ", "shop"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(MSDK::MSDKServices::ValidateEventName(in), out) << in;
}

TEST(Analytics, WithConsentNoNothingReachesTheServer) {
  TestStore store;
  Collector collector;
  AnalyticsStore::Start(Config(collector.server.url("/events")));
  AnalyticsStore* a = AnalyticsStore::Current();
  a->SetConsent(false);
  for (int i = 0; i < 20; ++i) EventSink::LogEvent("af_inters_ad_eligible");
  // Nothing can signal that no request came, so the test waits several times the longest retry
  // wait of 0.4 s.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(collector.received(), 0u);
  EXPECT_EQ(a->queued(), 0u) << "nothing waits to be sent either";
  EXPECT_EQ(Lines(a->config().linesPath).size(), 20u) << "the local log keeps them";
  a->SetConsent(true);
  EventSink::LogEvent("af_rewarded_ad_eligible");
  // Exactly one event must arrive. If the 20 from before had been held back, granting consent
  // would send them as well.
  ASSERT_TRUE(WaitFor([&] { return collector.received() == 1; }, 3));
  AnalyticsStore::Stop();
  EXPECT_EQ(collector.events[0]["name"], "af_rewarded_ad_eligible");
}

TEST(Analytics, ABatchThatCannotBeSentWaitsForTheNextRun) {
  TestStore store;
  // Both runs share this outbox, while Config gives each a new log file, so the outbox is what
  // carries the events over.
  const std::string outbox = TempPath("outbox.jsonl");
  {
    AnalyticsStore::Start(Config("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/events", outbox));
    AnalyticsStore* a = AnalyticsStore::Current();
    a->SetConsent(true);
    for (const char* name : {"one", "two", "three"}) EventSink::LogEvent(name);
    // Two failures show that a retry which fails as well still leaves all three events queued.
    ASSERT_TRUE(WaitFor([&] { return a->failedPosts() >= 2; }, 4));
    EXPECT_EQ(a->queued(), 3u);
    AnalyticsStore::Stop();
  }
  Collector collector;
  AnalyticsStore::Start(Config(collector.server.url("/events"), outbox));
  AnalyticsStore::Current()->SetConsent(true);
  ASSERT_TRUE(WaitFor([&] { return collector.received() == 3; }, 3));
  // Waited for separately, because the server has the events before its answer reaches the store
  // and empties the queue.
  ASSERT_TRUE(WaitFor([&] { return AnalyticsStore::Current()->queued() == 0; }, 1));
  AnalyticsStore::Stop();
  // The first and last names show that the order survives the restart.
  EXPECT_EQ(collector.events[0]["name"], "one");
  EXPECT_EQ(collector.events[2]["name"], "three");
  std::ifstream in(outbox);
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rest, "") << "sent events leave the outbox";
}

TEST(Analytics, AFailingEndpointIsRetriedWithGrowingWaits) {
  TestStore store;
  Collector collector;
  collector.status = 500;
  AnalyticsStore::Start(Config(collector.server.url("/events")));
  AnalyticsStore::Current()->SetConsent(true);
  EventSink::LogEvent("af_inters_ad_eligible");
  // Five tries are needed for four waits. The times are read directly, because received() stays at
  // 0 while the server answers 500.
  ASSERT_TRUE(WaitFor([&] {
    std::lock_guard lock(collector.mutex);
    return collector.postTimes.size() >= 5;
  }, 4));
  AnalyticsStore::Stop();
  std::lock_guard lock(collector.mutex);
  const auto& t = collector.postTimes;
  // Waits of 0.1, 0.2, 0.4 and then 0.4 s (the configured longest) between tries.
  const double expected[] = {0.1, 0.2, 0.4, 0.4};
  // The gaps are measured between arrivals, so they include the time of each request, and the
  // tolerance leaves room for that.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.08) << "retry " << i + 1;
}

TEST(Analytics, TheLogRotatesAndKeepsAtMostThreeFiles) {
  TestStore store;
  AnalyticsStore::Config c = Config("");
  // The name and number alone take about 50 bytes a line, so 200 lines exceed 10000 bytes. Three
  // files of 2000 hold at most 6000, so older ones must have been dropped.
  c.rotateBytes = 2000;
  AnalyticsStore::Start(c);
  const std::string path = AnalyticsStore::Current()->config().linesPath;
  for (int i = 0; i < 200; ++i) EventSink::LogEvent("af_inters_ad_eligible", {{"n", std::to_string(i)}});
  AnalyticsStore::Stop();
  const auto folder = std::filesystem::path(path).parent_path();
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"analytics.1.jsonl", "analytics.2.jsonl", "analytics.jsonl"}));
  // The limit holds for the full files too, so a line that would pass it has to go into the next
  // file.
  for (const auto& f : files) EXPECT_LE(std::filesystem::file_size(folder / f), 2000u) << f;
  // The newest event is in the file without a number, so that is the one being written.
  EXPECT_EQ(Lines(path).back()["params"]["n"], "199");
}

}  // namespace
