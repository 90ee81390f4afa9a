#include "engine/store/StoreFile.h"

#include <sqlite3.h>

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

}  // namespace

void StoreFile::CloseDb::operator()(sqlite3* db) const { sqlite3_close(db); }
void StoreFile::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// One try at opening a file: either a ready connection or why not.
struct StoreFile::Attempt {
  Db db;
  Statement upsert;
  std::string problem;
  bool busy = false;      // another program holds the file: not its fault
  bool readOnly = false;  // readable, entries loaded, but not writable

  bool usable() const { return db && !readOnly; }
  // Records the failure and hands the attempt back as the result.
  Attempt&& fail(int rc, std::string why) {
    problem = std::move(why);
    busy = isBusy(rc);
    upsert.reset();
    db.reset();
    return std::move(*this);
  }
  Attempt&& fail(int rc) { return fail(rc, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)); }
};

StoreFile::Attempt StoreFile::attach(const std::string& path, StoreEntries& entries) {
  Attempt a;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  a.db.reset(raw);
  if (rc != SQLITE_OK) return a.fail(rc);
  sqlite3* db = a.db.get();
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  std::int64_t value = 0;
  if ((rc = queryOne(db, "PRAGMA quick_check", value)) != SQLITE_OK) return a.fail(rc);
  if (value != 1) return a.fail(SQLITE_CORRUPT, "damaged database (integrity check failed)");
  std::int64_t applicationId = 0, version = 0, objects = 0;
  if ((rc = queryOne(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
      (rc = queryOne(db, "PRAGMA user_version", version)) != SQLITE_OK ||
      (rc = queryOne(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
    return a.fail(rc);
  }
  const bool fresh = applicationId == 0 && objects == 0;
  if (!fresh && applicationId != kApplicationId) {
    return a.fail(SQLITE_NOTADB, "another program's database");
  }
  if (!fresh && version != kSchemaVersion) {
    return a.fail(SQLITE_NOTADB, cat("unknown store version ", version));
  }
  if (!fresh) {
    int skipped = 0;
    if ((rc = loadEntries(db, entries, skipped)) != SQLITE_OK) return a.fail(rc);
    if (skipped > 0) logWarning("store: ", path, ": ignored ", skipped, " malformed entries");
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    a.readOnly = true;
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

OpenedStore StoreFile::open(const std::string& path) {
  std::error_code ignored;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ignored);  // a failure shows at the open
  const bool existed = fs::exists(fs::symlink_status(path, ignored));

  OpenedStore opened;
  Attempt first = attach(path, opened.entries);
  if (first.usable()) {
    opened.file.reset(new StoreFile(path, std::move(first.db), std::move(first.upsert)));
    return opened;
  }
  if (first.busy) {
    opened.entries.clear();  // a read cut short must not pass for the whole store
    logWarning("store: ", path, " is in use by another program (", first.problem,
               "); settings are kept in memory only");
    return opened;
  }
  if (existed) {
    first.db.reset();  // closed before the rename
    const MoveAsideResult moved = moveAside(path);
    const std::string where = moved.ok ? cat("moved aside as ", fs::path(moved.aside).filename().string())
                                       : cat("could not move it aside: ", moved.error);
    if (first.readOnly) {
      opened.unsaved = true;
      logWarning("store: ", path, " cannot be written; ", where, moved.ok ? ", its values go into a new file" : "");
    } else {
      opened.entries.clear();
      logWarning("store: ", path, " is unusable (", first.problem, "); ", where, "; starting with defaults");
    }
  }

  StoreEntries none;
  Attempt fresh = attach(path, none);
  if (!fresh.usable()) {
    logWarning("store: cannot create ", path, " (", fresh.readOnly ? "read-only" : fresh.problem,
               "); settings are kept in memory only");
    return opened;
  }
  opened.file.reset(new StoreFile(path, std::move(fresh.db), std::move(fresh.upsert)));
  return opened;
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
