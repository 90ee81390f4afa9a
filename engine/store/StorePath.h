#pragma once
// Where the settings store lives when the program is not told otherwise.
#include <string>

namespace eng {

/// $WOB_STORE when set and non-empty; else $XDG_DATA_HOME/wobbleton/settings.db
/// (only an absolute $XDG_DATA_HOME counts, as the XDG rules say); else
/// $HOME/.local/share/wobbleton/settings.db; else ./wobbleton-settings.db.
std::string defaultStorePath();

}  // namespace eng
