#pragma once
// Wait: runs a callback once after some seconds of game time.
#include <functional>
#include <string_view>

#include "game/core/Singleton.h"

class Wait : public Singleton<Wait> {
 public:
  static constexpr std::string_view kTypeName = "Wait";

  /// Runs `callback` after `waitTime` game seconds; an empty callback is skipped.
  void WaitTime(std::function<void()> callback, float waitTime) {
    if (!callback) return;
    startSequence(Run(std::move(callback), waitTime));
  }

 private:
  eng::Sequence Run(std::function<void()> callback, float waitTime) {
    co_await eng::WaitForSeconds{waitTime};
    callback();
  }
};
