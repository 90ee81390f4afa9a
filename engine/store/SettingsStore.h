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
// A store never fails to open, and it moves a file aside only when SQLite
// itself reports it damaged (not a database, failed integrity check): such
// a file is renamed to "<path>.corrupt-<UTC time>" with one warning in the
// log, and the store starts empty. Anything else is left where it is:
// - a file that cannot be written now (full disk, I/O error, read-only file
//   or folder) keeps its values in memory, read without creating any
//   companion file; every later save() tries the file again and writes
//   what is pending once it works;
// - another program's database, a store of an unknown version and a path
//   that is not a file (a folder) are never touched: memory only;
// - a file that another program holds is retried like a full disk.
// saving() tells whether changes currently reach the disk; problem() says
// why not, for the player.
//
// Values are typed: getInt on a key that holds a string returns the default.
// Not thread-safe; use one store from one thread.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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
  /// True while saves reach the disk: a file is open and the last save
  /// (if any) worked.
  bool saving() const;
  /// Why changes do not reach the disk (SQLite's words), empty while saving().
  std::string problem() const;
  /// Keys changed since the last save that worked, in key order.
  std::vector<std::string> pendingKeys() const;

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
  /// Without a file, first tries to open it again (see above). Returns true
  /// when nothing is left pending.
  bool save();

 private:
  SettingsStore(std::string path, std::unique_ptr<StoreFile> file, StoreEntries entries);
  bool reattach();
  template <class T>
  const T* find(std::string_view key) const;
  void put(std::string_view key, StoreValue value);

  std::string path_;
  std::unique_ptr<StoreFile> file_;  // null: memory only
  StoreEntries entries_;
  std::set<std::string, std::less<>> changed_;
  std::string problem_;  // why there is no file
  bool retry_ = false;   // the problem may pass
  bool failed_ = false;  // the last write failed
};

}  // namespace eng
