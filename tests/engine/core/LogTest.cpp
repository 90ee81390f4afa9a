/*
 * Checks that a sink gets each message as one joined line, even with quiet on; capture() finds the
 * test's vector through the user pointer.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void capture(eng::LogLevel, std::string_view line, void* user) {
  static_cast<std::vector<std::string>*>(user)->emplace_back(line);
}

TEST(Log, SinkReceivesJoinedLinesEvenWhenQuiet) {
  std::vector<std::string> lines;
  eng::setLogQuiet(true);
  eng::setLogSink(&capture, &lines);
  eng::log("level ", 3, " loaded in ", 1.5, " ms");
  eng::logWarning("store moved aside");
  // The sink points at a local vector, so it must be removed before the test returns.
  eng::setLogSink(nullptr, nullptr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "level 3 loaded in 1.5 ms");
  EXPECT_EQ(lines[1], "store moved aside");
}

}  // namespace
