/*
 * Keeps one process-wide link opener and passes links to it; an empty link returns false without a
 * log line.
 */
#include "engine/core/UrlOpener.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
UrlOpenerFn& opener() {
  // Made on first use, so setUrlOpener() works even during static initialization.
  static UrlOpenerFn fn;
  return fn;
}
}  // namespace

void setUrlOpener(UrlOpenerFn fn) { opener() = std::move(fn); }

bool openUrl(std::string_view url) {
  const std::string link(url);
  if (link.empty()) return false;
  if (!opener()) {
    logWarning("no link opener on this platform; not opened: ", link);
    return false;
  }
  if (!opener()(link)) {
    logWarning("could not open the link ", link);
    return false;
  }
  return true;
}

}  // namespace eng
