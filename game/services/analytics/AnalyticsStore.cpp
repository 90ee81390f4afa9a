/*
 * Writes each analytics event as a JSON line to a local rotating log and, given an endpoint and
 * consent, also queues it for sending. Record does the file work on the caller's thread; a worker
 * thread takes batches from the front of the queue and posts them. The mutex guards the queue, the
 * retry delay and the outbox file, which mirrors the queue so unsent events survive a restart.
 * Start replaces the single current store, and destroying a store stops and joins its worker.
 */
#include "game/services/analytics/AnalyticsStore.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/UserData.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/core/StaticStrings.h"
#include "game/services/ServiceSettings.h"

namespace MSDK {
namespace {

// Holds the one store of the process. It is empty before Start and after Stop, so Current can
// return null, and a pointer taken from it dies with the next Start or Stop.
std::unique_ptr<AnalyticsStore>& current() {
  static std::unique_ptr<AnalyticsStore> store;
  return store;
}

double wallClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// analytics.jsonl -> analytics.1.jsonl -> analytics.2.jsonl
std::string rotatedName(const std::string& path, int n) {
  if (n == 0) return path;
  const std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + "." + std::to_string(n) + p.extension().string())).string();
}

}  // namespace

// An explicit analytics file moves only the log; the outbox stays in the data folder. The folder
// is joined to the file names as it is, so it must end with a separator. Without a folder the
// outbox lives in memory only.
void AnalyticsStore::Start(const ServiceSettings& settings) {
  Config c;
  // A run given its own store keeps its analytics beside it: tests and
  // tools never write into the player's folder.
  const std::string folder = !settings.dataFolder.empty() ? settings.dataFolder
                                                          : eng::userDataPath(StaticStrings::UserFolder);
  c.linesPath = !settings.analyticsFile.empty() ? settings.analyticsFile
                                                : (folder.empty() ? "" : folder + "analytics.jsonl");
  c.outboxPath = folder.empty() ? "" : folder + "analytics-outbox.jsonl";
  c.url = settings.analyticsUrl;
  Start(std::move(c));
}

void AnalyticsStore::Start(Config config) {
  // The old store goes first: its destructor joins the worker, so two stores never work on the
  // same outbox file at once.
  current().reset();
  current() = std::make_unique<AnalyticsStore>(std::move(config));
}

void AnalyticsStore::Stop() { current().reset(); }

AnalyticsStore* AnalyticsStore::Current() { return current().get(); }

// The outbox is loaded before the worker starts, so this needs no lock. Consent starts as false,
// so events from an earlier run wait until SetConsent(true).
AnalyticsStore::AnalyticsStore(Config config) : config_(std::move(config)) {
  retryDelay_ = 0;
  std::error_code ec;
  if (!config_.linesPath.empty()) lineBytes_ = std::filesystem::exists(config_.linesPath, ec)
                                                   ? static_cast<std::size_t>(std::filesystem::file_size(config_.linesPath, ec))
                                                   : 0;
  loadOutbox();
  if (!config_.url.empty()) worker_ = std::thread([this] { run(); });
}

AnalyticsStore::~AnalyticsStore() {
  stop_.store(true);
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void AnalyticsStore::SetConsent(bool given) {
  consent_.store(given);
  wake_.notify_all();
}

std::size_t AnalyticsStore::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

double AnalyticsStore::currentRetryDelay() const {
  std::lock_guard lock(mutex_);
  return retryDelay_;
}

// The sequence number and the log size are changed outside the mutex, so calls must not overlap.
// The worker touches neither.
void AnalyticsStore::Record(std::string_view kind, std::string_view name, const Params& params) {
  nlohmann::json j;
  j["t"] = wallClock();
  // Numbering starts again at 1 with each new store, so it orders events within one run only.
  j["seq"] = ++seq_;
  j["kind"] = kind;
  j["name"] = name;
  nlohmann::json p = nlohmann::json::object();
  for (const auto& [k, v] : params) p[k] = v;
  j["params"] = p;
  // The compact dump escapes line breaks, which keeps one event on one line, as both files
  // require. Invalid UTF-8 is replaced; with the library's default handling it would throw.
  const std::string line = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  appendLine(line);
  if (config_.url.empty() || !consent_.load()) return;  // nothing leaves the device
  {
    // The file append stays under the lock as well, because the worker rewrites the same outbox
    // after a successful post. Events dropped from the queue remain in the file until that
    // rewrite.
    std::lock_guard lock(mutex_);
    queue_.push_back(line);
    if (queue_.size() > config_.maxQueued) {
      queue_.pop_front();
      static bool reported = false;
      if (!reported) eng::logWarning("analytics: the outbox is full; the oldest events are dropped");
      reported = true;
    }
    if (!config_.outboxPath.empty()) {
      std::ofstream out(config_.outboxPath, std::ios::app | std::ios::binary);
      out << line << '\n';
    }
  }
  wake_.notify_all();
}

void AnalyticsStore::appendLine(const std::string& line) {
  if (config_.linesPath.empty()) return;
  // The extra byte is the line break. A line longer than the limit still goes into an empty log,
  // since rotating an empty file would gain nothing.
  if (lineBytes_ + line.size() + 1 > config_.rotateBytes && lineBytes_ > 0) rotate();
  std::ofstream out(config_.linesPath, std::ios::app | std::ios::binary);
  if (!out) {
    static bool reported = false;
    if (!reported) eng::logWarning("analytics: cannot write ", config_.linesPath);
    reported = true;
    return;
  }
  out << line << '\n';
  lineBytes_ += line.size() + 1;
}

// With keepFiles at 3, analytics.2.jsonl is deleted, .1 becomes .2 and the current log becomes .1.
// The loop goes from oldest to newest so that no file is renamed over one still to be moved. With
// keepFiles at 1 or less the log is simply deleted. Missing files only set the ignored error code.
void AnalyticsStore::rotate() {
  std::error_code ec;
  const int last = config_.keepFiles - 1;
  if (last <= 0) {
    std::filesystem::remove(config_.linesPath, ec);
  } else {
    std::filesystem::remove(rotatedName(config_.linesPath, last), ec);
    for (int n = last - 1; n >= 0; --n)
      std::filesystem::rename(rotatedName(config_.linesPath, n), rotatedName(config_.linesPath, n + 1), ec);
  }
  lineBytes_ = 0;
}

void AnalyticsStore::loadOutbox() {
  if (config_.outboxPath.empty()) return;
  std::ifstream in(config_.outboxPath, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Skips lines that do not parse, such as one cut off when the program died while writing.
    // Queued lines are later pasted unparsed into the request body, so one broken line would spoil
    // its whole batch.
    if (line.empty() || nlohmann::json::parse(line, nullptr, false).is_discarded()) continue;
    queue_.push_back(line);
    if (queue_.size() > config_.maxQueued) queue_.pop_front();
  }
  if (!queue_.empty()) eng::log("analytics: ", queue_.size(), " unsent events from an earlier run");
}

// The caller must hold the mutex. Writing a temporary file and renaming it means that a run ending
// halfway through the write leaves the previous outbox in place.
void AnalyticsStore::saveOutboxLocked() {
  if (config_.outboxPath.empty()) return;
  const std::string tmp = config_.outboxPath + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc | std::ios::binary);
    for (const auto& l : queue_) out << l << '\n';
  }
  std::error_code ec;
  std::filesystem::rename(tmp, config_.outboxPath, ec);
}

void AnalyticsStore::run() {
  std::unique_lock lock(mutex_);
  while (!stop_.load()) {
    if (queue_.empty() || !consent_.load()) {
      // Sleeps without polling until there is both an event and consent, or a stop. Withdrawn
      // consent keeps the queue but pauses sending before the next batch.
      wake_.wait(lock, [this] { return stop_.load() || (!queue_.empty() && consent_.load()); });
      continue;
    }
    // With 120 events queued and a batch size of 50, successful posts carry 50, 50 and 20, one
    // straight after the other.
    const std::size_t n = std::min(queue_.size(), config_.batchSize);
    std::string body = "{\"events\":[";
    for (std::size_t i = 0; i < n; ++i) body += (i ? "," : "") + queue_[i];
    body += "]}";
    // The lock is released for the request, so Record can go on queueing while the network is
    // slow.
    lock.unlock();
    eng::HttpRequest request;
    request.method = "POST";
    request.url = config_.url;
    request.body = std::move(body);
    request.headers = {"Content-Type: application/json"};
    request.timeoutSeconds = config_.timeoutSeconds;
    request.maxBodyBytes = 16 * 1024;
    const eng::HttpResponse r = eng::PerformHttp(request, &stop_);
    lock.lock();
    if (r.ok()) {
      for (std::size_t i = 0; i < n && !queue_.empty(); ++i) queue_.pop_front();
      sent_ += n;
      retryDelay_ = 0;
      saveOutboxLocked();
      continue;
    }
    ++failedPosts_;
    // Failures in a row wait 1, 2, 4, 8, 16, 32 and then 60 s; a success sets the delay back to 0.
    // New events do not cut the wait short, because its condition looks only at the stop flag.
    retryDelay_ = retryDelay_ <= 0 ? config_.firstRetry : std::min(retryDelay_ * 2, config_.longestRetry);
    wake_.wait_for(lock, std::chrono::duration<double>(retryDelay_), [this] { return stop_.load(); });
  }
}

}  // namespace MSDK
