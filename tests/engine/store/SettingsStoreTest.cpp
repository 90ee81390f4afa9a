/*
 * Checks that settings come back from the file exactly as they were set, under the type they were
 * set with, and that they reach the file only on a save or when the store is destroyed. The tests
 * write through one store and read through another opened on the same path, so the values compared
 * have been through the file. StoreTest supplies the folder and the captured log lines.
 */
#include "engine/store/SettingsStore.h"

#include <limits>
#include <string>
#include <vector>

#include "tests/engine/store/StoreTestSupport.h"

namespace {

using eng::SettingsStore;
using eng::StoreValue;
using namespace std::string_literals;

void set(SettingsStore& store, const std::string& key, const StoreValue& value) {
  if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// Reads `key` with each typed getter, passing defaults no test value uses,
// and keeps what the getter of the value's own type returns.
StoreValue read(const SettingsStore& store, const std::string& key, const StoreValue& like) {
  const int i = store.getInt(key, -77);
  const float f = store.getFloat(key, -7.5f);
  const std::string s = store.getString(key, "no such string");
  // The case numbers follow the order of the alternatives in StoreValue: int, float, then string.
  // The two getters of the other types must return the defaults passed above.
  switch (like.index()) {
    case 0: EXPECT_EQ(f, -7.5f) << key; EXPECT_EQ(s, "no such string") << key; return i;
    case 1: EXPECT_EQ(i, -77) << key; EXPECT_EQ(s, "no such string") << key; return f;
    default: EXPECT_EQ(i, -77) << key; EXPECT_EQ(f, -7.5f) << key; return s;
  }
}

struct Entry {
  std::string key;
  StoreValue value;
};

// Values at the edges of their types: both int limits, 1.4e-45f, which becomes the smallest
// positive float, one close to the lowest float, a fraction that binary cannot hold exactly, and a
// text of 20000 characters.
const std::vector<Entry> kEntries = {
    {"COINS", 250},
    {"lowest", std::numeric_limits<int>::min()},
    {"highest", std::numeric_limits<int>::max()},
    {"zero int", 0},
    {"coin", 0.7f},
    {"whole", 2.0f},
    {"tiny", 1.4e-45f},
    {"huge", -3.4e38f},
    {"third", 1.0f / 3.0f},
    {"PLAYER_STATE", "3;12"s},
    {"empty", ""s},
    {"lines", "Get Ready!\nLevel\t\"7\""s},
    {"long", std::string(20000, 'w')},
};

// The folders in the path do not exist yet, so opening the store has to create them.
TEST_F(StoreTest, EachTypeSurvivesReopenAndReadsOnlyAsItsOwnType) {
  const std::string path = file("nested/folders/settings.db");
  {
    auto store = SettingsStore::open(path);
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->path(), path);
    store->setString("COINS", "placeholder");  // replaced below by an int: the last type wins
    for (const Entry& e : kEntries) set(*store, e.key, e.value);
    store->save();
  }
  auto store = SettingsStore::open(path);
  for (const Entry& e : kEntries) {
    EXPECT_TRUE(store->hasKey(e.key)) << e.key;
    EXPECT_EQ(read(*store, e.key, e.value), e.value) << e.key;
  }
  EXPECT_EQ(logLines_, std::vector<std::string>{});
}

TEST_F(StoreTest, MissingKeysReadAsTheDefaultGiven) {
  auto store = SettingsStore::open(file());
  EXPECT_FALSE(store->hasKey("POINTS1"));
  EXPECT_EQ(store->getInt("POINTS1"), 0);
  EXPECT_EQ(store->getInt("countBullet", 1), 1);
  EXPECT_EQ(store->getFloat("coin"), 0.0f);
  EXPECT_EQ(store->getFloat("coin", 2.5f), 2.5f);
  EXPECT_EQ(store->getString("PLAYER_STATE"), "");
  EXPECT_EQ(store->getString("PLAYER_STATE", "1;1"), "1;1");
}

TEST_F(StoreTest, ChangesReachTheFileOnlyOnSaveOrDestruction) {
  const std::string path = file();
  // Reads through a second store while the writer is still open. Both getters are asked, so the
  // result also shows the type: an int of 25 gives "<missing>|25", a string "3;12" gives
  // "3;12|-1".
  auto onDisk = [&](const std::string& key) {
    auto reader = SettingsStore::open(path);
    EXPECT_TRUE(reader->persistent());
    return reader->getString(key, "<missing>") + "|" + std::to_string(reader->getInt(key, -1));
  };
  auto writer = SettingsStore::open(path);
  writer->setInt("COINS", 25);
  EXPECT_EQ(onDisk("COINS"), "<missing>|-1");
  writer->save();
  EXPECT_EQ(onDisk("COINS"), "<missing>|25");

  writer->setString("PLAYER_STATE", "3;12");
  writer->setInt("COINS", 50);
  EXPECT_EQ(onDisk("PLAYER_STATE"), "<missing>|-1");
  EXPECT_EQ(onDisk("COINS"), "<missing>|25");
  // Destroys the store without a save() call; the two pending changes must still be written.
  writer.reset();
  EXPECT_EQ(onDisk("PLAYER_STATE"), "3;12|-1");
  EXPECT_EQ(onDisk("COINS"), "<missing>|50");
}

TEST_F(StoreTest, KeysAndValuesWithSqlTextRoundTripExactly) {
  // The s suffix keeps the text after the null byte. A key cut off there would become "nul" and
  // collide with the last entry.
  const std::vector<std::string> keys = {
      "it's",        "\"quoted\"",  "a;b;",          "'; DROP TABLE settings; --", "x' OR '1'='1",
      "%_*?",        "back\\slash", "Grüße, Wobbleton", "日本語のキー",                 "smile 🙂",
      "",            "nul\0inside"s, "nul",
  };
  const std::string path = file();
  {
    auto store = SettingsStore::open(path);
    for (size_t i = 0; i < keys.size(); ++i) {
      // Each value names its own key and the next one, so swapped or merged rows show up. The last
      // of the 13 wraps round: (12 + 1) % 13 is 0, giving "nul = it's".
      store->setString(keys[i], keys[i] + " = " + keys[(i + 1) % keys.size()]);
      // The prefix keeps the int under a key of its own; under the same key it would replace the
      // string just set.
      store->setInt("n:" + keys[i], static_cast<int>(i));
    }
  }
  auto store = SettingsStore::open(path);
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store->getString(keys[i]), keys[i] + " = " + keys[(i + 1) % keys.size()]) << i;
    EXPECT_EQ(store->getInt("n:" + keys[i], -1), static_cast<int>(i)) << i;
  }
}

}  // namespace
