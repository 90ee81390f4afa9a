/*
 * Builds the run's service settings in layers and starts the analytics store with the result. For
 * the remote configuration address the deployment file comes first, then the environment, then the
 * command line, so a later source is applied over an earlier one.
 */
#include "game/app/ServicesSetup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "game/app/Options.h"
#include "game/services/ServiceSettings.h"
#include "game/services/analytics/AnalyticsStore.h"

void ConfigureServices(const Options& o) {
  ServiceSettings& s = ServiceSettings::Current();
  if (auto text = eng::Assets::readFile("config/deployment.json")) s.LoadDeployment(*text, "config/deployment.json");
  if (const char* env = std::getenv("WOB_REMOTE_CONFIG_URL"))
    ServiceSettings::SetUrl(s.remoteConfigUrl, env, "WOB_REMOTE_CONFIG_URL");
  if (o.remoteConfigGiven) ServiceSettings::SetUrl(s.remoteConfigUrl, o.remoteConfigUrl, "--remote-config");
  if (o.analyticsUrlGiven) ServiceSettings::SetUrl(s.analyticsUrl, o.analyticsUrl, "--analytics-url");
  s.analyticsFile = o.analyticsFile;
  s.dataFolder.clear();
  // The data folder is the store's own folder: "/tmp/run/store.json" gives "/tmp/run/", where
  // joining the empty part adds the closing slash. Without --store it stays empty.
  if (!o.storePath.empty()) {
    std::error_code ec;
    std::filesystem::path store = std::filesystem::absolute(o.storePath, ec);
    if (ec) store = o.storePath;
    s.dataFolder = (store.parent_path() / "").string();
  }
  // The platform reads the simulated cut-outs from the environment.
  if (!o.safeArea.empty()) setenv("WOB_SAFE_AREA", o.safeArea.c_str(), 1);
  MSDK::AnalyticsStore::Start(s);
}

void ShutDownServices() { MSDK::AnalyticsStore::Stop(); }
