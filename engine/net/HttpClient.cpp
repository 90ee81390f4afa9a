#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>

namespace eng {
namespace {

// libcurl's global set-up is not thread-safe: it runs once, from the first
// thread that asks (the main thread, before any worker starts).
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  std::string* body;
  std::size_t limit;
  bool tooBig = false;
  const std::atomic<bool>* cancel;
};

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
  initCurlOnce();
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
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "cannot start a transfer";
    return finish(response);
  }
  Transfer transfer{&response.body, request.maxBodyBytes, false, cancel};
  const long timeoutMs = static_cast<long>(request.timeoutSeconds * 1000);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required on worker threads
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, request.maxRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "wobbleton/1");
  curl_slist* headers = nullptr;
  for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (request.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    response.completed = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  } else {
    response.body.clear();
    response.error = transfer.tooBig ? "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes"
                                     : curl_easy_strerror(code);
  }
  if (headers) curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return finish(response);
}

HttpTask::HttpTask(HttpRequest request) {
  initCurlOnce();
  worker_ = std::thread([this, r = std::move(request)] {
    HttpResponse result = PerformHttp(r, &cancel_);
    {
      std::lock_guard lock(mutex_);
      response_ = std::move(result);
    }
    done_.store(true, std::memory_order_release);
  });
}

HttpTask::~HttpTask() {
  cancel_.store(true);
  if (worker_.joinable()) worker_.join();
}

HttpResponse HttpTask::take() {
  if (!done()) return {};
  std::lock_guard lock(mutex_);
  return std::move(response_);
}

}  // namespace eng
