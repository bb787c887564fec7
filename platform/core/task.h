// The one coroutine type, for resumable routines and asynchronous waits alike. A task does nothing until it
// is awaited by another task or started (scene/routine.h). Take parameters by value, and don't make a task of
// a capturing lambda: the captures die with the lambda.
//
// g++ 12 destroys the captures of a lambda twice when it is written inside a co_await expression. Unless
// they are all trivial (`this`, Ref, numbers, references), name the lambda in a statement of its own.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace platform {

// The moments of a frame at which a waiting task can go on.
enum class Beat { Frame, AfterPhysics, EndOfFrame };

class Wait;

// Where a started task stands: the innermost task it is in, and what that waits for.
struct TaskCursor {
  std::coroutine_handle<> resume;
  Wait* wait = nullptr;
};

// The base of everything a task can wait for. Its runner asks IsOver once at each of the wait's beats.
// Override await_ready to let a task pass without a pause, and await_resume to give it a result.
class Wait {
 public:
  explicit Wait(Beat beat = Beat::Frame) : beat_(beat) {}
  virtual ~Wait() = default;

  virtual bool IsOver() = 0;
  Beat GetBeat() const { return beat_; }

  bool await_ready() { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> task) {
    *task.promise().cursor = {task, this};
  }
  void await_resume() {}

 private:
  Beat beat_;
};

namespace detail {

struct TaskPromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) noexcept {
      return task.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  TaskCursor* cursor = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskPromise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool IsDone() const { return !handle_ || handle_.done(); }

  // For a runner: points `cursor` at the task's first statement.
  void Bind(TaskCursor& cursor) {
    handle_.promise().cursor = &cursor;
    cursor = {handle_, nullptr};
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    handle_.promise().cursor = caller.promise().cursor;
    handle_.promise().caller = caller;
    return handle_;
  }
  // The finished task's result, or the exception that ended it.
  T await_resume() {
    if constexpr (std::is_void_v<T>) {
      if (!handle_) return;
    }
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.promise().Take();
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace platform
