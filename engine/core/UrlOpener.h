#pragma once
// Opening a web link in the desktop's browser (or the phone's store app).
//
// The platform layer installs the real opener when it opens a window;
// tests install a recorder. Without one, openUrl() writes a log line and
// does nothing, so headless runs never start a browser.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

using UrlOpenerFn = std::function<bool(const std::string& url)>;

/// Installs the opener (an empty function removes it).
void setUrlOpener(UrlOpenerFn opener);
/// Opens the link; false when there is no opener or it failed (both logged).
bool openUrl(std::string_view url);

}  // namespace eng
