// What the command line names is checked before anything runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/app/GameApp.h"
#include "game/core/GameManager.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder and a run() that plays the game in-process for at most 30
// frames, handing back its exit code and what it wrote to stderr.
class RunChecks : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("wob-checks-") + info->name() + "-" + std::to_string(getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder_ = fs::path(testing::TempDir()) / name;
    fs::remove_all(folder_);
    // Creates the test's folder as well, and in it a folder to name where a file is expected.
    fs::create_directories(folder_ / "a-folder");
    eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
  }
  void TearDown() override {
    // A test may have pointed the data root into the folder deleted below, so it is set back
    // first.
    eng::Assets::setDataRoot(std::string(WOB_BUILD_DIR) + "/data");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  int run(std::vector<std::string> args, std::string& err) {
    // The common arguments go in front, so a case can name an option again: StoreIsAFolder passes
    // a second --store after this one and expects that one to be refused.
    args.insert(args.begin(), {"--headless", "--frames", "30", "--store", path("settings.db")});
    GameManager::ResetForTests();
    testing::internal::CaptureStderr();
    const int code = RunGame(args, "wobbleton");
    err = testing::internal::GetCapturedStderr();
    return code;
  }

  fs::path folder_;
};

// A command line that must be refused, with a piece of text the error has to contain: the option
// at fault or the reason.
struct RefusalCase {
  const char* name;
  std::vector<std::string> args;  // "@x" is the file x in the test's folder
  const char* problem;
};

class Refusal : public RunChecks, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, EndsWithExitTwoBeforeAnythingRuns) {
  std::vector<std::string> args;
  // Parameters are built before the folder exists, so "@missing/trace.jsonl" becomes a path in it
  // only here. Nothing creates "missing", which makes it a folder that is not there.
  for (const std::string& a : GetParam().args) args.push_back(a.starts_with("@") ? path(a.substr(1)) : a);
  std::string err;
  EXPECT_EQ(run(args, err), 2);
  EXPECT_NE(err.find(GetParam().problem), std::string::npos) << err;
  // Opening the store would create this file, so its absence shows that the refusal came first.
  EXPECT_FALSE(fs::exists(path("settings.db"))) << "the store was opened";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refusal,
    testing::Values(
        RefusalCase{"TraceInMissingFolder", {"--level", "1", "--trace", "@missing/trace.jsonl"}, "--trace"},
        RefusalCase{"TraceIsAFolder", {"--level", "1", "--trace", "@a-folder"}, "is a folder"},
        RefusalCase{"LogInMissingFolder", {"--level", "1", "--log", "@missing/log.txt"}, "--log"},
        RefusalCase{"ReportInMissingFolder", {"--level", "1", "--report", "@missing/r.json"}, "--report"},
        RefusalCase{"InputIsAFolder", {"--level", "1", "--input", "@a-folder"}, "--input"},
        RefusalCase{"InputMissing", {"--level", "1", "--input", "@none.txt"}, "cannot be read"},
        RefusalCase{"StoreIsAFolder", {"--level", "1", "--store", "@a-folder"}, "is a folder"}),
    [](const testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

TEST_F(RunChecks, ALevelWithoutAMapIsRefused) {
  // A data folder holding level 1 only: its other levels do not exist.
  fs::create_directories(folder_ / "data" / "levels");
  // copy_file does not create parent folders, hence the line before it.
  fs::copy_file(std::string(WOB_BUILD_DIR) + "/data/levels/level1.tmx", folder_ / "data" / "levels" / "level1.tmx");
  eng::Assets::setDataRoot(path("data"));
  std::string err;
  EXPECT_EQ(run({"--level", "2"}, err), 2);
  EXPECT_NE(err.find("--level 2: there is no such level"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(path("settings.db")));
}

TEST_F(RunChecks, InputScriptWarningsAreWrittenOnce) {
  // The second line is no valid command: it has to give a warning that names run.txt:2, while the
  // run still ends with 0.
  std::ofstream(path("run.txt")) << "10 press Right\n20 jump\n";
  std::vector<std::string> lines;
  // The sink is a plain function with a user pointer, so the lambda captures nothing and reaches
  // the list through that pointer. Each line is copied into a string, as a view need not outlive
  // the call.
  eng::setLogSink([](eng::LogLevel, std::string_view line, void* user) {
    static_cast<std::vector<std::string>*>(user)->emplace_back(line);
  }, &lines);
  std::string err;
  const int code = run({"--level", "1", "--input", path("run.txt")}, err);
  // Taken out before the list goes out of scope, or a later log line would be written into a
  // destroyed vector.
  eng::setLogSink(nullptr, nullptr);
  EXPECT_EQ(code, 0) << err;
  int warnings = 0;
  // Each comparison adds 0 or 1, so a warning logged both when the script is checked and when it
  // is played would give 2.
  for (const std::string& line : lines) warnings += line.find("run.txt:2") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
