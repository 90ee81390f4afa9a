#include "engine/net/detail/CurlLibrary.h"

#include <dlfcn.h>

namespace eng::detail {
namespace {

template <typename F>
bool find(void* lib, const char* name, F& out, std::string& missing) {
  out = reinterpret_cast<F>(dlsym(lib, name));
  if (!out && missing.empty()) missing = name;
  return out != nullptr;
}

}  // namespace

const CurlLibrary& CurlLibrary::get() {
  // Opened once, from whichever thread asks first, and kept for the run.
  // libcurl's global set-up runs here too, before any transfer starts.
  static CurlLibrary library("libcurl.so.4");
  static const bool initialised = [] {
    // Kept loaded to the end of the run: libcurl holds global state, and a
    // worker may still be finishing a request while the process exits.
    library.keep_ = true;
    if (library.ok_ && library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      library.ok_ = false;
      library.error_ = "libcurl could not be initialised";
    }
    return true;
  }();
  (void)initialised;
  return library;
}

CurlLibrary::CurlLibrary(const char* soname) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = std::string("cannot load libcurl (") + soname + "): " + (why ? why : "not found");
    return;
  }
  std::string missing;
  ok_ = find(handle_, "curl_global_init", globalInit, missing) && find(handle_, "curl_easy_init", easyInit, missing) &&
        find(handle_, "curl_easy_setopt", setopt, missing) && find(handle_, "curl_easy_perform", perform, missing) &&
        find(handle_, "curl_easy_getinfo", getinfo, missing) && find(handle_, "curl_easy_strerror", strerror, missing) &&
        find(handle_, "curl_easy_cleanup", cleanup, missing) && find(handle_, "curl_slist_append", slistAppend, missing) &&
        find(handle_, "curl_slist_free_all", slistFreeAll, missing);
  if (!ok_) error_ = std::string("cannot use libcurl (") + soname + "): it has no " + missing;
}

CurlLibrary::~CurlLibrary() {
  if (handle_ && !keep_) dlclose(handle_);
}

}  // namespace eng::detail
