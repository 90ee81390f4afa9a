#pragma once
// Diagnostic log: one function for the whole program.
//
// Lines go to stderr and, when a file is set, to that file too. Tests are
// quiet unless asked: the environment variable WOB_LOG_QUIET=1 silences
// stderr (the file and the sink, if any, still receive every line).
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/// Writes one line. Never throws; a failing file write is ignored.
void logLine(LogLevel level, std::string_view text);

/// Joins any streamable values into one string: cat("level ", 3, ": ", 1.5f).
template <class... Args>
std::string cat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <class... Args>
void log(const Args&... args) { logLine(LogLevel::Info, cat(args...)); }
template <class... Args>
void logWarning(const Args&... args) { logLine(LogLevel::Warning, cat(args...)); }
template <class... Args>
void logError(const Args&... args) { logLine(LogLevel::Error, cat(args...)); }

/// Also append every line to this file ("" stops it).
void setLogFile(const std::string& path);
/// Silences or restores stderr output (overrides WOB_LOG_QUIET).
void setLogQuiet(bool quiet);

/// Optional sink that receives every line (tests capture the log with it).
using LogSink = void (*)(LogLevel, std::string_view, void* user);
void setLogSink(LogSink sink, void* user);

}  // namespace eng
