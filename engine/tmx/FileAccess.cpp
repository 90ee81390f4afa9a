/*
 * Implements file reading twice under one contract: DiskFiles asks the file system on each call
 * and keeps nothing open between calls, while MemoryFiles looks paths up in its table. Both
 * compare the size with the limit before touching `text`, so a refused read leaves the caller's
 * string as it was.
 */
#include "engine/tmx/FileAccess.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng::tmx {
namespace fs = std::filesystem;

bool DiskFiles::read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem) const {
  std::error_code ec;
  // The error_code form reports failure without throwing; a directory also ends up as "file not
  // found".
  if (!fs::is_regular_file(path, ec)) {
    problem = "file not found";
    return false;
  }
  const auto size = fs::file_size(path, ec);
  if (ec) {
    problem = cat("cannot read the file size: ", ec.message());
    return false;
  }
  // A file of exactly `maxBytes` is accepted.
  if (size > maxBytes) {
    problem = cat("file is larger than the limit of ", maxBytes, " bytes");
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot open the file";
    return false;
  }
  text.assign(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // Keeps only the bytes really read, in case the file shrank after it was measured.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

bool DiskFiles::exists(const std::string& path) const {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DiskFiles::readHead(const std::string& path, std::size_t bytes, std::string& head) const {
  if (!exists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  head.assign(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  // A file shorter than `bytes` is no failure; `head` is just shorter.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

bool MemoryFiles::read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem) const {
  // Keys match character by character: "a/../b" does not find "b".
  const auto it = files_.find(path);
  if (it == files_.end()) {
    problem = "file not found";
    return false;
  }
  if (it->second.size() > maxBytes) {
    problem = cat("file is larger than the limit of ", maxBytes, " bytes");
    return false;
  }
  text = it->second;
  return true;
}

bool MemoryFiles::exists(const std::string& path) const { return files_.count(path) != 0; }

bool MemoryFiles::readHead(const std::string& path, std::size_t bytes, std::string& head) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return false;
  head = it->second.substr(0, bytes);
  return true;
}

}  // namespace eng::tmx
