// The command line, and whole runs of the game driven by a scripted input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/store/SettingsStore.h"
#include "game/app/GameApp.h"
#include "game/app/Options.h"
#include "game/app/ServicesSetup.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/services/ServiceSettings.h"
#include "game/services/analytics/AnalyticsStore.h"

namespace {

struct OptionCase {
  std::vector<std::string> args;
  bool ok;
  std::string errorPart;
};

class CommandLine : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, ParsesOrNamesTheBadArgument) {
  const OptionCase& c = GetParam();
  std::string error;
  const auto o = parseOptions(c.args, error);
  EXPECT_EQ(o.has_value(), c.ok) << error;
  if (!c.ok) {
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(OptionCase{{}, true, ""}, OptionCase{{"--level", "12", "--headless"}, true, ""},
                      OptionCase{{"--level", "0"}, false, "--level"}, OptionCase{{"--level", "81"}, false, "81"},
                      OptionCase{{"--level", "3x"}, false, "3x"}, OptionCase{{"--frames"}, false, "needs a value"},
                      OptionCase{{"--frames", "-5"}, false, "-5"}, OptionCase{{"--fly"}, false, "--fly"},
                      OptionCase{{"--map", "a.tmx", "--report", "-", "--trace", "t.jsonl", "--seed", "7"}, true, ""},
                      OptionCase{{"--draw", "gpu"}, true, ""}, OptionCase{{"--draw", "cpu"}, false, "cpu"}));

TEST(CommandLine, KeepsWhatItParsed) {
  std::string error;
  const auto o = parseOptions({"--level", "4", "--frames", "90", "--store", "/tmp/x.db", "--seed", "99"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->level, 4);
  EXPECT_EQ(o->frames, 90);
  EXPECT_EQ(o->storePath, "/tmp/x.db");
  EXPECT_EQ(o->seed, 99u);
  EXPECT_EQ(o->drawing, Options::Drawing::Auto);
  EXPECT_EQ(parseOptions({"--draw", "software"}, error)->drawing, Options::Drawing::Software);
  EXPECT_EQ(parseOptions({"--draw", "gpu"}, error)->drawing, Options::Drawing::Gpu);
}

TEST(CommandLine, TheAutoplayerStartsAtLevelOneUnlessALevelOrMapIsNamed) {
  std::string error;
  EXPECT_EQ(parseOptions({"--autoplay"}, error)->level, 1);
  EXPECT_EQ(parseOptions({"--autoplay-noise", "3"}, error)->level, 1);
  EXPECT_EQ(parseOptions({"--autoplay", "--level", "7"}, error)->level, 7);
  EXPECT_EQ(parseOptions({"--autoplay", "--map", "a.tmx"}, error)->level, 0);
  EXPECT_EQ(parseOptions({}, error)->level, 0) << "a plain start opens the title menu";
}

// Each run has files of its own, named with the process too: tests run in
// parallel processes, and another build's run of this very test may be
// playing at the same moment.
std::string temp(const std::string& name) {
  return testing::TempDir() + "/wob-app-" + std::to_string(::getpid()) + "-" + name;
}

nlohmann::json runGame(const std::string& name, const std::string& script, std::vector<std::string> args) {
  const std::string input = temp(name + "-input.txt"), report = temp(name + "-report.json");
  std::ofstream(input) << script;
  args.insert(args.end(), {"--headless", "--input", input, "--report", report});
  eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  GameManager::ResetForTests();
  EXPECT_EQ(RunGame(args, "wobbleton"), 0);
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// Level 4 is a short course: a pit, a stair, a wall, then the flag.
const char* kLevel4Run =
    "150 press Right\n"
    "230 press Space\n262 release Space\n"
    "290 press Space\n330 release Space\n"
    "365 press Space\n420 release Space\n";

TEST(WholeRun, AScriptedRunFinishesLevelFourAndStoresTheResult) {
  const std::string store = temp("finish.db");
  std::remove(store.c_str());
  const auto r = runGame("finish", kLevel4Run, {"--level", "4", "--frames", "1200", "--store", store});
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["result"], "finished");
  EXPECT_EQ(r["player"]["levelFinished"], true);
  EXPECT_GE(r["score"].get<int>(), 500);  // the flag's bonus at least
  EXPECT_EQ(r["stored"]["MAX_UNLOCKED_LVL"], 5);
  EXPECT_EQ(r["stored"]["UNLOCKED_NEXT"], 1);
  EXPECT_EQ(r["stored"]["POINTS"], r["score"]);
  EXPECT_GE(r["stars"].get<int>(), 1);
  EXPECT_EQ(r["stored"]["PLAYER_STATE"], "1;4");
}

TEST(WholeRun, StandingStillTheTimerRunsOutAndTheLevelIsLost) {
  const std::string store = temp("timeout.db");
  std::remove(store.c_str());
  // 400 timer units at two a second: 200 s of game time, then the death.
  const auto r = runGame("timeout", "", {"--level", "4", "--frames", "12500", "--store", store});
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["result"], "timed out");
  EXPECT_EQ(r["player"]["time"], 0);
  EXPECT_EQ(r["stored"]["PLAYER_STATE"], "");
}

// A run named its own store keeps its analytics log and outbox beside it
// and writes nothing into the player's folder (tests and tools run so).
TEST(WholeRun, ARunWithItsOwnStoreKeepsItsAnalyticsBesideItAndLeavesTheUserFolderAlone) {
  namespace fs = std::filesystem;
  const fs::path folder = temp("own-folder"), home = temp("user-home");
  fs::remove_all(folder);
  fs::remove_all(home);
  fs::create_directories(folder);
  fs::create_directories(home);
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string saved = before ? before : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::string store = (folder / "progress.db").string();
  // Finishing the level records events.
  const auto r = runGame("own-folder", kLevel4Run, {"--level", "4", "--frames", "1200", "--store", store});
  EXPECT_FALSE(r.is_discarded());
  EXPECT_TRUE(fs::exists(folder / "analytics.jsonl"));

  std::string error;
  const auto o = parseOptions({"--store", store, "--analytics-url", "http://127.0.0.1:9/events"}, error);
  ASSERT_TRUE(o);
  ConfigureServices(*o);
  ASSERT_NE(MSDK::AnalyticsStore::Current(), nullptr);
  EXPECT_EQ(fs::path(MSDK::AnalyticsStore::Current()->config().outboxPath), folder / "analytics-outbox.jsonl");
  ShutDownServices();
  ServiceSettings::Current() = ServiceSettings{};

  if (before) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  std::vector<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(home)) written.push_back(entry.path().string());
  EXPECT_TRUE(written.empty()) << (written.empty() ? "" : written.front());
}

// The developers' panel is reached from the command line only: after the
// start-up it stands where the title menu would.
TEST(WholeRun, TheAdTestingOptionOpensThePanelInPlaceOfTheTitleMenu) {
  const std::string store = temp("adtesting.db");
  std::remove(store.c_str());
  eng::SettingsStore::open(store)->setInt(GameDefine::is_cache_irc_consent, 1);  // answered at an earlier start
  const auto r = runGame("adtesting", "", {"--ad-testing", "--frames", "240", "--store", store});
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["scene"], "AdTesting");
  const auto plain = runGame("menu", "", {"--frames", "240", "--store", store});
  EXPECT_EQ(plain["scene"], "MenuScene");
}

// With this seed the first life is lost to the last castle's boss and the
// next starts from the checkpoint, behind where the first got: the run
// watching for being stuck backs off there, but never by turning round in
// mid-jump over the pit before the hall.
TEST(WholeRun, TheAutoplayerTakesTheLastCastleAfterLosingALifeToItsBoss) {
  const std::string store = temp("autoplay80.db");
  std::remove(store.c_str());
  const auto r = runGame("autoplay80", "", {"--level", "80", "--autoplay", "--seed", "7", "--store", store});
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["autoplay"]["finished"], true);
  EXPECT_GE(r["autoplay"]["deaths"].get<int>(), 1) << "the first life was meant to be lost";
  EXPECT_LT(r["autoplay"]["deaths"].get<int>(), 5);
}

}  // namespace

namespace {

TEST(WholeRun, TheTraceHasALineForEveryPhysicsStep) {
  const std::string store = temp("trace.db"), trace = temp("trace.jsonl");
  std::remove(store.c_str());
  // 300 frames at 60 Hz are 5 s, of which the get-ready intro freezes 1.6 s
  // (from 0.4 s on): 3.4 s of game time, 170 physics steps.
  runGame("trace", "", {"--level", "4", "--frames", "300", "--store", store, "--trace", trace});
  std::ifstream in(trace);
  std::string line;
  int lines = 0;
  nlohmann::json last;
  while (std::getline(in, line)) {
    last = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(last.is_discarded()) << line;
    ++lines;
  }
  EXPECT_NEAR(lines, 170, 3);
  ASSERT_TRUE(last.contains("position"));
  EXPECT_TRUE(last.contains("velocity"));
  EXPECT_TRUE(last.contains("feetContact"));
  EXPECT_TRUE(last.contains("frame"));
}

// A map named relative to the current folder reads its tileset beside it
// (the reader's confinement compares absolute paths).
TEST(WholeRun, AMapGivenByARelativePathPlays) {
  const std::string store = temp("relative.db");
  std::remove(store.c_str());
  const std::string map =
      std::filesystem::relative(std::string(WOB_BUILD_DIR) + "/data/levels/level4.tmx").generic_string();
  ASSERT_FALSE(map.empty());
  ASSERT_NE(map.front(), '/');
  const auto r = runGame("relative", "", {"--map", map, "--frames", "60", "--store", store});
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["scene"], "GameScene");
  EXPECT_GT(r["mapWidth"].get<float>(), 50);
}

}  // namespace

namespace {

// The README's own example, run as the README writes it: its first line
// makes the input script, the second is the command line.
TEST(WholeRun, TheReadmeExampleWalksThePlayerRight) {
  std::ifstream readme(std::string(WOB_SOURCE_DIR) + "/README.md");
  std::string line;
  while (std::getline(readme, line) && line.rfind("Example: run level 1 headless", 0) != 0) {
  }
  while (std::getline(readme, line) && line != "```sh") {
  }
  std::string makeScript, command;
  std::getline(readme, makeScript);
  std::getline(readme, command);
  ASSERT_NE(command.find("wobbleton"), std::string::npos) << "the example's command line";

  const std::string input = temp("readme-input.txt"), store = temp("readme.db"), report = temp("readme.json");
  std::remove(store.c_str());
  const auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  };
  const std::string shell = temp("readme-make-input.sh");
  std::ofstream(shell) << replaceAll(makeScript, "/tmp/run.txt", input) << "\n";
  ASSERT_EQ(std::system(("bash " + shell).c_str()), 0);

  std::vector<std::string> args;
  std::istringstream words(replaceAll(replaceAll(command, "/tmp/run.txt", input), "/tmp/s.db", store));
  for (std::string w; words >> w;) args.push_back(w == "-" ? report : w);
  ASSERT_FALSE(args.empty());
  args.erase(args.begin());  // the program's path
  eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  GameManager::ResetForTests();
  ASSERT_EQ(RunGame(args, "wobbleton"), 0);
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  const auto r = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_FALSE(r.is_discarded());
  // The level starts the player near x = 5; ten seconds of walking take it well past the first hint.
  EXPECT_GT(r["player"]["position"][0].get<float>(), 14.f);
  EXPECT_GT(r["gameTime"].get<float>(), 4.f) << "play ran rather than waiting under a hint";
}

}  // namespace
