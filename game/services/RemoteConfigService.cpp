/*
 * Fetches the remote key set without blocking the game. start() checks the address and announces
 * the result; Fetch() starts a task that update() polls, and finishFetch() turns the answer into
 * the active set or a failure reason before calling back.
 */
#include "game/services/RemoteConfigService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace MSDK {

// Constructor and destructor are defined here because unique_ptr needs the complete HttpTask,
// which the header only declares.
RemoteConfigService::RemoteConfigService() = default;
RemoteConfigService::~RemoteConfigService() = default;

void RemoteConfigService::awake() {
  if (instance && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  // The status is static and may hold an earlier service's result; INIT makes config records wait
  // for this one's check.
  serviceStatus = ServiceStatus::INIT;
}

void RemoteConfigService::start() {
  if (instance != this) return;
  const bool usable = eng::IsHttpUrl(url);
  if (!url.empty() && !usable) eng::logWarning("remote config: '", url.substr(0, 200), "' is not an http(s) address");
  serviceStatus = usable ? ServiceStatus::READY : ServiceStatus::FAILED;
  onInitialized.send(usable);
}

void RemoteConfigService::onDestroy() {
  task_.reset();
  if (instance == this) instance = nullptr;
}

void RemoteConfigService::Fetch(std::function<void()> done) {
  done_ = std::move(done);
  lastStatus_ = FetchStatus::Pending;
  eng::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.headers = {"Accept: application/json"};
  task_ = std::make_unique<eng::HttpTask>(std::move(request));
}

void RemoteConfigService::update() {
  if (task_ && task_->done()) finishFetch();
}

void RemoteConfigService::finishFetch() {
  const eng::HttpResponse r = task_->take();
  task_.reset();
  fetchSeconds_ = r.seconds;
  failure_.clear();
  if (!r.completed) failure_ = r.error;
  else if (!r.ok()) failure_ = "HTTP status " + std::to_string(r.status);
  std::optional<RemoteValues> values;
  if (failure_.empty()) values = ParseRemoteBody(r.body, failure_);
  if (values) {
    active_ = std::move(*values);
    lastStatus_ = FetchStatus::Success;
    eng::log("remote config: fetched ", active_.size(), " keys in ", r.seconds, " s");
  } else {
    lastStatus_ = FetchStatus::Failure;
    eng::logWarning("remote config: fetch failed (", failure_, "); the stored values stay");
  }
  // Runs last, because FetchComplete() reads the status and active set. Moving the callback out
  // first lets it start another fetch.
  if (auto done = std::move(done_)) done();
}

}  // namespace MSDK
