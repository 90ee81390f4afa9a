/*
 * Puts a wrapper in front of SQLite's "unix" file layer so that tests can make file calls fail on
 * demand. The constructor registers g_vfs as the default layer; xOpen then opens the real file and
 * hands SQLite a File whose method table is kMethods. Later calls on that file reach the wrappers,
 * which refuse them because of g_mode or pass them on. The mode is global, so open files follow a
 * change from their next call.
 */
#include "tests/engine/store/FaultyDisk.h"

#include <unistd.h>

namespace teststore {
namespace {

using Mode = FaultyDisk::Mode;

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs{};  // static: an open connection keeps pointing at it
Mode g_mode = Mode::Healthy;

// base has to stay the first member: SQLite holds only the sqlite3_file pointer, and the casts to
// File rely on both sharing one address.
struct File {
  sqlite3_file base;
  sqlite3_file* real;  // placed right after this struct
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int fileSize(sqlite3_file* f, sqlite3_int64& size) { return real(f)->pMethods->xFileSize(real(f), &size); }

int xClose(sqlite3_file* f) {
  int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
int xRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), out, n, at); }
int xWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
  if (g_mode == Mode::ReadOnly) return SQLITE_READONLY;
  sqlite3_int64 size = 0;
  // What counts is where the write ends: in a file of 8192 bytes, 4096 bytes at 4096 end at 8192
  // and pass, while the same write at 8192 would end at 12288 and is refused. A size that cannot
  // be read counts as full.
  if (g_mode == Mode::Full && (fileSize(f, size) != SQLITE_OK || at + n > size)) return SQLITE_FULL;
  return real(f)->pMethods->xWrite(real(f), data, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 to) {
  if (g_mode == Mode::ReadOnly) return SQLITE_READONLY;
  sqlite3_int64 size = 0;
  if (g_mode == Mode::Full && (fileSize(f, size) != SQLITE_OK || to > size)) return SQLITE_FULL;
  return real(f)->pMethods->xTruncate(real(f), to);
}
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int xUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // The index file would have to be created or grown: neither is possible.
  if (g_mode == Mode::Full) return SQLITE_IOERR_SHMSIZE;
  if (g_mode == Mode::ReadOnly) return SQLITE_CANTOPEN;
  return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }
int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return real(f)->pMethods->xFetch(real(f), at, n, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

// Filled by position, so the order must match sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory and fetch entries are present.
const sqlite3_io_methods kMethods = {
    3,           xClose,     xRead,   xWrite,   xTruncate,   xSync,      xFileSize,
    xLock,       xUnlock,    xCheckReservedLock, xFileControl, xSectorSize, xDeviceCharacteristics,
    xShmMap,     xShmLock,   xShmBarrier,        xShmUnmap,    xFetch,      xUnfetch,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose even after a failed open if pMethods is set, so it must be null before the
  // early return below.
  file->base.pMethods = nullptr;
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->real->pMethods = nullptr;
  if (g_mode == Mode::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
    if (name == nullptr || access(name, F_OK) != 0) return SQLITE_CANTOPEN;  // cannot be created
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
  if (rc == SQLITE_OK && outFlags && g_mode == Mode::ReadOnly) {
    *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
  }
  // Goes by the real file's table and not by rc: if a failed open left one set, SQLite must still
  // reach the real xClose through ours.
  if (file->real->pMethods) file->base.pMethods = &kMethods;
  return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int sync) {
  if (g_mode == Mode::ReadOnly) return SQLITE_IOERR_DELETE;
  return g_real->xDelete(g_real, name, sync);
}
int xAccess(sqlite3_vfs*, const char* name, int what, int* out) {
  const int rc = g_real->xAccess(g_real, name, what, out);
  // Only the write check is overruled; whether a file exists is still answered by the real layer.
  if (g_mode == Mode::ReadOnly && what == SQLITE_ACCESS_READWRITE) *out = 0;
  return rc;
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}
int xRandomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int xSleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int xCurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

}  // namespace

FaultyDisk::FaultyDisk(Mode mode) {
  // Looked up by name and not as the current default, so the wrapper can never end up wrapping
  // itself.
  g_real = sqlite3_vfs_find("unix");
  g_mode = mode;
  g_vfs.iVersion = 2;
  // SQLite allocates this many bytes per open file: our File first, then the real layer's object
  // at the address xOpen computes as file + 1.
  g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  g_vfs.mxPathname = g_real->mxPathname;
  g_vfs.zName = "faulty-disk";
  g_vfs.xOpen = xOpen;
  g_vfs.xDelete = xDelete;
  g_vfs.xAccess = xAccess;
  g_vfs.xFullPathname = xFullPathname;
  g_vfs.xRandomness = xRandomness;
  g_vfs.xSleep = xSleep;
  g_vfs.xCurrentTime = xCurrentTime;
  g_vfs.xGetLastError = xGetLastError;
  g_vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
  sqlite3_vfs_register(&g_vfs, 1);
}

// g_real and g_vfs keep their contents and the mode returns to Healthy, so connections that are
// still open go on working through the wrappers.
FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&g_vfs);
  sqlite3_vfs_register(g_real, 1);
  g_mode = Mode::Healthy;
}

// Reopens nothing: a file that xOpen opened read-only under ReadOnly stays so until it is opened
// again.
void FaultyDisk::setMode(Mode mode) { g_mode = mode; }

}  // namespace teststore
