/*
 * Passes each event to the current analytics store, if there is one, and also keeps it as a text
 * line that is logged and added to a list shared by the whole process. The line's first word tells
 * the kind of event.
 */
#include "game/services/EventSink.h"

#include "engine/core/Log.h"
#include "game/services/analytics/AnalyticsStore.h"

namespace EventSink {
namespace {
std::vector<std::string>& reported() {
  static std::vector<std::string> events;
  return events;
}
}  // namespace

void LogEventAdjust(std::string_view token) {
  if (auto* store = MSDK::AnalyticsStore::Current()) store->Record("token", token, {});
  const std::string line = "attribution " + std::string(token);
  reported().push_back(line);
  eng::log("event: ", line);
}

void LogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& params) {
  if (auto* store = MSDK::AnalyticsStore::Current()) store->Record("event", name, params);
  std::string line = "analytics " + std::string(name);
  // Parameters keep the caller's order: "buy" with item=hat becomes "analytics buy item=hat".
  for (const auto& [k, v] : params) line += " " + k + "=" + v;
  reported().push_back(line);
  eng::log("event: ", line);
}

void LogServiceEvent(std::string_view name) {
  if (auto* store = MSDK::AnalyticsStore::Current()) store->Record("service", name, {});
  const std::string line = "services " + std::string(name);
  reported().push_back(line);
  eng::log("event: ", line);
}

// This is the live list, not a copy: later events appear in it and ClearReported empties it.
const std::vector<std::string>& Reported() { return reported(); }
void ClearReported() { reported().clear(); }

}  // namespace EventSink
