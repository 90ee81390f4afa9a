#pragma once
// DesktopNotify: one notification on the desktop's notification service
// (libnotify over D-Bus, opened the first time a notification is shown).
// Without a session bus, the library or a service it answers false and the
// caller keeps its notification for later.
#include <string>

namespace eng {

/// Shows a notification with a title, a text and an icon (a name or a file path, "" for none).
bool ShowDesktopNotification(const std::string& title, const std::string& text, const std::string& icon);

}  // namespace eng
