#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/MoveAside.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// "Wob1": marks a file as ours. The version changes with the table layout.
constexpr std::int64_t kApplicationId = 0x576F6231;
constexpr std::int64_t kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS settings("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value NOT NULL CHECK (typeof(value) IN ('integer', 'real', 'text'))"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1466917425;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1466917425, "kCreateSchema spells the id in decimal");

constexpr const char* kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2)"
    " ON CONFLICT(key) DO UPDATE SET value = excluded.value";

bool isBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs a statement of constant text that yields one value in its first row.
// Returns an SQLite result code; `out` holds the first column's integer or,
// for text, 1 when that text is "ok" (the form quick_check reports).
int queryOne(sqlite3* db, const char* sql, std::int64_t& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    if (sqlite3_column_type(raw, 0) == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
      out = std::string_view(text) == "ok" ? 1 : 0;
    } else {
      out = sqlite3_column_int64(raw, 0);
    }
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    out = 0;
    rc = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return rc;
}

std::string text(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Reads every row into `entries`. Rows no writer of ours makes (a key that
// is not text, an integer outside int) are skipped and counted.
int loadEntries(sqlite3* db, StoreEntries& entries, int& skipped) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
      ++skipped;
      continue;
    }
    std::string key = text(raw, 0);
    switch (sqlite3_column_type(raw, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(raw, 1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
          ++skipped;
        } else {
          entries[std::move(key)] = static_cast<int>(value);
        }
        break;
      }
      case SQLITE_FLOAT: entries[std::move(key)] = static_cast<float>(sqlite3_column_double(raw, 1)); break;
      case SQLITE_TEXT: entries[std::move(key)] = text(raw, 1); break;
      default: ++skipped; break;
    }
  }
  sqlite3_finalize(raw);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int bindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
  if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *i);
  if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *f);
  const std::string& s = std::get<std::string>(value);
  return sqlite3_bind_text(statement, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
}

// "file:" URI of a path, every byte outside the unreserved set escaped, so
// '?', '#' and '%' in a folder name stay part of the name.
std::string fileUri(const std::string& path, const char* query) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += hex[b >> 4];
      uri += hex[b & 15];
    }
  }
  return cat(uri, "?", query);
}


// What kept a file from being used. Only damage that SQLite itself reports
// lets the store move a file aside; everything else leaves it where it is.
enum class StoreFault {
  None,
  Damaged,    // SQLite reports the file corrupt or not a database
  Foreign,    // a sound database that is not ours (or of a newer layout)
  Busy,       // another program holds it
  Transient,  // I/O error, full disk, permissions, read-only: may pass
};

// Checks that an open connection holds a sound store of ours and loads its
// entries. On false, either `rc` is SQLite's failure or `fault` and `why`
// say what is wrong with the contents; `fresh` tells an empty file.
bool inspect(sqlite3* db, const std::string& path, StoreEntries& entries, bool& fresh, int& rc, StoreFault& fault,
             std::string& why) {
  std::int64_t value = 0;
  if ((rc = queryOne(db, "PRAGMA quick_check", value)) != SQLITE_OK) return false;
  if (value != 1) {
    fault = StoreFault::Damaged;
    why = "damaged database (integrity check failed)";
    return false;
  }
  std::int64_t applicationId = 0, version = 0, objects = 0;
  if ((rc = queryOne(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
      (rc = queryOne(db, "PRAGMA user_version", version)) != SQLITE_OK ||
      (rc = queryOne(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
    return false;
  }
  fresh = applicationId == 0 && objects == 0;
  if (!fresh && (applicationId != kApplicationId || version != kSchemaVersion)) {
    fault = StoreFault::Foreign;
    why = applicationId != kApplicationId ? std::string("another program's database")
                                          : cat("a store of an unknown version (", version, ")");
    return false;
  }
  if (!fresh) {
    int skipped = 0;
    if ((rc = loadEntries(db, entries, skipped)) != SQLITE_OK) return false;
    if (skipped > 0) logWarning("store: ", path, ": ignored ", skipped, " malformed entries");
  }
  return true;
}

}  // namespace

void StoreFile::CloseDb::operator()(sqlite3* db) const { sqlite3_close(db); }
void StoreFile::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// One try at opening a file: either a ready connection or why not.
struct StoreFile::Attempt {
  Db db;
  Statement upsert;
  std::string problem;
  StoreFault fault = StoreFault::None;
  bool readOnly = false;  // readable, entries loaded, but not writable

  bool usable() const { return db && !readOnly; }
  // Records the failure and hands the attempt back as the result.
  Attempt&& fail(StoreFault why, std::string words) {
    problem = std::move(words);
    fault = why;
    upsert.reset();
    db.reset();
    return std::move(*this);
  }
  Attempt&& fail(int rc) {
    const int primary = rc & 0xff;
    const StoreFault why = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? StoreFault::Damaged
                           : isBusy(rc)                                          ? StoreFault::Busy
                                                                                 : StoreFault::Transient;
    return fail(why, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc));
  }
};

StoreFile::Attempt StoreFile::attach(const std::string& path, StoreEntries& entries, int busyTimeoutMs) {
  Attempt a;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  a.db.reset(raw);
  if (rc != SQLITE_OK) return a.fail(rc);
  sqlite3* db = a.db.get();
  sqlite3_busy_timeout(db, busyTimeoutMs);

  bool fresh = false;
  StoreFault fault = StoreFault::None;
  std::string why;
  if (!inspect(db, path, entries, fresh, rc, fault, why)) {
    return fault != StoreFault::None ? a.fail(fault, why) : a.fail(rc);
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    a.readOnly = true;
    a.problem = "the file is read-only";
    return a;
  }
  if (fresh && (rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return a.fail(rc);
  }
  // A file system without shared memory keeps the rollback journal: still
  // atomic and durable, only slower, so the answer is not checked.
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return a.fail(rc);
  }
  sqlite3_stmt* upsert = nullptr;
  rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  a.upsert.reset(upsert);
  if (rc != SQLITE_OK) return a.fail(rc);
  return a;
}

// Reads a file that cannot be opened for writing. First read-only with the
// write-ahead log's index kept in the process's own memory (no "-shm" file
// to create on a full disk), then as an unchanging file, which needs no
// companion files at all (a read-only folder).
StoreFile::Attempt StoreFile::readOnly(const std::string& path, StoreEntries& entries) {
  Attempt last;
  for (const char* query : {"mode=ro", "immutable=1"}) {
    Attempt a;
    sqlite3* raw = nullptr;
    const std::string uri = fileUri(path, query);
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    a.db.reset(raw);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(raw, kBusyTimeoutMs);
      sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    StoreEntries read;
    bool fresh = false;
    StoreFault fault = StoreFault::None;
    std::string why;
    if (rc == SQLITE_OK && inspect(raw, path, read, fresh, rc, fault, why)) {
      entries = std::move(read);
      a.readOnly = true;
      return a;
    }
    last = fault != StoreFault::None ? a.fail(fault, why) : a.fail(rc);
    if (last.fault == StoreFault::Damaged || last.fault == StoreFault::Foreign) return last;
  }
  return last;
}

OpenedStore StoreFile::open(const std::string& path) {
  OpenedStore opened;
  std::error_code ignored;
  const fs::file_status status = fs::status(path, ignored);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    opened.problem = "not a file";
    logWarning("store: ", path, " is not a file; it is left untouched and settings are kept in memory only");
    return opened;
  }
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ignored);  // a failure shows at the open
  const bool existed = fs::exists(fs::symlink_status(path, ignored));

  Attempt first = attach(path, opened.entries, kBusyTimeoutMs);
  if (first.usable()) {
    opened.file.reset(new StoreFile(path, std::move(first.db), std::move(first.upsert)));
    return opened;
  }
  first.db.reset();
  if (first.fault == StoreFault::Busy) {
    opened.entries.clear();  // a read cut short must not pass for the whole store
    opened.problem = first.problem;
    opened.retry = true;
    logWarning("store: ", path, " is in use by another program (", first.problem,
               "); settings are kept in memory and saving is tried again later");
    return opened;
  }
  if (first.fault == StoreFault::Foreign) {
    opened.entries.clear();
    opened.problem = first.problem;
    logWarning("store: ", path, " is ", first.problem, "; it is left untouched and settings are kept in memory only");
    return opened;
  }
  if (existed && (first.readOnly || first.fault == StoreFault::Transient)) {
    // Not writable now (full disk, I/O error, permissions): the file is sound
    // as far as anyone knows, so it stays where it is. Its values are kept
    // and saving is tried again later.
    Attempt read;
    if (first.readOnly) {
      read.readOnly = true;  // its entries are loaded already
    } else {
      opened.entries.clear();
      read = readOnly(path, opened.entries);
    }
    if (read.fault == StoreFault::Foreign) {
      logWarning("store: ", path, " is ", read.problem, "; it is left untouched and settings are kept in memory only");
      opened.problem = read.problem;
      return opened;
    }
    if (read.fault != StoreFault::Damaged) {
      opened.problem = first.problem;
      opened.retry = true;
      if (read.readOnly) {
        logWarning("store: ", path, " cannot be written (", opened.problem, "); its ", opened.entries.size(),
                   " values are kept in memory and saving is tried again later");
      } else {
        logWarning("store: ", path, " cannot be read (", opened.problem,
                   "); settings are kept in memory and saving is tried again later");
      }
      return opened;
    }
    first = std::move(read);
  }
  if (existed) {
    // SQLite reports the file damaged: keep it for inspection, start anew.
    const MoveAsideResult moved = moveAside(path);
    const std::string where = moved.ok ? cat("moved aside as ", fs::path(moved.aside).filename().string())
                                       : cat("could not move it aside: ", moved.error);
    opened.entries.clear();
    logWarning("store: ", path, " is unusable (", first.problem, "); ", where, "; starting with defaults");
    if (!moved.ok) {
      opened.problem = first.problem;
      return opened;
    }
  }

  StoreEntries none;
  Attempt fresh = attach(path, none, kBusyTimeoutMs);
  if (!fresh.usable()) {
    opened.problem = fresh.problem;
    opened.retry = true;
    logWarning("store: cannot create ", path, " (", fresh.problem,
               "); settings are kept in memory and saving is tried again later");
    return opened;
  }
  opened.file.reset(new StoreFile(path, std::move(fresh.db), std::move(fresh.upsert)));
  return opened;
}

std::unique_ptr<StoreFile> StoreFile::reopen(const std::string& path, StoreEntries& entries) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored) && fs::exists(fs::symlink_status(path, ignored))) return nullptr;
  // Tried from a save in the middle of play: a file another program holds
  // must not make the game wait, so no busy wait here.
  StoreEntries read;
  Attempt a = attach(path, read, 0);
  if (!a.usable()) return nullptr;
  sqlite3_busy_timeout(a.db.get(), kBusyTimeoutMs);
  entries = std::move(read);
  return std::unique_ptr<StoreFile>(new StoreFile(path, std::move(a.db), std::move(a.upsert)));
}

StoreFile::StoreFile(std::string path, Db db, Statement upsert)
    : path_(std::move(path)), db_(std::move(db)), upsert_(std::move(upsert)) {}

StoreFile::~StoreFile() = default;

bool StoreFile::write(const std::vector<const StoreEntries::value_type*>& entries) {
  sqlite3* db = db_.get();
  sqlite3_stmt* upsert = upsert_.get();
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (size_t i = 0; rc == SQLITE_OK && i < entries.size(); ++i) {
    const std::string& key = entries[i]->first;
    rc = sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = bindValue(upsert, 2, entries[i]->second);
    if (rc == SQLITE_OK) {
      const int stepped = sqlite3_step(upsert);
      rc = stepped == SQLITE_DONE ? SQLITE_OK : stepped;
    }
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const std::string why = sqlite3_errmsg(db);
    lastError_ = why;
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!failing_) logWarning("store: could not save ", path_, " (", why, "); changes stay pending");
    failing_ = true;
    return false;
  }
  if (failing_) log("store: saving ", path_, " works again");
  failing_ = false;
  return true;
}

}  // namespace eng
