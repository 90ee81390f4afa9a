#pragma once
// Test support: a fresh folder per test (removed afterwards) and a capture
// of the log lines written while a test runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = eng::cat("wob_store_", info->test_suite_name(), "_", info->name(), "_", getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder_ = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    eng::setLogSink(&StoreTest::capture, &logLines_);
  }
  void TearDown() override {
    eng::setLogSink(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string file(const std::string& name = "settings.db") const { return (folder_ / name).string(); }

  /// Names in the test folder of files that `store` was moved aside to
  /// (SQLite's "-wal" and "-shm" files that travel with them not counted).
  std::vector<std::string> movedAside(const std::string& store = "settings.db") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
      if (name.starts_with(store + ".corrupt-") && !companion) names.push_back(name);
    }
    return names;
  }

  std::filesystem::path folder_;
  std::vector<std::string> logLines_;

 private:
  static void capture(eng::LogLevel, std::string_view line, void* user) {
    static_cast<std::vector<std::string>*>(user)->emplace_back(line);
  }
};
