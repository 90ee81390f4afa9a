#pragma once
// AnalyticsStore: where every analytics and attribution event goes.
//
// Each event becomes one JSON line in analytics.jsonl in the user folder,
// or beside the settings store a run names with --store (or in the file
// given with --analytics); at 1 MB the file is rotated to
// analytics.1.jsonl and analytics.2.jsonl, so at most three files are kept.
// When an endpoint is configured and the player has said yes to data
// collection, events also wait in a bounded outbox (a file beside the log,
// so unsent events survive the run) and a worker thread POSTs them in
// batches, retrying with back-off (1 s doubling to 60 s) while the
// endpoint fails. With consent "No" or unanswered nothing is queued and
// nothing is sent: the events stay in the local log only.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct ServiceSettings;

namespace MSDK {

class AnalyticsStore {
 public:
  struct Config {
    std::string linesPath;   ///< the JSON lines log ("" = none)
    std::string outboxPath;  ///< unsent events ("" = kept in memory only)
    std::string url;         ///< the endpoint ("" = nothing is sent)
    std::size_t rotateBytes = 1024 * 1024;
    int keepFiles = 3;
    std::size_t maxQueued = 2000;  ///< older events are dropped beyond this
    std::size_t batchSize = 50;
    double firstRetry = 1, longestRetry = 60;
    double timeoutSeconds = 3;
  };
  using Params = std::vector<std::pair<std::string, std::string>>;

  /// Starts the store of this run from the service settings.
  static void Start(const ServiceSettings& settings);
  static void Start(Config config);
  /// Stops the worker (unsent events stay in the outbox).
  static void Stop();
  static AnalyticsStore* Current();

  /// Records one event: kind "event", "token" or "service".
  void Record(std::string_view kind, std::string_view name, const Params& params);
  /// The player's answer: sending is allowed only after a yes.
  void SetConsent(bool given);
  bool consent() const { return consent_.load(); }

  // For reports and tests.
  std::size_t queued() const;
  std::size_t sentEvents() const { return sent_.load(); }
  int failedPosts() const { return failedPosts_.load(); }
  double currentRetryDelay() const;
  const Config& config() const { return config_; }

  explicit AnalyticsStore(Config config);
  ~AnalyticsStore();

 private:
  void appendLine(const std::string& line);
  void rotate();
  void loadOutbox();
  void saveOutboxLocked();
  void run();

  Config config_;
  std::atomic<bool> consent_{false};
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> sent_{0};
  std::atomic<int> failedPosts_{0};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  double retryDelay_ = 0;
  std::uint64_t seq_ = 0;
  std::size_t lineBytes_ = 0;
  std::thread worker_;
};

}  // namespace MSDK
