#pragma once
// Notification: a list of no-argument (or typed) handlers that a sender
// calls in subscription order. Subscribing returns an id for
// unsubscribing; a handler may unsubscribe itself while it is being called.
#include <functional>
#include <utility>
#include <vector>

namespace MSDK {

template <class... Args>
class Notification {
 public:
  using Id = int;
  using Handler = std::function<void(Args...)>;

  Id subscribe(Handler h) {
    handlers_.emplace_back(++lastId_, std::move(h));
    return lastId_;
  }
  void unsubscribe(Id id) {
    for (auto& [hid, h] : handlers_)
      if (hid == id) h = nullptr;
  }
  void send(Args... args) {
    // Handlers added during the call wait for the next send.
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (Handler h = handlers_[i].second) h(args...);
    std::erase_if(handlers_, [](const auto& p) { return !p.second; });
  }
  bool empty() const {
    for (const auto& p : handlers_)
      if (p.second) return false;
    return true;
  }
  void clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<Id, Handler>> handlers_;
  Id lastId_ = 0;
};

}  // namespace MSDK
