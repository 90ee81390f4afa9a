/*
 * Sends each line to stderr, an optional file and an optional sink, all held in one state made on
 * first use. Quiet mode silences stderr only.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  int quiet = -1;  // -1: not decided yet, read WOB_LOG_QUIET on first use
  LogSink sink = nullptr;
  void* sinkUser = nullptr;

  ~LogState() {
    if (file) std::fclose(file);
  }
  bool isQuiet() {
    if (quiet < 0) {
      const char* env = std::getenv("WOB_LOG_QUIET");
      // Unset, empty and "0" leave stderr on; any other value silences it. The answer is kept, and
      // an earlier setLogQuiet() means the variable is never read.
      quiet = (env && std::strcmp(env, "0") != 0 && *env) ? 1 : 0;
    }
    return quiet == 1;
  }
};

LogState& state() {
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Info: break;
  }
  return "";
}

}  // namespace

void logLine(LogLevel level, std::string_view text) {
  LogState& s = state();
  // The view needn't end in a null, so the length is passed to printf, which wants an int.
  const int len = static_cast<int>(text.size());
  if (!s.isQuiet()) std::fprintf(stderr, "%s%.*s\n", prefix(level), len, text.data());
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", prefix(level), len, text.data());
    std::fflush(s.file);
  }
  if (s.sink) s.sink(level, text, s.sinkUser);
}

void setLogFile(const std::string& path) {
  LogState& s = state();
  if (s.file) std::fclose(s.file);
  // Appends to an existing file. An empty path or a failed open leaves null, which turns file
  // output off.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void setLogQuiet(bool quiet) { state().quiet = quiet ? 1 : 0; }

void setLogSink(LogSink sink, void* user) {
  state().sink = sink;
  state().sinkUser = user;
}

}  // namespace eng
