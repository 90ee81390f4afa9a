#pragma once
// UserData: the one folder the game writes to (saved progress, settings,
// the log, a player's own gamepad mappings).
//
// It is SDL's per-user preference folder for the game, created on first
// request: $XDG_DATA_HOME/wobbleton/ (~/.local/share/wobbleton/) on Linux,
// the same folder the settings store uses by default, and the app's
// internal storage on Android.
#include <string>

namespace eng {

/// The user data folder, ending in a separator; empty when the platform has none.
std::string userDataPath();

}  // namespace eng
