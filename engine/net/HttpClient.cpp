/*
 * Fetches a web address through libcurl, either on the calling thread or on a worker. PerformHttp
 * refuses a bad address, then sets up one curl handle whose callbacks share a Transfer on its
 * stack: onData fills the body up to the limit and onProgress watches the cancel flag. HttpTask
 * runs PerformHttp on its own thread, stores the result under the mutex and then sets done_, which
 * take() checks before it touches the response.
 */
#include "engine/net/HttpClient.h"

#include <chrono>
#include <mutex>

#include "engine/net/detail/CurlLibrary.h"

namespace eng {
namespace {

struct Transfer {
  std::string* body;
  std::size_t limit;
  bool tooBig = false;
  const std::atomic<bool>* cancel;
};

// Appends a chunk only if the whole of it fits. With a limit of 1000 and 900 bytes held, 100 more
// are accepted but 101 end the transfer, because curl treats a return value other than n as a
// write error.
std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t->body->size() + n > t->limit) {
    t->tooBig = true;
    return 0;  // aborts the transfer
  }
  t->body->append(data, n);
  return n;
}

// A non-zero return makes curl abandon the transfer, which is how a cancel flag set on another
// thread gets through. A null flag means the request cannot be cancelled.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<Transfer*>(user);
  return t->cancel && t->cancel->load() ? 1 : 0;
}

}  // namespace

bool IsHttpUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string s = scheme;
    if (url.size() > s.size() && url.compare(0, s.size(), s) == 0 && url[s.size()] != '/') return true;
  }
  return false;
}

HttpResponse PerformHttp(const HttpRequest& request, const std::atomic<bool>* cancel) {
  HttpResponse response;
  const auto begin = std::chrono::steady_clock::now();
  auto finish = [&](HttpResponse r) {
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return r;
  };
  if (!IsHttpUrl(request.url)) {
    response.error = "not an http:// or https:// address";
    return finish(response);
  }
  const detail::CurlLibrary& lib = detail::CurlLibrary::get();
  if (!lib.ok()) {
    response.error = lib.error();
    return finish(response);
  }
  CURL* curl = lib.easyInit();
  if (!curl) {
    response.error = "cannot start a transfer";
    return finish(response);
  }
  Transfer transfer{&response.body, request.maxBodyBytes, false, cancel};
  const long timeoutMs = static_cast<long>(request.timeoutSeconds * 1000);
  lib.setopt(curl, CURLOPT_URL, request.url.c_str());
  lib.setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required on worker threads
  lib.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib.setopt(curl, CURLOPT_MAXREDIRS, request.maxRedirects);
  // Curl reads 0 as its default limit rather than as no time at all, so anything that truncates to
  // 0 becomes 1 ms: 0.0004 s gives 0.4, then 0, then 1.
  lib.setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
  lib.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
  lib.setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  lib.setopt(curl, CURLOPT_WRITEDATA, &transfer);
  lib.setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  lib.setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // Curl calls the progress function only when this is 0; without it cancelling would have no
  // effect.
  lib.setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib.setopt(curl, CURLOPT_USERAGENT, "wobbleton/1");
  curl_slist* headers = nullptr;
  for (const auto& h : request.headers) headers = lib.slistAppend(headers, h.c_str());
  if (headers) lib.setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (request.method == "POST") {
    lib.setopt(curl, CURLOPT_POST, 1L);
    // Curl keeps this pointer without copying the bytes, so the request must stay alive until
    // perform returns.
    lib.setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    lib.setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  const CURLcode code = lib.perform(curl);
  if (code == CURLE_OK) {
    response.completed = true;
    lib.getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  } else {
    // Drops a partial body so that a failed response never carries half an answer.
    response.body.clear();
    response.error = transfer.tooBig ? "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes"
                                     : lib.strerror(code);
  }
  if (headers) lib.slistFreeAll(headers);
  lib.cleanup(curl);
  return finish(response);
}

HttpTask::HttpTask(HttpRequest request) {
  worker_ = std::thread([this, r = std::move(request)] {
    HttpResponse result = PerformHttp(r, &cancel_);
    {
      std::lock_guard lock(mutex_);
      response_ = std::move(result);
    }
    // Set last: the release store pairs with the acquire load in done(), so a caller that sees
    // true also finds the response stored.
    done_.store(true, std::memory_order_release);
  });
}

HttpTask::~HttpTask() {
  // The flag must be set before the join, or the destructor would wait for the whole exchange. The
  // join is needed because the worker uses this object's members.
  cancel_.store(true);
  if (worker_.joinable()) worker_.join();
}

HttpResponse HttpTask::take() {
  if (!done()) return {};
  std::lock_guard lock(mutex_);
  return std::move(response_);
}

}  // namespace eng
