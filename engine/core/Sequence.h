#pragma once
// Timed sequences: C++20 coroutines that read top to bottom.
//
//   eng::Sequence PlayerController::Blink() {
//     for (int i = 0; i < 16; ++i) {
//       render->setEnabled(!render->enabled());
//       co_await eng::WaitForSeconds{0.06f};
//     }
//   }
//   ...
//   startSequence(Blink());
//
// A sequence belongs to the behaviour that started it: it runs its first
// part at once, inside startSequence, up to its first wait, and then
// resumes once per frame after the scheduled calls when its wait is over.
// It ends when it returns, when it is stopped, or when its object is
// deactivated or destroyed. Game-time waits freeze at time scale 0;
// real-time waits go on.
//
// A sequence may wait for another: `co_await Intro();` starts the inner
// sequence at once (for the same behaviour) and resumes the outer one in
// the frame the inner one ends; stopping the outer one stops the inner.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Engine;

/// Wait this many seconds of game time (scaled by the time scale).
struct WaitForSeconds {
  float seconds;
};
/// Wait this many seconds of real time (ignores the time scale).
struct WaitForSecondsRealtime {
  float seconds;
};
/// Wait until the next frame.
struct NextFrame {};
/// Wait until the condition holds; checked once per frame.
struct WaitUntil {
  std::function<bool()> condition;
};

class Sequence {
 public:
  enum class WaitKind { None, Frame, GameTime, RealTime, Condition, Inner };

  struct promise_type {
    Engine* engine = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    std::uint64_t inner = 0;  ///< the sequence awaited (WaitKind::Inner)

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct Awaiter {
      bool ready = false;  ///< goes on without suspending
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitForSeconds w);
    Awaiter await_transform(WaitForSecondsRealtime w);
    Awaiter await_transform(NextFrame);
    Awaiter await_transform(WaitUntil w);
    Awaiter await_transform(Sequence inner);
  };

  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  /// Gives up ownership of the coroutine (the engine takes it).
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

/// Identifies a started sequence, for stopping it.
using SequenceId = std::uint64_t;

}  // namespace eng
