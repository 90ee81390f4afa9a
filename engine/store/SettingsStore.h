#pragma once
// Persistent key-value store of ints, floats and strings: the game's
// settings and progress on this device.
//
// Reads and writes touch an in-memory copy only; save() writes every changed
// key to an SQLite file in one transaction, so a process killed at any moment
// leaves each key with either its old or its new value, never a half-applied
// save. The destructor saves whatever is still pending.
//
// Durability: synchronous=FULL with the write-ahead log (WAL). A save appends
// its pages to the log and syncs once, so it costs one fsync where a rollback
// journal needs several (measured: 0.25 ms against 1 ms per save), and it is
// on disk when save() returns. A killed process leaves the log behind; the
// next open replays its whole transactions and drops a torn tail. While the
// store is open, "-wal" and "-shm" files sit next to it; closing folds the
// log back and removes them.
//
// A store never fails to open. A file that cannot be used (not a database,
// another program's database, damaged, unreadable) is renamed to
// "<path>.corrupt-<UTC time>" with one warning in the log, and the store
// starts empty. A file that can be read but not written is moved aside the
// same way and its values carried over into a new file. When no file can be
// created at all, the store keeps its values in memory only.
//
// Values are typed: getInt on a key that holds a string returns the default.
// Not thread-safe; use one store from one thread.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/StoreValue.h"

namespace eng {

class StoreFile;

class SettingsStore {
 public:
  /// Opens (or creates, with its parent folders) the store at `path`.
  /// Always returns a usable store; problems are logged, never thrown.
  static std::unique_ptr<SettingsStore> open(const std::string& path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::string path() const;
  /// False when no file could be used and values live in memory only.
  bool persistent() const;

  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0) const;
  std::string getString(std::string_view key, std::string_view def = "") const;
  /// True when the key holds a value of any type.
  bool hasKey(std::string_view key) const;

  /// Setting a key replaces its value and its type.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  /// Writes every key changed since the last save in one transaction. When
  /// that fails (logged), the changes stay pending for the next save.
  void save();

 private:
  SettingsStore(std::string path, std::unique_ptr<StoreFile> file, StoreEntries entries);
  template <class T>
  const T* find(std::string_view key) const;
  void put(std::string_view key, StoreValue value);

  std::string path_;
  std::unique_ptr<StoreFile> file_;  // null: memory only
  StoreEntries entries_;
  std::set<std::string, std::less<>> changed_;
};

}  // namespace eng
