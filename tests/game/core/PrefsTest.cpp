// The game's writes reach the disk when they are made, grouped writes in
// one transaction; a warning strip shows while they cannot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Prefs.h"
#include "game/level/GameAssets.h"
#include "game/ui/StoreWarning.h"
#include "tests/engine/store/FaultyDisk.h"

namespace {

namespace fs = std::filesystem;

// Writes through Prefs and reads the file back through a second connection, so that only what has
// really been saved counts. A test calls use() to open the store and hand it to Prefs; TearDown
// detaches Prefs before closing the store it points to. The file name holds the test's name and
// the process id, which keeps parallel runs apart.
class PrefsOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    path_ = (fs::path(testing::TempDir()) /
             ("wob-prefs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(getpid()) + ".db"))
                .string();
    removeFiles();
  }
  void TearDown() override {
    Prefs::Use(nullptr);
    store_.reset();
    removeFiles();
  }
  void removeFiles() {
    std::error_code ec;
    // SQLite keeps the -wal and -shm files beside a database in write-ahead mode, so they go with
    // it. The error code keeps a failed removal from throwing.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix, ec);
  }
  void use() {
    store_ = eng::SettingsStore::open(path_);
    Prefs::Use(store_.get());
  }
  // What another process would read from the file right now.
  int onDisk(const std::string& key) { return eng::SettingsStore::open(path_)->getInt(key, -1); }

  std::string path_;
  std::unique_ptr<eng::SettingsStore> store_;
};

TEST_F(PrefsOnDisk, EveryWriteIsOnDiskWhenItReturns) {
  use();
  Prefs::SetInt("COINS", 9);
  EXPECT_EQ(onDisk("COINS"), 9);
  Prefs::SetString("PLAYER_STATE", "2;4");
  EXPECT_EQ(eng::SettingsStore::open(path_)->getString("PLAYER_STATE"), "2;4");
  Prefs::SetFloat("coin", 3);
  EXPECT_EQ(eng::SettingsStore::open(path_)->getFloat("coin"), 3);
}

TEST_F(PrefsOnDisk, ABatchReachesTheDiskWholeWhenItEnds) {
  use();
  {
    Prefs::Batch outer;
    Prefs::SetInt("POINTS4", 900);
    {
      Prefs::Batch inner;
      Prefs::SetInt("STARS4", 2);
    }
    // onDisk() gives -1 for a key it does not find, so the value is not yet visible to another
    // reader.
    EXPECT_EQ(onDisk("STARS4"), -1) << "an inner batch saves with the outer one";
    Prefs::SetInt("COINS", 12);
    EXPECT_EQ(onDisk("POINTS4"), -1);
  }
  EXPECT_EQ(onDisk("POINTS4"), 900);
  EXPECT_EQ(onDisk("STARS4"), 2);
  EXPECT_EQ(onDisk("COINS"), 12);
}

TEST_F(PrefsOnDisk, TheWarningStripShowsOnlyWhileSavingFails) {
  // The disk is set up before use() opens the store, which is why SetUp does not open it.
  teststore::FaultyDisk disk(teststore::FaultyDisk::Mode::Healthy);
  use();
  eng::Engine engine;
  eng::HeadlessRunner runner(engine);
  StoreWarning& warning = StoreWarning::Build(engine, GameAssets::Get());
  runner.run(2);
  ASSERT_TRUE(warning.strip);
  EXPECT_FALSE(warning.strip->activeSelf());

  disk.setMode(teststore::FaultyDisk::Mode::Full);
  // The value is larger than a default SQLite page of 4096 bytes, so saving it needs more room
  // than the full disk gives.
  Prefs::SetString("NOTE", std::string(20000, 'n'));
  runner.run(1);
  EXPECT_TRUE(warning.strip->activeSelf());

  disk.setMode(teststore::FaultyDisk::Mode::Healthy);
  // No call clears the warning; the next write that succeeds does.
  Prefs::SetInt("COINS", 1);
  runner.run(1);
  EXPECT_FALSE(warning.strip->activeSelf());
  EXPECT_EQ(onDisk("COINS"), 1);
  // The disk is a local that is gone before TearDown runs, so the test has to detach and close
  // here itself.
  Prefs::Use(nullptr);
  store_.reset();  // closed while its disk still exists
}

}  // namespace
