#include "game/core/Prefs.h"

#include <memory>

#include "engine/store/SettingsStore.h"
#include "engine/store/StorePath.h"

namespace Prefs {
namespace {
eng::SettingsStore* g_store = nullptr;
std::unique_ptr<eng::SettingsStore> g_default;
}  // namespace

void Use(eng::SettingsStore* store) { g_store = store; }

eng::SettingsStore& Store() {
  if (g_store) return *g_store;
  if (!g_default) g_default = eng::SettingsStore::open(eng::defaultStorePath());
  return *g_default;
}

int GetInt(std::string_view key, int def) { return Store().getInt(key, def); }
float GetFloat(std::string_view key, float def) { return Store().getFloat(key, def); }
std::string GetString(std::string_view key, std::string_view def) { return Store().getString(key, def); }
bool HasKey(std::string_view key) { return Store().hasKey(key); }
void SetInt(std::string_view key, int value) { Store().setInt(key, value); }
void SetFloat(std::string_view key, float value) { Store().setFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().setString(key, value); }
void Save() { Store().save(); }

}  // namespace Prefs
