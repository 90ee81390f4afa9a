/*
 * Gathers the state of remote configuration, ads, consent and analytics into one JSON object for
 * the run report. It reads from whichever services exist and leaves out keys of a part that isn't
 * there, so a reader must allow for missing fetch, network or analytics entries.
 */
#include "game/app/ServicesReport.h"

#include <variant>

#include "game/services/GlobalConfig.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/HouseAds.h"
#include "game/services/analytics/AnalyticsStore.h"

namespace {

nlohmann::json remoteValues() {
  nlohmann::json values = nlohmann::json::object();
  // Without a live RemoteConfig the default values are reported. Each value is copied into the
  // JSON before this local goes away.
  RemoteConfig defaults;
  RemoteConfig& rc = RemoteConfig::instance ? *RemoteConfig::instance : defaults;
  // The variant in f.value holds a typed pointer, and visit dereferences it, so each value reaches
  // the JSON with its own type.
  for (const MSDK::ConfigField& f : rc.Fields())
    std::visit([&](auto* v) { values[std::string(f.name)] = *v; }, f.value);
  return values;
}

nlohmann::json adsState() {
  nlohmann::json ads;
  MSDK::Ads::AdsManager* m = MSDK::Ads::AdsManager::Existing();
  ads["started"] = m && m->IsInitialized();
  // With no manager the result is just "started": false.
  if (!m) return ads;
  ads["interstitialsShown"] = m->interstitialsShown;
  ads["rewardedShown"] = m->rewardedShown;
  ads["interstitialReady"] = m->IsInterstitialAdReady();
  ads["rewardedReady"] = m->IsRewardedAdReady();
  // The details exist for HouseAds alone; with another network these keys stay absent.
  if (auto* house = dynamic_cast<MSDK::Ads::HouseAds*>(m->network()))
    if (const auto* n = house->network()) {
      using Kind = MSDK::Ads::HouseAdNetwork::Kind;
      for (const Kind k : {Kind::Banner, Kind::Interstitial, Kind::Rewarded}) {
        const auto& s = n->Stats(k);
        ads["network"][MSDK::Ads::KindName(k)] = {{"loaded", n->IsReady(k)},
                                                   {"loads", s.loads},
                                                   {"fills", s.fills},
                                                   {"failures", s.failures},
                                                   {"shown", s.shown},
                                                   {"nextRetrySeconds", s.nextRetryDelay}};
      }
      ads["bannerVisible"] = n->BannerVisible();
    }
  return ads;
}

}  // namespace

nlohmann::json ServicesReport() {
  nlohmann::json r;
  nlohmann::json remote;
  remote["loaded"] = RemoteConfig::Loaded();
  remote["url"] = ServiceSettings::Current().remoteConfigUrl;
  if (const auto* s = MSDK::RemoteConfigService::instance) {
    using Status = MSDK::RemoteConfigService::FetchStatus;
    const Status st = s->LastFetchStatus();
    // Anything but success or failure counts as pending.
    remote["fetch"] = st == Status::Success ? "success" : st == Status::Failure ? "failure" : "pending";
    remote["fetchFailure"] = s->LastFailure();
    remote["fetchSeconds"] = s->LastFetchSeconds();
  }
  remote["values"] = remoteValues();
  r["remoteConfig"] = remote;
  r["ads"] = adsState();
  r["consent"] = GlobalConfig::ConsentState();
  if (const auto* a = MSDK::AnalyticsStore::Current()) {
    // The "sending" entry needs both consent and an address to be true.
    r["analytics"] = {{"file", a->config().linesPath},
                      {"url", a->config().url},
                      {"sending", a->consent() && !a->config().url.empty()},
                      {"queued", a->queued()},
                      {"sent", a->sentEvents()}};
  }
  return r;
}
