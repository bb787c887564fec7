/*
 * Keeps the started tasks of a world in one list and resumes each when its wait is over. Start
 * binds a task to its cursor, lists it and runs it to its first wait. From then on ResumeRoutines,
 * called with a beat, asks the waits of that beat. Stopping marks a routine and frees its task,
 * but the list entry stays until the end of a ResumeRoutines pass, so loops by index are not
 * disturbed.
 */
#include "platform/scene/routine.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace platform {

struct detail::RoutineState {
  // A routine without an owner never loses one. Deactivation counts only where needsActive was
  // set, as StartRoutine does and StartAsync does not.
  bool HasLostOwner() const {
    if (owner.IsSet() && !owner.IsAlive()) return true;
    return needsActive && !needsActive->GetObject().IsActiveInHierarchy();
  }

  // A task that stops itself keeps its frame until it next waits.
  void Stop() {
    stopped = true;
    if (!executing) task = {};
  }

  // Runs the task to its next wait or its end. While executing is set, Stop only marks the
  // routine, as destroying a coroutine's frame while it runs is undefined; the last line then
  // frees it.
  void Resume() {
    executing = true;
    cursor.resume.resume();
    executing = false;
    if (task.IsDone()) {
      stopped = true;
      try {
        // Nobody awaits the outermost task, so its result is asked for here to bring out an
        // exception it ended with.
        task.await_resume();
      } catch (const CanceledError&) {
      } catch (...) {
        Log::CurrentException();
      }
    }
    if (stopped) Stop();
  }

  Task<> task;
  TaskCursor cursor;
  Handle owner;
  Ref<Component> needsActive;
  bool executing = false, stopped = false, paused = false;
};

namespace {

using detail::RoutineState;
using Routines = std::vector<std::shared_ptr<RoutineState>>;

RoutineHandle Start(Task<> task, Handle owner, Component* needsActive) {
  if (task.IsDone()) return {};
  const auto routine = std::make_shared<RoutineState>();
  routine->task = std::move(task);
  routine->task.Bind(routine->cursor);
  routine->owner = owner;
  routine->needsActive = needsActive;
  // Listed before it first runs, so that the task can already be found and stopped by its owner
  // during that run.
  PerWorld<Routines>().push_back(routine);
  routine->Resume();
  return RoutineHandle(routine);
}

// By index: the destructors of a stopped task's locals may start routines.
template <class Test>
void StopWhere(Test test) {
  const Routines& routines = PerWorld<Routines>();
  for (std::size_t i = 0; i < routines.size(); ++i) {
    if (!routines[i]->stopped && test(*routines[i])) routines[i]->Stop();
  }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto routine = state_.lock();
  return routine && !routine->stopped && !routine->HasLostOwner();
}

void RoutineHandle::Stop() const {
  if (const auto routine = state_.lock()) routine->Stop();
}

void RoutineHandle::SetPaused(bool paused) const {
  if (const auto routine = state_.lock()) routine->paused = paused;
}

RoutineHandle StartRoutine(Component& owner, Task<> task) {
  if (!owner.GetObject().IsActiveInHierarchy()) {
    throw InvalidOperationError("A routine can't start on the inactive object " + owner.Name() + ".");
  }
  return Start(std::move(task), owner.GetHandle(), &owner);
}

RoutineHandle StartAsync(Object& owner, Task<> task) {
  return Start(std::move(task), owner.GetHandle(), nullptr);
}
RoutineHandle StartAsync(Task<> task) { return Start(std::move(task), {}, nullptr); }

void StopAllRoutines(const Object& owner) {
  StopWhere([&](const RoutineState& each) { return each.owner == owner.GetHandle(); });
}

void StopRoutinesOfHiddenObjects() {
  StopWhere([](const RoutineState& each) { return each.HasLostOwner(); });
}

void StopEveryRoutine() {
  StopWhere([](const RoutineState&) { return true; });
}

void ResumeRoutines(Beat beat) {
  Routines& routines = PerWorld<Routines>();
  // The count is taken beforehand: routines started during this pass are not asked until the next
  // one.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& routine = *routines[i];
    if (routine.HasLostOwner()) routine.Stop();
    // This comes before IsOver, as asking a timed wait uses up its time.
    if (routine.stopped || routine.paused || routine.cursor.wait->GetBeat() != beat) continue;
    bool over = false;
    routine.executing = true;  // A condition may stop its own routine.
    const bool sound = Guarded([&] { over = routine.cursor.wait->IsOver(); });
    routine.executing = false;
    // A wait that throws ends its routine, since the task can't be resumed in a sensible state.
    if (!sound || routine.stopped) {
      routine.Stop();
    } else if (over) {
      routine.Resume();
    }
  }
  std::erase_if(routines, [](const auto& each) { return each->stopped; });
}

NextFrame::NextFrame() : frame_(Time::FrameCount()) {}
bool NextFrame::IsOver() { return Time::FrameCount() > frame_; }

bool WaitForSeconds::IsOver() {
  constexpr double kRounding = 1e-6;
  // In the frame where the wait was made, the first test fails and nothing is subtracted. With 1
  // second and frames of 0.25, left_ goes 0.75, 0.5, 0.25, 0, and the fourth later frame ends it.
  // The tolerance keeps a tiny rounding remainder from costing another frame.
  return NextFrame::IsOver() && !((left_ -= Elapsed()) > kRounding);
}

float WaitForSeconds::Elapsed() const { return Time::Delta(); }
float WaitForRealSeconds::Elapsed() const { return Time::UnscaledDelta(); }

bool WaitUntil::IsOver() {
  try {
    return condition_();
  } catch (...) {
    // Kept and reported as over, so that the task is resumed and await_resume throws inside it,
    // where it can be caught. Thrown from here, it would reach the frame loop and end the routine.
    error_ = std::current_exception();
    return true;
  }
}

void WaitUntil::await_resume() {
  if (error_) std::rethrow_exception(error_);
}

}  // namespace platform
