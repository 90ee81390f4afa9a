#pragma once
// CurlLibrary: libcurl, opened the first time a request is made.
//
// A plain play session makes no request (no configuration or analytics
// address is set by default), and libcurl brings its TLS, Kerberos, LDAP
// and SSH libraries along: several megabytes resident whether or not a
// byte is sent. So the engine is built against libcurl's headers only and
// opens the library with dlopen when the first request needs it. When it
// cannot be opened, every request fails with an error that says so.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <string>

namespace eng::detail {

class CurlLibrary {
 public:
  /// The process's libcurl, opened (and globally initialised) on first call.
  static const CurlLibrary& get();
  /// Opens the shared library `soname`; ok() says whether it is usable.
  explicit CurlLibrary(const char* soname);
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;
  ~CurlLibrary();

  bool ok() const { return ok_; }
  /// Why the library is not usable ("" when it is).
  const std::string& error() const { return error_; }

  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) setopt = nullptr;
  decltype(&curl_easy_perform) perform = nullptr;
  decltype(&curl_easy_getinfo) getinfo = nullptr;
  decltype(&curl_easy_strerror) strerror = nullptr;
  decltype(&curl_easy_cleanup) cleanup = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;

 private:
  void* handle_ = nullptr;
  bool keep_ = false;
  bool ok_ = false;
  std::string error_;
};

}  // namespace eng::detail
