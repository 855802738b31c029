#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/clock.h"

namespace bd {

// A waiting routine: a coroutine that suspends until a delay has passed or an awaited result is
// ready, and is resumed by its scene on the main thread during the frame.
class Routine {
 public:
  struct promise_type {
    std::function<bool()> readyWhen;  // empty: resume on the next frame
    const Clock* clock = nullptr;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  bool ready() const {
    const auto& wait = handle_.promise().readyWhen;
    return !wait || wait();
  }
  void bind(const Clock& clock) { handle_.promise().clock = &clock; }
  void resume() {
    handle_.promise().readyWhen = nullptr;
    handle_.resume();
  }
  std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }

 private:
  void reset() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  Handle handle_;
};

// `co_await WaitSeconds{2}`: resumes once two seconds of game time have passed.
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    auto& promise = handle.promise();
    const Clock* clock = promise.clock;
    const double due = clock->time + seconds;
    promise.readyWhen = [clock, due] { return clock->time >= due; };
  }
  void await_resume() const noexcept {}
};

// `co_await WaitRealSeconds{1}`: as WaitSeconds, in unscaled time.
struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    auto& promise = handle.promise();
    const Clock* clock = promise.clock;
    const double due = clock->unscaledTime + seconds;
    promise.readyWhen = [clock, due] { return clock->unscaledTime >= due; };
  }
  void await_resume() const noexcept {}
};

// `co_await NextFrame{}`: resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle /*handle*/) const noexcept {}
  void await_resume() const noexcept {}
};

// A result that arrives later, for example a web answer. The producer fills `value`; a routine
// that awaits it resumes in the first frame after it is there.
template <class T>
struct Pending {
  std::optional<T> value;
  bool ready() const { return value.has_value(); }
};

// `co_await Await<T>{pending}` resumes in the first frame after the value is there. The routine
// keeps the Pending alive itself (in a local or a parameter): awaiters stay trivially
// destructible, because GCC 12 may destroy a temporary awaiter twice.
template <class T>
class Await {
 public:
  explicit Await(const std::shared_ptr<Pending<T>>& pending) : pending_(pending.get()) {}
  explicit Await(Pending<T>& pending) : pending_(&pending) {}

  bool await_ready() const noexcept { return pending_->ready(); }
  void await_suspend(Routine::Handle handle) const {
    const Pending<T>* watched = pending_;
    handle.promise().readyWhen = [watched] { return watched->ready(); };
  }
  T await_resume() const { return std::move(*pending_->value); }

 private:
  Pending<T>* pending_;
};

}  // namespace bd
