/*
 * Checks what opening a store does when the path holds something it cannot simply use. Damaged
 * files are to be moved aside and replaced, foreign databases and folders left alone, an empty
 * file taken as new, and a blocked or read-only path survived with the values in memory. Small
 * helpers create each state, and the tests then compare the values, the captured log lines and
 * what lies in the folder.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/SettingsStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;

// Writes about 8 KB, well past the size of a database header, so the file cannot pass for an empty
// or new one.
void writeGarbage(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < 300; ++i) out << "this is not a database " << i << "\n";
}

// A real store with enough entries to span many pages, cut off in the middle.
void writeTruncatedStore(const std::string& path) {
  {
    auto store = SettingsStore::open(path);
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(200, 'x'));
  }
  // The scope above has closed the store, so its entries are written before the size is taken. The
  // start of the file survives, but pages it refers to are gone.
  fs::resize_file(path, fs::file_size(path) / 2);
}

// A failed ASSERT leaves only this helper, not the test that called it.
void writeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The row holds the text 'key0', the key the test later asks for, which must not be taken for a
// setting.
void writeForeignDatabase(const std::string& path) {
  writeDatabase(path, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1, 'key0');");
}

// The table has the expected name but other columns, so the name alone must not make the store
// accept it.
void writeForeignTableOfOurName(const std::string& path) {
  writeDatabase(path, "CREATE TABLE settings(name TEXT, data BLOB); INSERT INTO settings VALUES('key0', x'00');");
}

void makeFolderInstead(const std::string& path) { fs::create_directories(fs::path(path) / "inside"); }

struct Damage {
  const char* what;
  void (*make)(const std::string& path);
};

TEST_F(StoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  const Damage damages[] = {
      {"garbage", writeGarbage},
      {"truncated store", writeTruncatedStore},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    const std::string path = file(std::string(damage.what) + ".db");
    damage.make(path);
    // Making the truncated file opens a store too, and the previous case has logged its line; only
    // what follows may count.
    logLines_.clear();
    {
      auto store = SettingsStore::open(path);
      ASSERT_TRUE(store->persistent());
      // The truncated store did hold key0, so its absence shows that nothing was carried over from
      // the damaged file.
      EXPECT_FALSE(store->hasKey("key0"));
      store->setInt("COINS", 40);
    }
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find(path), std::string::npos) << logLines_[0];
    EXPECT_NE(logLines_[0].find("moved aside"), std::string::npos) << logLines_[0];
    EXPECT_EQ(movedAside(damage.what + std::string(".db")).size(), 1u);

    // The second opening must find an ordinary store: the 40 is there and no further line is
    // logged.
    auto reopened = SettingsStore::open(path);
    EXPECT_EQ(reopened->getInt("COINS"), 40);
    EXPECT_EQ(logLines_.size(), 1u) << logLines_.back();
  }
}

// What the game did not make is never renamed: another program's database
// and a folder stay as they are, and the game runs on values in memory.
TEST_F(StoreTest, ForeignFilesAndFoldersAreLeftUntouched) {
  const Damage foreign[] = {
      {"foreign database", writeForeignDatabase},
      {"foreign table named settings", writeForeignTableOfOurName},
      {"folder in its place", makeFolderInstead},
  };
  for (const Damage& damage : foreign) {
    SCOPED_TRACE(damage.what);
    const std::string path = file(std::string(damage.what) + ".db");
    damage.make(path);
    const bool folder = fs::is_directory(path);
    // A folder has no file size to ask for, so 0 stands in and is not compared later.
    const auto size = folder ? 0 : fs::file_size(path);
    logLines_.clear();
    {
      auto store = SettingsStore::open(path);
      EXPECT_FALSE(store->persistent());
      EXPECT_FALSE(store->hasKey("key0"));
      store->setInt("COINS", 40);
      EXPECT_FALSE(store->save());
    }
    // Still one line after the failed save and the closing of the store: the problem is reported
    // once, not at each attempt.
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find(path), std::string::npos) << logLines_[0];
    EXPECT_NE(logLines_[0].find("left untouched"), std::string::npos) << logLines_[0];
    EXPECT_TRUE(movedAside(damage.what + std::string(".db")).empty());
    EXPECT_EQ(fs::is_directory(path), folder);
    if (folder) {
      EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside"));
    } else {
      EXPECT_EQ(fs::file_size(path), size);
    }
  }
}

TEST_F(StoreTest, EmptyFileIsANewStoreNotADamagedOne) {
  const std::string path = file();
  std::ofstream(path).close();
  // The temporary store is destroyed at the end of the statement, which writes the value before
  // the next line opens the file again.
  SettingsStore::open(path)->setInt("COINS", 5);
  EXPECT_EQ(SettingsStore::open(path)->getInt("COINS"), 5);
  EXPECT_EQ(logLines_, std::vector<std::string>{});
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(StoreTest, WithoutAnyFileTheStoreKeepsValuesInMemory) {
  // A regular file where a folder is needed makes the path impossible to create, even for root,
  // whom permissions would not stop.
  std::ofstream(file("blocker")) << "a file where a folder should be";
  auto store = SettingsStore::open(file("blocker/settings.db"));
  EXPECT_FALSE(store->persistent());
  store->setString("PLAYER_STATE", "2;4");
  store->save();
  EXPECT_EQ(store->getString("PLAYER_STATE"), "2;4");
  ASSERT_EQ(logLines_.size(), 1u);
  EXPECT_NE(logLines_[0].find("kept in memory"), std::string::npos) << logLines_[0];
  EXPECT_TRUE(fs::is_regular_file(file("blocker")));
}

TEST_F(StoreTest, ReadOnlyFileKeepsItsValuesAndStaysInPlace) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  const std::string path = file();
  SettingsStore::open(path)->setInt("COINS", 310);
  // Only the file loses its write permission. The folder stays writable, so the file could still
  // be renamed, and the check that nothing was moved aside means something.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  {
    auto store = SettingsStore::open(path);
    EXPECT_FALSE(store->saving());
    EXPECT_EQ(store->getInt("COINS"), 310);
    store->setInt("COINS", 320);
    EXPECT_FALSE(store->save());
  }
  // The 320 lived only in memory and went with its store; the file still has 310.
  EXPECT_EQ(SettingsStore::open(path)->getInt("COINS"), 310);
  EXPECT_TRUE(movedAside().empty());
  // Adds to the existing bits instead of replacing them: 0444 becomes 0644, so the file stays
  // readable.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  auto store = SettingsStore::open(path);
  store->setInt("COINS", 330);
  EXPECT_TRUE(store->save());
}

}  // namespace
