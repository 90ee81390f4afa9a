#include "game/services/EventSink.h"

#include "engine/core/Log.h"

namespace EventSink {
namespace {
std::vector<std::string>& reported() {
  static std::vector<std::string> events;
  return events;
}
}  // namespace

void LogEventAdjust(std::string_view token) {
  const std::string line = "attribution " + std::string(token);
  reported().push_back(line);
  eng::log("event: ", line);
}

void LogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& params) {
  std::string line = "analytics " + std::string(name);
  for (const auto& [k, v] : params) line += " " + k + "=" + v;
  reported().push_back(line);
  eng::log("event: ", line);
}

const std::vector<std::string>& Reported() { return reported(); }
void ClearReported() { reported().clear(); }

}  // namespace EventSink
