#pragma once
// Moving an unusable store file out of the way, keeping it for inspection
// instead of deleting it.
#include <string>

namespace eng {

struct MoveAsideResult {
  bool ok = false;
  std::string aside;  // where the file went
  std::string error;  // why it could not be moved
};

/// Renames the plain file `path` to "<path>.corrupt-<UTC time>" (adding "-2", "-3", ... when
/// that name is taken), together with SQLite's companion files ("-wal",
/// "-shm", "-journal"), which would otherwise be replayed into a new file.
/// Anything else (a folder, a link) is refused.
MoveAsideResult moveAside(const std::string& path);

}  // namespace eng
