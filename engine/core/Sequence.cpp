/*
 * Turns each co_await into a wait noted in the promise: its kind, and the clock time, condition or
 * inner sequence that ends it. The coroutine suspends before its body runs, so `engine` must be
 * set before the first resume.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Engine.h"

namespace eng {

using Promise = Sequence::promise_type;

Promise::Awaiter Promise::await_transform(WaitForSeconds w) {
  wait = WaitKind::GameTime;
  until = engine->time().time + w.seconds;
  return {};
}

Promise::Awaiter Promise::await_transform(WaitForSecondsRealtime w) {
  wait = WaitKind::RealTime;
  until = engine->time().realtimeSinceStartup + w.seconds;
  return {};
}

Promise::Awaiter Promise::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  return {};
}

Promise::Awaiter Promise::await_transform(WaitUntil w) {
  wait = WaitKind::Condition;
  condition = std::move(w.condition);
  return {};
}

Promise::Awaiter Promise::await_transform(Sequence innerSequence) {
  inner = engine->startInnerSequence(std::move(innerSequence));
  // Ready means no suspension, so `wait` is left as it was.
  if (inner == 0) return {true};  // it ended before its first wait
  wait = WaitKind::Inner;
  return {};
}

}  // namespace eng
