#pragma once
// ServiceSettings: where the game's online services are and how long to
// wait for them, for this run. Filled at start-up from
// data/config/deployment.json ("remoteConfigUrl", "remoteConfigTimeout",
// "analyticsUrl"), then the environment (WOB_REMOTE_CONFIG_URL), then the
// command line (--remote-config, --analytics-url, --analytics). An empty
// address means the service is not used. An address that is not http:// or
// https:// is ignored with one log line.
#include <string>
#include <string_view>

struct ServiceSettings {
  std::string remoteConfigUrl;
  double remoteConfigTimeout = 3;  ///< seconds for the whole fetch
  std::string analyticsUrl;
  /// Writes the analytics JSON lines here instead of the data folder.
  std::string analyticsFile;
  /// The folder of this run's own files (the analytics log and outbox):
  /// the settings store's folder when one is named, "" = the user folder.
  std::string dataFolder;

  /// The settings of this run.
  static ServiceSettings& Current();

  /// Reads the service keys of the deployment file; other keys are not ours.
  void LoadDeployment(std::string_view jsonText, std::string_view sourceName);
  /// Sets an address when it is "" or an http(s) one; logs and keeps the old one otherwise.
  static void SetUrl(std::string& field, const std::string& url, std::string_view from);
};
