#include "engine/notify/DesktopNotify.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <cstdlib>

namespace eng {
namespace {

// libnotify and what it brings along (GdkPixbuf, GIO and theirs) are loaded
// the first time a notification is shown, not at start: most runs never
// show one, and a loaded library costs memory whether it is used or not.
struct Notify {
  decltype(&notify_is_initted) isInitted = nullptr;
  decltype(&notify_init) init = nullptr;
  decltype(&notify_notification_new) create = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&g_error_free) freeError = nullptr;
  decltype(&g_object_unref) unref = nullptr;
  bool ok = false;
};

template <typename F>
bool find(void* lib, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(lib, name));
  return out != nullptr;
}

const Notify& library() {
  static const Notify notify = [] {
    Notify n;
    void* lib = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return n;
    n.ok = find(lib, "notify_is_initted", n.isInitted) && find(lib, "notify_init", n.init) &&
           find(lib, "notify_notification_new", n.create) && find(lib, "notify_notification_show", n.show) &&
           find(lib, "g_error_free", n.freeError) && find(lib, "g_object_unref", n.unref);
    return n;  // kept loaded for the rest of the run
  }();
  return notify;
}

}  // namespace

bool ShowDesktopNotification(const std::string& title, const std::string& text, const std::string& icon) {
  // Without a session bus libnotify would try to start one; there is no one to see it.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
  const Notify& n = library();
  if (!n.ok) return false;
  if (!n.isInitted() && !n.init("Wobbleton Adventure")) return false;
  NotifyNotification* note = n.create(title.c_str(), text.c_str(), icon.empty() ? nullptr : icon.c_str());
  if (!note) return false;
  GError* error = nullptr;
  const bool shown = n.show(note, &error);
  if (error) n.freeError(error);
  n.unref(note);
  return shown;
}

}  // namespace eng
