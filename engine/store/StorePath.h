#pragma once
// Where the settings store lives when the program is not told otherwise.
#include <string>
#include <string_view>

namespace eng {

/// $WOB_STORE when set and non-empty; else $XDG_DATA_HOME/<appFolder>/settings.db
/// (only an absolute $XDG_DATA_HOME counts, as the XDG rules say); else
/// $HOME/.local/share/<appFolder>/settings.db; else ./<appFolder>-settings.db.
/// The game names its folder.
std::string defaultStorePath(std::string_view appFolder);

}  // namespace eng
