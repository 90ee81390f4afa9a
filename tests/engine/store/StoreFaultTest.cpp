// A disk that is full or read-only at start-up: the store keeps the file
// where it is, keeps its values, says so once, and saves once it can.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/SettingsStore.h"
#include "tests/engine/store/FaultyDisk.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;
using teststore::FaultyDisk;

// Reads in binary so that the comparison covers the exact bytes; a file that cannot be opened
// gives an empty string.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// There is no save() here: the values are written when the store is destroyed at the end of the
// function.
void writeProgress(const std::string& path) {
  auto store = SettingsStore::open(path);
  store->setInt("COINS", 9);
  store->setInt("MAX_UNLOCKED_LVL", 4);
  store->setString("PLAYER_STATE", "2;4");
}

struct DiskCase {
  const char* what;
  FaultyDisk::Mode mode;
};

class UnwritableDisk : public StoreTest, public testing::WithParamInterface<DiskCase> {};

// Runs once per fault mode. The file is written on a healthy disk first, then opened on the faulty
// one, which must still yield the stored values.
TEST_P(UnwritableDisk, KeepsTheFileAndItsValuesAndSavesOnceTheDiskIsMended) {
  const std::string path = file();
  writeProgress(path);
  const std::string before = bytesOf(path);
  logLines_.clear();

  // Must exist before the store is opened, because SQLite picks the default file layer when a
  // connection opens.
  FaultyDisk disk(GetParam().mode);
  auto store = SettingsStore::open(path);
  EXPECT_EQ(store->getInt("COINS"), 9);
  EXPECT_EQ(store->getInt("MAX_UNLOCKED_LVL"), 4);
  EXPECT_EQ(store->getString("PLAYER_STATE"), "2;4");
  EXPECT_FALSE(store->saving());
  EXPECT_FALSE(store->problem().empty());
  ASSERT_EQ(logLines_.size(), 1u);
  EXPECT_NE(logLines_[0].find("tried again later"), std::string::npos) << logLines_[0];

  store->setInt("COINS", 12);
  EXPECT_FALSE(store->save());
  // Only the changed key is pending; the values merely read from the file are not.
  EXPECT_EQ(store->pendingKeys(), std::vector<std::string>{"COINS"});
  EXPECT_EQ(bytesOf(path), before);
  EXPECT_TRUE(movedAside().empty());

  // The same store object stays in use, so save() alone has to find its way back to the file.
  disk.setMode(FaultyDisk::Mode::Healthy);
  EXPECT_TRUE(store->save());
  EXPECT_TRUE(store->saving());
  EXPECT_TRUE(store->pendingKeys().empty());
  store.reset();
  auto reopened = SettingsStore::open(path);
  EXPECT_EQ(reopened->getInt("COINS"), 12);
  EXPECT_EQ(reopened->getInt("MAX_UNLOCKED_LVL"), 4);
  EXPECT_TRUE(movedAside().empty());
}

// The names are spelled out by the lambda because GoogleTest accepts no spaces or hyphens in them,
// which rules out a text such as "read-only folder".
INSTANTIATE_TEST_SUITE_P(Faults, UnwritableDisk,
                         testing::Values(DiskCase{"full", FaultyDisk::Mode::Full},
                                         DiskCase{"read-only folder", FaultyDisk::Mode::ReadOnly}),
                         [](const testing::TestParamInfo<DiskCase>& param) {
                           return param.param.mode == FaultyDisk::Mode::Full ? "Full" : "ReadOnlyFolder";
                         });

// Here no file exists beforehand, so the value 3 can only come from memory until the save after
// the disk is mended.
TEST_F(StoreTest, ANewStoreOnAFullDiskLivesInMemoryAndIsCreatedOnceThereIsRoom) {
  const std::string path = file();
  FaultyDisk disk(FaultyDisk::Mode::Full);
  auto store = SettingsStore::open(path);
  EXPECT_FALSE(store->saving());
  store->setInt("COINS", 3);
  EXPECT_FALSE(store->save());
  disk.setMode(FaultyDisk::Mode::Healthy);
  EXPECT_TRUE(store->save());
  store.reset();
  EXPECT_EQ(SettingsStore::open(path)->getInt("COINS"), 3);
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(StoreTest, AWriteThatFailsMidRunStaysPendingAndIsNamed) {
  const std::string path = file();
  FaultyDisk disk(FaultyDisk::Mode::Healthy);
  auto store = SettingsStore::open(path);
  store->setInt("COINS", 1);
  ASSERT_TRUE(store->save());

  disk.setMode(FaultyDisk::Mode::Full);
  // 200 texts of 400 characters are 80,000 bytes, more than fits without growing a file, so the
  // save must hit the full disk. With COINS that makes the 201 pending keys expected below.
  for (int i = 0; i < 200; ++i) store->setString("NOTE" + std::to_string(i), std::string(400, 'n'));
  store->setInt("COINS", 2);
  EXPECT_FALSE(store->save());
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(store->pendingKeys().size(), 201u);
  EXPECT_NE(store->problem().find("full"), std::string::npos) << store->problem();

  disk.setMode(FaultyDisk::Mode::Healthy);
  EXPECT_TRUE(store->save());
  EXPECT_TRUE(store->saving());
  store.reset();
  EXPECT_EQ(SettingsStore::open(path)->getInt("COINS"), 2);
}

// A store another program holds at start-up runs in memory; once the file
// is free, the next save writes there and the keys this run never touched
// take the file's values.
TEST_F(StoreTest, AStoreHeldByAnotherProgramIsUsedOnceItIsFree) {
  const std::string path = file();
  writeProgress(path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // The exclusive locking mode makes this connection keep its file lock even between transactions.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  logLines_.clear();
  auto store = SettingsStore::open(path);
  EXPECT_FALSE(store->saving());
  ASSERT_EQ(logLines_.size(), 1u);
  EXPECT_NE(logLines_[0].find("in use by another program"), std::string::npos) << logLines_[0];
  store->setInt("COINS", 20);
  EXPECT_FALSE(store->save());

  // COMMIT alone would not free the file in exclusive locking mode; the lock goes when the
  // connection is closed.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->save());
  // Read from the same store that started without the file: the 4 must have been taken over during
  // the save, while the COINS set here, 20, wins over the stored 9.
  EXPECT_EQ(store->getInt("MAX_UNLOCKED_LVL"), 4);
  store.reset();
  auto reopened = SettingsStore::open(path);
  EXPECT_EQ(reopened->getInt("COINS"), 20);
  EXPECT_EQ(reopened->getString("PLAYER_STATE"), "2;4");
  EXPECT_TRUE(movedAside().empty());
}

}  // namespace
