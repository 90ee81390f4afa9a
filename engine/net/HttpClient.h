#pragma once
// HttpClient: one HTTP(S) request at a time, off the main thread.
//
// HttpTask runs a request on its own worker thread with libcurl and keeps
// the answer until the main thread takes it, so a frame never waits for
// the network: the caller polls done() once a frame and then take()s the
// response. Every request is bounded: a time-out for the whole exchange,
// a cap on the body's size, a few redirects at most, and only http:// and
// https:// addresses (a redirect to any other scheme is refused).
// Destroying a task cancels its request and joins the worker at once.
// libcurl is opened by the first request (detail/CurlLibrary.h); without
// it every request fails with an error naming the library.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

struct HttpRequest {
  std::string method = "GET";  ///< GET or POST
  std::string url;
  std::string body;                  ///< POST body
  std::vector<std::string> headers;  ///< "Name: value" lines
  double timeoutSeconds = 3;         ///< whole exchange, connection included
  std::size_t maxBodyBytes = 256 * 1024;
  long maxRedirects = 3;
};

struct HttpResponse {
  /// The exchange completed (any status). False: no answer (refused,
  /// unreachable, timed out, too big, redirect loop, cancelled).
  bool completed = false;
  long status = 0;
  std::string body;
  std::string error;  ///< why it did not complete, or ""
  double seconds = 0;  ///< how long the exchange took

  bool ok() const { return completed && status >= 200 && status < 300; }
};

/// True for an address this client will fetch: http:// or https:// with a host.
bool IsHttpUrl(const std::string& url);

/// Runs the request on the calling thread (workers and tests only).
HttpResponse PerformHttp(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

class HttpTask {
 public:
  /// Starts the request on a worker thread.
  explicit HttpTask(HttpRequest request);
  HttpTask(const HttpTask&) = delete;
  HttpTask& operator=(const HttpTask&) = delete;
  ~HttpTask();

  /// The answer has arrived (or the request has failed).
  bool done() const { return done_.load(std::memory_order_acquire); }
  /// The response once done(); empty (not completed) before.
  HttpResponse take();

 private:
  std::atomic<bool> done_{false};
  std::atomic<bool> cancel_{false};
  std::mutex mutex_;
  HttpResponse response_;
  std::thread worker_;
};

}  // namespace eng
