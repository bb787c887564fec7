// Running tasks on the frame loop, and what they can wait for.
//
//   Task<> Hud::Blink() { co_await WaitForSeconds(1); ... }
//   StartRoutine(*this, Blink());
//
// A started task runs at once up to its first wait. An exception that leaves it is logged, except a
// cancellation. A task never goes on after its owner's end, so a member task may use `this`.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/delegate.h"
#include "platform/core/task.h"

namespace platform {

class Component;

namespace detail {
struct RoutineState;
}

// A started task. Dropping the handle leaves it running; an empty or finished one ignores every call.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop() const;
  // While paused its wait is not looked at, so timed waits stand still.
  void SetPaused(bool paused) const;

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

// Ends when the owner is destroyed or its object deactivated. On an inactive object: the invalid-operation
// error.
RoutineHandle StartRoutine(Component& owner, Task<> task);
// Ends only when the owner is destroyed.
RoutineHandle StartAsync(Object& owner, Task<> task);
// Ends with the world.
RoutineHandle StartAsync(Task<> task);
void StopAllRoutines(const Object& owner);

class NextFrame : public Wait {
 public:
  NextFrame();
  bool IsOver() override;

 private:
  std::int64_t frame_;
};

// Game time; never shorter than one frame.
class WaitForSeconds : public NextFrame {
 public:
  explicit WaitForSeconds(double seconds) : left_(seconds) {}
  bool IsOver() override;

 protected:
  virtual float Elapsed() const;

 private:
  double left_;
};

// Ignores the time scale.
class WaitForRealSeconds : public WaitForSeconds {
 public:
  using WaitForSeconds::WaitForSeconds;

 protected:
  float Elapsed() const override;
};

// Asked once a frame; no pause when it already holds. An exception from the condition is thrown in the task.
class WaitUntil : public Wait {
 public:
  explicit WaitUntil(Delegate<bool()> condition) : condition_(std::move(condition)) {}
  bool IsOver() override;
  bool await_ready() { return IsOver(); }
  void await_resume();

 private:
  Delegate<bool()> condition_;
  std::exception_ptr error_;
};

// Until just after the next physics step.
struct WaitForFixedStep : Wait {
  WaitForFixedStep() : Wait(Beat::AfterPhysics) {}
  bool IsOver() override { return true; }
};

struct WaitForEndOfFrame : Wait {
  WaitForEndOfFrame() : Wait(Beat::EndOfFrame) {}
  bool IsOver() override { return true; }
};

// For the frame loop, the scene graph and the world.
void ResumeRoutines(Beat beat);
void StopRoutinesOfHiddenObjects();
void StopEveryRoutine();

}  // namespace platform
