#pragma once
// Prefs: the game's door to the device's settings store.
//
// The app opens the store (honouring --store and WOB_STORE) and hands it
// over with Use(); tests hand over their own. Without one, the first use
// opens the default store.
//
// Every write is saved on the spot: when SetInt() returns, the value is on
// disk (or, when the disk cannot take it, pending and retried at the next
// write). Writes that belong together, such as everything a level finish
// stores, go inside one Prefs::Batch and reach the disk in one transaction:
// a process killed at any moment leaves all of them old or all of them new.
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
/// Saves whatever is still pending; true when nothing is left unsaved.
bool Save();

/// Holds back the saves of the writes made while it lives and saves them
/// together when the outermost batch ends.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

}  // namespace Prefs
