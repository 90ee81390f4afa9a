#pragma once
// Where the map loader gets the files a map refers to: the disk in the
// game, a table of in-memory texts in tests (so no test needs the disk).
#include <cstddef>
#include <map>
#include <string>

namespace eng::tmx {

class FileAccess {
 public:
  virtual ~FileAccess() = default;
  /// Reads the whole file into `text`. On failure returns false with the
  /// reason in `problem` ("not found", "larger than 64 MiB", ...). A file
  /// larger than `maxBytes` is refused before anything is read.
  virtual bool read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem) const = 0;
  /// True when a regular file exists at `path` (used for images, which the
  /// loader checks but does not read).
  virtual bool exists(const std::string& path) const = 0;
  /// Up to `bytes` bytes from the start of the file (an image's header);
  /// false when it cannot be read.
  virtual bool readHead(const std::string& path, std::size_t bytes, std::string& head) const = 0;
};

class DiskFiles final : public FileAccess {
 public:
  bool read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem) const override;
  bool exists(const std::string& path) const override;
  bool readHead(const std::string& path, std::size_t bytes, std::string& head) const override;
};

/// Files held in memory, keyed by path exactly as the loader resolves them
/// ("data/tiles/ground.tsx"). An image needs an entry too; its text may be empty.
class MemoryFiles final : public FileAccess {
 public:
  MemoryFiles() = default;
  explicit MemoryFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {}
  void add(const std::string& path, std::string text) { files_[path] = std::move(text); }
  bool read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem) const override;
  bool exists(const std::string& path) const override;
  bool readHead(const std::string& path, std::size_t bytes, std::string& head) const override;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace eng::tmx
