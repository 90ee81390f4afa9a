// A desktop notification needs a session bus; the library that shows one
// is loaded only when one is shown.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/notify/DesktopNotify.h"

namespace {

bool notifyLoaded() {
  void* lib = dlopen("libnotify.so.4", RTLD_NOW | RTLD_NOLOAD);
  if (lib) dlclose(lib);
  return lib != nullptr;
}

TEST(DesktopNotify, WithoutASessionBusNothingIsShownOrLoaded) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = bus ? bus : "";
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_FALSE(notifyLoaded()) << "loaded at start";
  EXPECT_FALSE(eng::ShowDesktopNotification("Title", "Text", ""));
  EXPECT_FALSE(notifyLoaded());
  if (bus) ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

}  // namespace
