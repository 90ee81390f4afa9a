#pragma once
// RemoteConfigSDK: the generic loader behind the remote-configuration
// record. At start it fills the record's fields in three layers — the
// defaults, the values stored by the last successful fetch ("rc_" + field
// name in the settings store), then a fresh fetch from the service — and
// ends loading with `loaded` set and the loaded notification sent once,
// whatever happened on the way.
//
// Remote keys match field names exactly. "NewUserParams" names keys whose
// remote values are not applied (any key that occurs inside its text). A
// key containing "Settings" holds a JSON object whose members set the
// fields named by the key without "Settings" followed by the member's name.
// A value that does not fit its field is skipped with one log line.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "game/services/Notification.h"

namespace MSDK {

class RemoteValue;

/// One field of the stored and remote form, by name.
struct ConfigField {
  std::string_view name;
  std::variant<std::string*, float*, int*, bool*> value;
};

class RemoteConfigSDK : public eng::Behaviour {
 public:
  using LoadedHandler = Notification<>;
  /// Sent once per start, when loading ends.
  static inline LoadedHandler onLoaded;
  static constexpr std::string_view prefix = "rc_";

  bool enableRemoteSync = true;
  std::string IronSourceSegment;
  std::string NewUserParams;
  int ForceUpdate = 0;

  bool IsLoaded() const { return loaded; }
  bool IsSkipUpdate(std::string_view key) const;

  void start() override { InitRemoteConfig(); }
  void onDestroy() override;

  void InitRemoteConfig();
  void LoadRemoteConfig(bool serviceReady);
  void FetchDataAsync();
  void FetchComplete();
  void MergeAllKeys(const std::vector<std::pair<std::string, const RemoteValue*>>& keys);
  void MergePreKeys(const nlohmann::json& object, const std::string& pre);
  void SaveToPrefs();
  void LoadFromPrefs();
  virtual void EndLoad(bool isNew);

  /// Every public per-object field of the stored and remote form.
  virtual std::vector<ConfigField> Fields();

 protected:
  bool loaded = false;

 private:
  ConfigField* find(std::vector<ConfigField>& fields, std::string_view name);
  int serviceSubscription_ = 0;
};

}  // namespace MSDK
