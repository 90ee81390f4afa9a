// libcurl is opened by the first request, not at start, and a request
// without it fails with an answer that says why.
#include <gtest/gtest.h>
#include <httplib.h>

#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/detail/CurlLibrary.h"

namespace {

bool curlLoaded() {
  void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
  if (lib) dlclose(lib);
  return lib != nullptr;
}

TEST(HttpClient, LibcurlIsLoadedByTheFirstRequestOnly) {
  ASSERT_FALSE(curlLoaded()) << "libcurl is in the process before any request";
  // A refused address is checked before the library is needed.
  eng::HttpRequest refused;
  refused.url = "file:///etc/passwd";
  EXPECT_FALSE(eng::PerformHttp(refused).completed);
  EXPECT_FALSE(curlLoaded());

  httplib::Server server;
  server.set_read_timeout(2, 0);
  server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  eng::HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/hello";
  request.timeoutSeconds = 5;
  const eng::HttpResponse r = eng::PerformHttp(request);
  server.stop();
  listener.join();

  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.body, "hi");
  EXPECT_TRUE(curlLoaded());
}

TEST(HttpClient, AMissingLibraryIsReportedByName) {
  const eng::detail::CurlLibrary missing("libwob-no-such-curl.so.4");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("cannot load libcurl (libwob-no-such-curl.so.4)"), std::string::npos)
      << missing.error();
  // A library that opens but is not libcurl is refused too.
  const eng::detail::CurlLibrary notCurl("libm.so.6");
  EXPECT_FALSE(notCurl.ok());
  EXPECT_NE(notCurl.error().find("has no curl_global_init"), std::string::npos) << notCurl.error();
  EXPECT_TRUE(eng::detail::CurlLibrary::get().ok()) << eng::detail::CurlLibrary::get().error();
}

}  // namespace
