#pragma once
// The SQLite file behind a settings store: opening it (with the recovery
// rules described in SettingsStore.h) and writing changed entries.
//
// Layout: one table, settings(key TEXT PRIMARY KEY, value), where the SQLite
// type of the value (integer, real, text) is the store's type of the key.
// The file carries its own application id and a schema version, so another
// program's database is recognised rather than read. Keys and values always
// travel as bound parameters.
#include <memory>
#include <string>
#include <vector>

#include "engine/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class StoreFile;

struct OpenedStore {
  std::unique_ptr<StoreFile> file;  // null when the file cannot be written: memory only
  StoreEntries entries;             // what could be read (empty for a new or damaged file)
  std::string problem;              // why `file` is null, for the log and the player
  bool retry = false;               // the problem may pass (disk full, busy, read-only): try again later
};

class StoreFile {
 public:
  /// Opens the file at `path` and loads its entries; logs each problem once.
  static OpenedStore open(const std::string& path);
  /// Another try at a file that could not be written before. Silent; on
  /// success `entries` holds what the file holds now.
  static std::unique_ptr<StoreFile> reopen(const std::string& path, StoreEntries& entries);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// Writes the entries in one durable transaction. On failure nothing is
  /// applied, the first failure in a row is logged, and false is returned.
  bool write(const std::vector<const StoreEntries::value_type*>& entries);
  /// SQLite's words for the last failed write.
  const std::string& lastError() const { return lastError_; }

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, CloseDb>;
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;
  struct Attempt;

  StoreFile(std::string path, Db db, Statement upsert);
  static Attempt attach(const std::string& path, StoreEntries& entries, int busyTimeoutMs);
  static Attempt readOnly(const std::string& path, StoreEntries& entries);

  std::string path_;
  Db db_;
  Statement upsert_;  // declared after db_: finalized before the close
  bool failing_ = false;
  std::string lastError_;
};

}  // namespace eng
