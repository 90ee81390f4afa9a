#pragma once
// Lifetimes and handles: references that can tell a destroyed object.
//
// Every scene object and component owns a Lifetime. A Handle<T> remembers
// the pointer and watches the lifetime; once the thing is destroyed the
// handle reads as empty instead of dangling. The game keeps Handles where a
// reference may outlive its target (the state record's live player, a
// block's item, an enemy's target).
#include <memory>

namespace eng {

// The token handles watch is made only when the first handle is taken:
// most objects and components are never watched, and a level of tens of
// thousands is then built and torn down without an allocation for each.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<char> watch() const {
    if (alive_ && !token_) token_ = std::make_shared<char>(0);
    return token_;
  }
  bool alive() const { return alive_; }
  /// Ends the lifetime: every handle watching it reads as empty from now on.
  void end() {
    alive_ = false;
    token_.reset();
  }

 private:
  mutable std::shared_ptr<char> token_;
  bool alive_ = true;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty handle from nullptr reads naturally
  Handle(T* p) : ptr_(p) {   // NOLINT: pointers convert freely
    if (p) life_ = p->lifetime().watch();
  }
  Handle(T& p) : Handle(&p) {}  // NOLINT
  template <class U>
  Handle(const Handle<U>& o) : ptr_(o.raw()), life_(o.watch()) {}  // NOLINT: upcasts

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Handle(); }

  T* raw() const { return ptr_; }
  std::weak_ptr<char> watch() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace eng
