/*
 * Keeps one shared set of service addresses and a fetch timeout, and fills it from a JSON text.
 * LoadDeployment sends both addresses through SetUrl and checks the timeout itself. A key that is
 * absent or refused leaves the earlier value standing, so sources can be applied one after
 * another.
 */
#include "game/services/ServiceSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

ServiceSettings& ServiceSettings::Current() {
  static ServiceSettings settings;
  return settings;
}

void ServiceSettings::SetUrl(std::string& field, const std::string& url, std::string_view from) {
  if (url.empty() || eng::IsHttpUrl(url)) {
    field = url;
    return;
  }
  eng::logWarning(from, ": '", url.substr(0, 200), "' is not an http:// or https:// address; ignored");
}

void ServiceSettings::LoadDeployment(std::string_view jsonText, std::string_view sourceName) {
  const auto doc = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return;  // the settings tables report this file's form
  const std::string source(sourceName);
  for (const auto& [key, field] : {std::pair{"remoteConfigUrl", &remoteConfigUrl}, {"analyticsUrl", &analyticsUrl}}) {
    const auto it = doc.find(key);
    if (it == doc.end()) continue;
    if (!it->is_string()) eng::logWarning(source, ": ", key, " is not a text; ignored");
    else SetUrl(*field, it->get<std::string>(), source + " " + key);
  }
  if (const auto it = doc.find("remoteConfigTimeout"); it != doc.end()) {
    // Anything that is not a number becomes -1, so the range test below refuses it along with 0
    // and negatives; exactly 60 still passes.
    const double t = it->is_number() ? it->get<double>() : -1;
    if (std::isfinite(t) && t > 0 && t <= 60) remoteConfigTimeout = t;
    else eng::logWarning(source, ": remoteConfigTimeout must be a number of seconds from 0 to 60; ignored");
  }
}
