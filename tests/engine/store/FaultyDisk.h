#pragma once
// Test support: a disk that misbehaves on purpose. While a FaultyDisk lives
// it is SQLite's default file layer, passing everything to the real one
// except what its mode forbids:
//   Full      no file may grow (writes past the end, growing truncates and
//             the shared-memory index all fail as on a full disk)
//   ReadOnly  a read-only folder: no file can be created, existing ones
//             open only for reading
// Switching the mode to Healthy while a store is open mends the disk.
// Connections opened through it may outlive it: they then see a healthy disk.
#include <sqlite3.h>

namespace teststore {

class FaultyDisk {
 public:
  enum class Mode { Healthy, Full, ReadOnly };
  explicit FaultyDisk(Mode mode);
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;
  void setMode(Mode mode);
};

}  // namespace teststore
