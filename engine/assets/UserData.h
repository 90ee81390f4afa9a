#pragma once
// UserData: the one folder the game writes to (saved progress, settings,
// the log, a player's own gamepad mappings).
//
// It is SDL's per-user preference folder for the game, created on first
// request (~/.local/share/Wobbleton/Wobbleton Adventure/ on Linux, the
// app's internal storage on Android).
#include <string>

namespace eng {

/// The user data folder, ending in a separator; empty when the platform has none.
std::string userDataPath();

}  // namespace eng
