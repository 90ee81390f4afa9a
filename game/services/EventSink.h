#pragma once
// EventSink: where analytics and attribution events go. Until the real
// services are connected, every event becomes one log line, so runs and
// tests can see what would have been reported.
#include <string>
#include <string_view>
#include <vector>

namespace EventSink {

/// Reports one attribution event identified by its token.
void LogEventAdjust(std::string_view token);
/// Reports one named analytics event with string parameters.
void LogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& params = {});

/// Reports one event of the app-services analytics (a name only).
void LogServiceEvent(std::string_view name);

/// Events reported so far in this process, for tests and the run report.
const std::vector<std::string>& Reported();
void ClearReported();

}  // namespace EventSink
