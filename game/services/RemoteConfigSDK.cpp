/*
 * Loads named, typed fields from the settings store and then from the remote service. start()
 * leads to InitRemoteConfig(), which reads the stored values and either waits for the service's
 * check or goes straight on to LoadRemoteConfig(). A finished fetch comes back through
 * FetchComplete(), which merges, saves and calls EndLoad(). Merging, saving and loading all walk
 * the virtual Fields() list, so fields added by a derived record take part without changes here.
 */
#include "game/services/RemoteConfigSDK.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Prefs.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/RemoteValue.h"

namespace MSDK {
namespace {

std::string key(std::string_view field) { return std::string(RemoteConfigSDK::prefix) + std::string(field); }

// Names can come from the remote answer, so the name is cut to 80 characters to keep the log line
// short.
void skipped(std::string_view name, const std::string& why) {
  eng::logWarning("remote config: ", name.substr(0, 80), ": ", why, "; ignored");
}

// Takes 64 bits so the range is checked before narrowing: with a 32-bit int, 3000000000 is
// refused.
bool fitsInt(std::int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

// This is a substring test, not a list lookup: a text of "StartCoinBonus" also holds back the key
// "StartCoin". An empty text holds back nothing.
bool RemoteConfigSDK::IsSkipUpdate(std::string_view k) const {
  return !NewUserParams.empty() && NewUserParams.find(k) != std::string::npos;
}

std::vector<ConfigField> RemoteConfigSDK::Fields() {
  return {{"enableRemoteSync", &enableRemoteSync},
          {"IronSourceSegment", &IronSourceSegment},
          {"NewUserParams", &NewUserParams},
          {"ForceUpdate", &ForceUpdate}};
}

// The result points into the caller's vector and is valid only while that vector is alive and
// unchanged.
ConfigField* RemoteConfigSDK::find(std::vector<ConfigField>& fields, std::string_view name) {
  for (auto& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

void RemoteConfigSDK::onDestroy() {
  // Subscription ids start at 1, so 0 means that this record never subscribed.
  if (RemoteConfigService* s = RemoteConfigService::instance; s && serviceSubscription_)
    s->onInitialized.unsubscribe(serviceSubscription_);
}

void RemoteConfigSDK::InitRemoteConfig() {
  loaded = false;
  // With sync off, neither stored nor remote values are read and the fields keep what they hold.
  // The end comes through a delayed call, so handlers subscribed shortly after start() still hear
  // it.
  if (!enableRemoteSync) {
    invoke("EndLoad", 0.1f, [this] { EndLoad(false); });
    return;
  }
  // Stored values go in before the fetch, so a failed fetch leaves them in force.
  LoadFromPrefs();
  RemoteConfigService* service = RemoteConfigService::instance;
  if (!service) {
    // No client in this scene: the stored values are all there is.
    EndLoad(false);
  } else if (RemoteConfigService::serviceStatus == RemoteConfigService::ServiceStatus::INIT) {
    // onInitialized is sent once, so subscribing helps only while the check is pending; after that
    // the status has to be read directly.
    serviceSubscription_ = service->onInitialized.subscribe([this](bool ready) { LoadRemoteConfig(ready); });
  } else {
    // The client finished its check before this record started.
    LoadRemoteConfig(RemoteConfigService::serviceStatus == RemoteConfigService::ServiceStatus::READY);
  }
}

void RemoteConfigSDK::LoadRemoteConfig(bool serviceReady) {
  if (serviceReady) FetchDataAsync();
  else EndLoad(false);
}

void RemoteConfigSDK::FetchDataAsync() {
  RemoteConfigService* service = RemoteConfigService::instance;
  if (!service) return EndLoad(false);
  service->Fetch([this] { FetchComplete(); });
}

void RemoteConfigSDK::FetchComplete() {
  // A fetch that finishes after loading has ended is dropped, so values already in use do not
  // change.
  if (loaded) return;
  RemoteConfigService* service = RemoteConfigService::instance;
  const bool success = service && service->LastFetchStatus() == RemoteConfigService::FetchStatus::Success;
  if (success) {
    std::vector<std::pair<std::string, const RemoteValue*>> keys;
    // The pointers refer to the service's active set without copying the values, so they are used
    // up before this call returns.
    for (const auto& [k, v] : service->ActiveValues()) keys.emplace_back(k, &v);
    MergeAllKeys(keys);
    SaveToPrefs();
  }
  EndLoad(success);
}

void RemoteConfigSDK::MergeAllKeys(const std::vector<std::pair<std::string, const RemoteValue*>>& keys) {
  std::string why;
  for (const auto& [k, v] : keys) {
    // A first pass applies NewUserParams alone, because IsSkipUpdate() reads it and the keys may
    // come in any order.
    if (k != "NewUserParams") continue;
    if (auto s = v->AsString(why)) NewUserParams = *s;
    else skipped(k, why);
  }
  std::vector<ConfigField> fields = Fields();
  for (const auto& [k, v] : keys) {
    if (IsSkipUpdate(k)) continue;
    if (k.find("Settings") != std::string::npos) {
      if (auto object = v->AsObject(why)) {
        std::string pre = k;
        // Removes the 8 letters of "Settings": the key "Ad_Settings" leaves "Ad_", and its member
        // "WaitMaxTime" then sets Ad_WaitMaxTime.
        pre.erase(pre.find("Settings"), 8);
        MergePreKeys(*object, pre);
      } else {
        skipped(k, why);
      }
      continue;
    }
    ConfigField* f = find(fields, k);
    if (!f) continue;  // a key for another version of the game
    // The alternative held by the variant picks the parser. On a refused value the field keeps its
    // earlier content.
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<T, std::string>) {
            if (auto s = v->AsString(why)) *field = *s;
            else skipped(k, why);
          } else if constexpr (std::is_same_v<T, float>) {
            auto d = v->AsDouble(why);
            // A double such as 1e39 does not fit a float, and casting it would be undefined.
            // Resetting d sends it down the same logging path as a failed parse.
            if (d && std::fabs(*d) > std::numeric_limits<float>::max()) d.reset(), why = "out of range";
            if (d) *field = static_cast<float>(*d);
            else skipped(k, why);
          } else {
            // int and bool fields share the whole-number parse; for a bool, 1 means true and any
            // other number false.
            auto n = v->AsLong(why);
            if (n && !fitsInt(*n)) n.reset(), why = "out of the range of an int";
            if (!n) skipped(k, why);
            else if constexpr (std::is_same_v<T, int>) *field = static_cast<int>(*n);
            else *field = *n == 1;
          }
        },
        f->value);
  }
}

void RemoteConfigSDK::MergePreKeys(const nlohmann::json& object, const std::string& pre) {
  std::vector<ConfigField> fields = Fields();
  for (const auto& [member, value] : object.items()) {
    const std::string name = pre + member;
    if (IsSkipUpdate(name)) continue;
    ConfigField* f = find(fields, name);
    if (!f) continue;
    // Strings are taken without their JSON quotes and other values as JSON text, so 30 and "30"
    // both parse as 30.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (text.size() > RemoteValue::kMaxTextBytes) {
      skipped(name, "an over-long text");
      continue;
    }
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<T, std::string>) {
            *field = text;
          } else if constexpr (std::is_same_v<T, float>) {
            const auto d = ParseNumber(text);
            // Written as "at most the maximum" so that a NaN, which fails every such comparison,
            // is skipped too.
            if (d && std::fabs(*d) <= std::numeric_limits<float>::max()) *field = static_cast<float>(*d);
            else skipped(name, "not a finite number");
          } else {
            const auto n = ParseInteger(text);
            if (!n || !fitsInt(*n)) skipped(name, "not a whole number in the range of an int");
            else if constexpr (std::is_same_v<T, int>) *field = static_cast<int>(*n);
            else *field = *n == 1;
          }
        },
        f->value);
  }
}

void RemoteConfigSDK::SaveToPrefs() {
  for (const ConfigField& f : Fields()) {
    // Writes every field, not just the fetched ones, so the store mirrors the record after a
    // merge. A bool is kept as 1 or 0, which LoadFromPrefs() turns back.
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<T, std::string>) Prefs::SetString(key(f.name), *field);
          else if constexpr (std::is_same_v<T, float>) Prefs::SetFloat(key(f.name), *field);
          else if constexpr (std::is_same_v<T, int>) Prefs::SetInt(key(f.name), *field);
          else Prefs::SetInt(key(f.name), *field ? 1 : 0);
        },
        f.value);
  }
  // One save after the loop covers all the fields.
  Prefs::Save();
}

void RemoteConfigSDK::LoadFromPrefs() {
  for (const ConfigField& f : Fields()) {
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          // The field's current value is passed as the fallback, so a key that was never stored
          // leaves the default standing.
          if constexpr (std::is_same_v<T, std::string>) *field = Prefs::GetString(key(f.name), *field);
          else if constexpr (std::is_same_v<T, float>) *field = Prefs::GetFloat(key(f.name), *field);
          else if constexpr (std::is_same_v<T, int>) *field = Prefs::GetInt(key(f.name), *field);
          else *field = Prefs::GetInt(key(f.name), *field ? 1 : 0) == 1;
        },
        f.value);
  }
}

// The argument is not read. The early return keeps the notification to one per load;
// InitRemoteConfig() clears the flag for a new one.
void RemoteConfigSDK::EndLoad(bool) {
  if (loaded) return;
  // Set first, so a subscriber that looks (or ends loading again) sees it ended.
  loaded = true;
  onLoaded.send();
}

}  // namespace MSDK
