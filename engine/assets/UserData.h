#pragma once
// UserData: the one folder the game writes to (saved progress, settings,
// the log, a player's own gamepad mappings).
//
// It is SDL's per-user preference folder for the folder name the game
// gives, created on first request: $XDG_DATA_HOME/<name>/
// (~/.local/share/<name>/) on Linux, the same folder the settings store
// uses by default, and the app's internal storage on Android.
#include <string>
#include <string_view>

namespace eng {

/// The user data folder called `appFolder`, ending in a separator; empty
/// when the platform has none.
std::string userDataPath(std::string_view appFolder);

}  // namespace eng
