/*
 * Forwards typed reads and writes to one settings store, which Store() picks anew on each call.
 * Each setter ends in Written(), which saves at once unless a Batch is open.
 */
#include "game/core/Prefs.h"

#include <memory>

#include "engine/store/SettingsStore.h"
#include "engine/store/StorePath.h"
#include "game/core/StaticStrings.h"

namespace Prefs {
namespace {
eng::SettingsStore* g_store = nullptr;
std::unique_ptr<eng::SettingsStore> g_default;
// Counts the open batches: two nested ones take it through 1, 2, 1, 0, and only the return to 0
// saves.
int g_batchDepth = 0;

void Written() {
  if (g_batchDepth == 0) Store().save();
}
}  // namespace

void Use(eng::SettingsStore* store) { g_store = store; }

eng::SettingsStore& Store() {
  // A store given to Use() wins even when the default is already open; the default is opened only
  // once it is needed.
  if (g_store) return *g_store;
  if (!g_default) g_default = eng::SettingsStore::open(eng::defaultStorePath(StaticStrings::UserFolder));
  return *g_default;
}

int GetInt(std::string_view key, int def) { return Store().getInt(key, def); }
float GetFloat(std::string_view key, float def) { return Store().getFloat(key, def); }
std::string GetString(std::string_view key, std::string_view def) { return Store().getString(key, def); }
bool HasKey(std::string_view key) { return Store().hasKey(key); }

void SetInt(std::string_view key, int value) {
  Store().setInt(key, value);
  Written();
}
void SetFloat(std::string_view key, float value) {
  Store().setFloat(key, value);
  Written();
}
void SetString(std::string_view key, std::string_view value) {
  Store().setString(key, value);
  Written();
}
bool Save() { return Store().save(); }

Batch::Batch() { ++g_batchDepth; }
Batch::~Batch() {
  if (--g_batchDepth == 0) Store().save();
}

}  // namespace Prefs
