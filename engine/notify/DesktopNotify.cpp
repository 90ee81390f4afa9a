#include "engine/notify/DesktopNotify.h"

#include <libnotify/notify.h>

#include <cstdlib>

namespace eng {

bool ShowDesktopNotification(const std::string& title, const std::string& text, const std::string& icon) {
  // Without a session bus libnotify would try to start one; there is no one to see it.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
  if (!notify_is_initted() && !notify_init("Wobbleton Adventure")) return false;
  NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), icon.empty() ? nullptr : icon.c_str());
  if (!n) return false;
  GError* error = nullptr;
  const bool shown = notify_notification_show(n, &error);
  if (error) g_error_free(error);
  g_object_unref(G_OBJECT(n));
  return shown;
}

}  // namespace eng
