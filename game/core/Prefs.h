#pragma once
// Prefs: the game's door to the device's settings store.
//
// The app opens the store (honouring --store and WOB_STORE) and hands it
// over with Use(); tests hand over their own. Without one, the first use
// opens the default store. Writes reach the disk at Save() and at exit.
#include <string>
#include <string_view>

namespace eng {
class SettingsStore;
}

namespace Prefs {

/// Uses this store from now on (not owned; nullptr goes back to the default).
void Use(eng::SettingsStore* store);
eng::SettingsStore& Store();

int GetInt(std::string_view key, int def = 0);
float GetFloat(std::string_view key, float def = 0);
std::string GetString(std::string_view key, std::string_view def = "");
bool HasKey(std::string_view key);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Save();

}  // namespace Prefs
