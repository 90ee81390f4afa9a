#pragma once
// RemoteConfigService: our client of the remote-configuration service.
//
// The service is an HTTP(S) address that answers a GET with the key set as
// one JSON object. At start the client checks that it has a usable address
// (status READY) or not (FAILED) and tells its subscribers; a fetch then
// runs on a worker thread with a time-out, and its result is read on the
// main thread, in update(), so the game never waits for the network. A
// fetched set becomes the active one only if the whole answer is good: an
// HTTP error, a time-out, a refused connection, an over-long body or one
// that is not a JSON object leaves the fetch Failed with one log line.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/services/Notification.h"
#include "game/services/RemoteValue.h"

namespace eng {
class HttpTask;
}

namespace MSDK {

class RemoteConfigService : public eng::Behaviour {
 public:
  enum class ServiceStatus { INIT = 0, AVAILABLE = 1, READY = 2, FAILED = 3 };
  enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };

  static inline RemoteConfigService* instance = nullptr;
  static inline ServiceStatus serviceStatus = ServiceStatus::INIT;
  /// Sent once, when the start-up check ends: true when the service can be used.
  Notification<bool> onInitialized;

  /// The service's address ("" = no service) and fetch time-out, set by the scene.
  std::string url;
  double timeoutSeconds = 3;

  RemoteConfigService();
  ~RemoteConfigService() override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  /// Starts one fetch; `done` runs on the main thread when it has ended.
  void Fetch(std::function<void()> done);
  FetchStatus LastFetchStatus() const { return lastStatus_; }
  /// The active key set: the last successful fetch's.
  const RemoteValues& ActiveValues() const { return active_; }
  /// Why the last fetch failed ("" after a success).
  const std::string& LastFailure() const { return failure_; }
  /// Seconds the last fetch took.
  double LastFetchSeconds() const { return fetchSeconds_; }

 private:
  void finishFetch();

  std::unique_ptr<eng::HttpTask> task_;
  std::function<void()> done_;
  FetchStatus lastStatus_ = FetchStatus::Pending;
  RemoteValues active_;
  std::string failure_;
  double fetchSeconds_ = 0;
};

}  // namespace MSDK
