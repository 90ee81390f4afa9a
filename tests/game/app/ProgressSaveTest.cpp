// Progress reaches the disk when it is made, whatever ends the process:
// a kill right after the level finish, a signal, a disk that fills up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/store/SettingsStore.h"
#include "game/app/GameApp.h"
#include "game/core/GameManager.h"
#include "tests/engine/store/FaultyDisk.h"
#include "tests/game/app/ChildRun.h"

namespace {

namespace fs = std::filesystem;

// Level 4 is a short course: a pit, a stair, a wall, then the flag.
const char* kLevel4Run =
    "150 press Right\n"
    "230 press Space\n262 release Space\n"
    "290 press Space\n330 release Space\n"
    "365 press Space\n420 release Space\n";

// Gives each test a folder of its own, holding the level 4 input script as run.txt, where its
// store, log and report go too. The process id in the folder's name keeps test processes running
// at the same time apart.
class ProgressSave : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("wob-save-") + info->name() + "-" + std::to_string(getpid());
    for (char& c : name) {
      // A parameterised test's name contains a slash, which would nest the folder one level
      // deeper; TearDown would then remove the inner folder and leave the outer one behind.
      if (c == '/') c = '_';
    }
    folder_ = fs::path(testing::TempDir()) / name;
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The stream is a temporary, so the script is flushed and closed before a child process can
    // read it.
    std::ofstream(path("run.txt")) << kLevel4Run;
  }
  void TearDown() override {
    // With an error code, a cleanup that fails does not throw out of TearDown.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST_F(ProgressSave, AKillRightAfterTheLevelFinishKeepsTheResult) {
  const std::string store = path("settings.db"), log = path("log.txt");
  const pid_t child = childrun::start({"--level", "4", "--headless", "--frames", "100000000", "--store", store,
                                       "--input", path("run.txt"), "--log", log});
  // The result is only kept here and asserted after the kill and the reap: an ASSERT returns at
  // once, and would leave a child with 100000000 frames to go still running.
  const bool finished =
      childrun::waitFor([&] { return childrun::readAll(log).find("level 4 finished") != std::string::npos; }, 120);
  kill(child, SIGKILL);
  const int status = childrun::reap(child, 10);
  ASSERT_TRUE(finished) << childrun::readAll(log);
  // Shows that the kill ended the game, so no exit path had a chance to save what is checked
  // below.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto stored = eng::SettingsStore::open(store);
  EXPECT_GE(stored->getInt("POINTS4"), 500);
  EXPECT_GE(stored->getInt("STARS4"), 1);
  EXPECT_EQ(stored->getInt("MAX_UNLOCKED_LVL"), 5);
  EXPECT_EQ(stored->getInt("UNLOCKED_LEVELS5"), 1);
  EXPECT_EQ(stored->getString("PLAYER_STATE"), "1;4");
  EXPECT_TRUE(stored->hasKey("COINS"));
}

// One signal and the way the game runs when it arrives. The name serves twice: it is looked for in
// the log line and, without its first three letters, names the test.
struct SignalCase {
  const char* name;
  int signal;
  // Empty for a window, one argument for headless, more for offscreen. An argument ending in .png
  // is moved into the test's folder.
  std::vector<std::string> mode;
};

// Takes only the parameter interface, because ProgressSave already is a testing::Test and
// TestWithParam would bring in a second one.
class QuitSignal : public ProgressSave, public testing::WithParamInterface<SignalCase> {};

TEST_P(QuitSignal, EndsTheRunCleanlyThroughItsExitPath) {
  const SignalCase& c = GetParam();
  const std::string store = path("settings.db"), log = path("log.txt"), report = path("report.json");
  std::vector<std::string> args{"--level", "4", "--frames", "100000000", "--store", store,
                                "--report", report, "--log", log};
  for (const std::string& a : c.mode) args.push_back(a.ends_with(".png") ? path(a) : a);
  const pid_t child = childrun::start(args);
  // The handlers are in place before the store is opened, and the map is
  // read after it: once the map line is out, a signal is the game's to handle.
  const bool running =
      childrun::waitFor([&] { return childrun::readAll(log).find("map ") != std::string::npos; }, 60);
  kill(child, c.signal);
  const int status = childrun::reap(child, 60);
  ASSERT_TRUE(running) << childrun::readAll(log);
  // Checked before the status is decoded: -1 is how reap says it had to kill the child, not a wait
  // status.
  ASSERT_NE(status, -1) << "still running after the signal";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << childrun::readAll(log);
  EXPECT_NE(childrun::readAll(log).find(std::string("stopping on ") + c.name), std::string::npos);
  // Parsing without exceptions turns a missing or broken report into a discarded value, which the
  // next line stops on before a key is read.
  const auto r = nlohmann::json::parse(childrun::readAll(report), nullptr, false);
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(r["scene"], "GameScene");
  // SQLite removes its write-ahead file when the last connection closes properly, so a leftover
  // one means the exit path was cut short.
  EXPECT_FALSE(fs::exists(store + "-wal")) << "the store was not closed";
}

INSTANTIATE_TEST_SUITE_P(
    Signals, QuitSignal,
    testing::Values(SignalCase{"SIGTERM", SIGTERM, {"--headless"}}, SignalCase{"SIGINT", SIGINT, {"--headless"}},
                    SignalCase{"SIGHUP", SIGHUP, {"--headless"}},
                    SignalCase{"SIGTERM", SIGTERM, {"--headless", "--screenshot", "last.png"}},
                    SignalCase{"SIGINT", SIGINT, {}}, SignalCase{"SIGHUP", SIGHUP, {}}),
    [](const testing::TestParamInfo<SignalCase>& p) {
      // SIGTERM with only --headless becomes TERMHeadless, with a screenshot TERMOffscreen. The
      // mode is needed because signals repeat in the table and test names must be unique.
      const char* mode = p.param.mode.empty() ? "Window" : p.param.mode.size() > 1 ? "Offscreen" : "Headless";
      return std::string(p.param.name + 3) + mode;
    });

// Runs the game inside the test process, where a simulated disk fault and the capture of stderr
// can reach it.
int runInProcess(const std::vector<std::string>& args) {
  eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  GameManager::ResetForTests();
  return RunGame(args, "wobbleton");
}

TEST_F(ProgressSave, AFinalSaveThatFailsEndsTheRunWithAnErrorNamingWhatIsLost) {
  const std::string store = path("settings.db");
  // Written while the disk still works, so the run starts from an existing store and fails on
  // saving its progress.
  eng::SettingsStore::open(store)->setInt("COINS", 9);
  teststore::FaultyDisk disk(teststore::FaultyDisk::Mode::Full);
  testing::internal::CaptureStderr();
  const int code = runInProcess(
      {"--level", "4", "--headless", "--frames", "1300", "--store", store, "--input", path("run.txt")});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(err.find("could not save"), std::string::npos) << err;
  EXPECT_NE(err.find("MAX_UNLOCKED_LVL"), std::string::npos) << err;
  EXPECT_NE(err.find("POINTS4"), std::string::npos) << err;
}

TEST_F(ProgressSave, AStorePathThatIsAFolderIsRefusedAndLeftAlone) {
  const fs::path folder = folder_ / "saves";
  fs::create_directories(folder / "keep");
  std::ofstream(folder / "keep" / "notes.txt") << "mine";
  testing::internal::CaptureStderr();
  const int code = runInProcess({"--headless", "--frames", "1", "--store", folder.string()});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("folder"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_regular_file(folder / "keep" / "notes.txt"));
  // Anything created beside the folder, such as a database side file, would raise the count above
  // two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);  // saves, run.txt
}

}  // namespace
