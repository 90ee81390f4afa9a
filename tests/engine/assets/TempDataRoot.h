#pragma once
// A data root of its own for a test: a fresh folder the assets are read
// from, removed afterwards.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"

namespace test {

class TempDataRoot {
 public:
  explicit TempDataRoot(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() / ("wob_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    eng::Assets::setDataRoot(path_.string());
  }
  ~TempDataRoot() {
    eng::Assets::setDataRoot("");
    std::filesystem::remove_all(path_);
  }
  TempDataRoot(const TempDataRoot&) = delete;
  TempDataRoot& operator=(const TempDataRoot&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// Writes a file under the root, making its folders.
  void write(const std::string& relative, const std::string& bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace test
