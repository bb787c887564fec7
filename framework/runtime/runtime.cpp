/*
 * Drives the framework's recurring work from one engine component, the runner, which
 * AutoInitialize creates. In each update hook the runner ticks the listed systems, raises the
 * matching event and then runs the one-shot callbacks; two routines raise the events that follow a
 * fixed step and end a frame. The tick lists and counters belong to the current world, whereas the
 * queue for other threads is one global object that the runner opens, drains in OnStep and closes.
 */
#include "framework/runtime/runtime.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "framework/runtime/data.h"
#include "framework/runtime/my_input.h"
#include "framework/runtime/storage.h"
#include "platform/core/log.h"
#include "platform/core/numeric.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/scene/application.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/time.h"

namespace Vandrel::Runtime {

using namespace platform;

namespace {

// Holds bare pointers in the order of joining and owns none of them, so a system has to be removed
// before it dies. BaseMono does this whenever it is disabled.
template <class System, void (System::*kTick)()>
class TickList {
 public:
  explicit TickList(std::size_t room) { systems_.reserve(room); }

  // A system added twice is ticked twice in a pass, and each Remove takes off one entry.
  void Add(System* system) { systems_.push_back(system); }
  void Remove(System* system) {
    const auto first = std::ranges::find(systems_, system);
    if (first != systems_.end()) systems_.erase(first);
  }
  void Tick() const {
    // The size is read anew on each turn and an index survives a reallocation, so a system may add
    // others while it ticks; they get their first tick in the same pass.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
      if (System* system = systems_[i]) (system->*kTick)();
    }
  }

 private:
  std::vector<System*> systems_;
};

class GlobalComponent;

struct Hub {
  TickList<ITickSystem, &ITickSystem::OnTick> tickSystems{1024};
  TickList<IFixedTickSystem, &IFixedTickSystem::OnFixedTick> fixedTickSystems{512};
  TickList<ILateTickSystem, &ILateTickSystem::OnLateTick> lateTickSystems{256};
  // Null before the runner is created and after it is disabled.
  Ref<GlobalComponent> global;
  bool isRuntimeInitialized = false;
  int fixedFrameCount = 0;
};

Hub& TheHub() { return PerWorld<Hub>(); }

// The only part of the hub that other threads touch. They can't look at engine objects, so the runner
// opens and closes the queue instead.
class MainThreadQueue {
 public:
  void SetOpen(bool open) {
    const std::lock_guard lock(mutex_);
    open_ = open;
  }

  void Push(Action<> action) {
    const std::lock_guard lock(mutex_);
    // Tested under the lock, so nothing can slip in once SetOpen(false) has returned. What comes
    // while the queue is closed is dropped.
    if (!open_) return;
    toMainThreads.push_back(std::move(action));
    isToMainThreadQueueEmpty = false;
  }

  // Read without the lock, so a push that is just under way may be missed; its action then waits
  // for the next step.
  bool IsEmpty() const { return isToMainThreadQueueEmpty; }

  void MoveInto(std::vector<Action<>>& batch) {
    // Emptied before locking, so that whatever old actions captured is released outside the lock.
    batch.clear();
    const std::lock_guard lock(mutex_);
    // The two vectors trade buffers, which keeps the lock short and lets both reuse their storage.
    batch.swap(toMainThreads);
    isToMainThreadQueueEmpty = true;
  }

 private:
  std::mutex mutex_;
  std::vector<Action<>> toMainThreads;
  std::atomic<bool> isToMainThreadQueueEmpty = true;  // Spares an idle frame the lock.
  bool open_ = false;
};

MainThreadQueue queue;

void Take(Event<>& oneShots) {
  // The list is copied and cleared before the call, so a one-shot that adds another leaves it for
  // the next beat, and an error can't make the same ones run again.
  if (!oneShots) return;
  const Event<> taken = oneShots;
  oneShots.Clear();
  taken();
}

// The runner: the one component through which the engine drives the hub.
class GlobalComponent final : public Component {
 public:
  ~GlobalComponent() override {
    if (drainsQueue_) queue.MoveInto(_localToMainThreads);  // Nothing queued outlives its world.
  }

 private:
  void OnCreate() override {
    KeepAcrossScenes(GetObject());
    // A second runner leaves before it touches the hub or the queue.
    if (TheHub().global) return Destroy(this);
    TheHub().global = this;
    drainsQueue_ = true;
    queue.SetOpen(true);
  }

  void OnDisable() override {
    // A duplicate on its way out must not close the queue of the real runner.
    if (TheHub().global != this) return;
    TheHub().global = nullptr;
    queue.SetOpen(false);
  }

  void OnStart() override {
    StartRoutine(*this, Relay<WaitForFixedStep>([] {
      // Counted before the callbacks, so they already see the number of the step that has just
      // run.
      TheHub().fixedFrameCount = WrappingAdd(TheHub().fixedFrameCount, 1);
      waitForFixedUpdate();
      Take(waitForFixedUpdateOnceTime);
    }));
    StartRoutine(*this, Relay<WaitForEndOfFrame>([] {
      waitForEndOfFrame();
      Take(waitForEndOfFrameOnceTime);
    }));
  }

  void OnStep() override {
    TheHub().tickSystems.Tick();
    update();
    editorUpdate();
    Take(updateOnceTime);
    Take(editorUpdateOnceTime);
    if (queue.IsEmpty()) return;
    queue.MoveInto(_localToMainThreads);
    // Each action is moved out before it runs, so its captures are released right after it. An
    // action that queues another puts it in the other buffer, for the next step.
    for (Action<>& action : _localToMainThreads) std::exchange(action, nullptr)();
  }

  void OnFixedStep() override {
    TheHub().fixedTickSystems.Tick();
    fixedUpdate();
    Take(fixedUpdateOnceTime);
  }

  void OnLateStep() override {
    TheHub().lateTickSystems.Tick();
    lateUpdate();
    Take(lateUpdateOnceTime);
  }

  void OnFocusChanged(bool focused) override { onGameFocus(focused); }
  void OnPauseChanged(bool paused) override { onGamePause(paused); }
  void OnQuit() override { onGameQuit(); }

  // An error ends one beat, as it does in a hook, and not the loop.
  template <class Moment>
  static Task<> Relay(void (*beat)()) {
    for (Moment moment;;) {
      co_await moment;
      Guarded(beat);
    }
  }

  std::vector<Action<>> _localToMainThreads;
  // Set only on the component that became the runner, so the end of a duplicate leaves queued work
  // alone.
  bool drainsQueue_ = false;
};

Event<>& ChainOf(UpdateMode mode) {
  switch (mode) {
    case UpdateMode::Update: return update;
    case UpdateMode::LateUpdate: return lateUpdate;
    case UpdateMode::FixedUpdate: return fixedUpdate;
    case UpdateMode::WaitForFixedUpdate: return waitForFixedUpdate;
    case UpdateMode::WaitForEndOfFrame: return waitForEndOfFrame;
  }
  // Reached only by a number cast to UpdateMode from outside its range, such as 5.
  throw ArgumentOutOfRangeError("mode",
                                "There is no update mode " + std::to_string(static_cast<int>(mode)) + ".");
}

template <class... Args>
void MoveToEnd(Event<Args...>& chain, const Action<Args...>& callback) {
  // Removing first keeps a callback from being listed twice: adding A again to A, B gives B, A.
  chain -= callback;
  chain += callback;
}

}  // namespace

void Add(UpdateMode mode, const Action<>& callback) { ChainOf(mode) += callback; }
void Remove(UpdateMode mode, const Action<>& callback) { ChainOf(mode) -= callback; }

void AddTick(ITickSystem* tick) { TheHub().tickSystems.Add(tick); }
void AddFixedTick(IFixedTickSystem* tick) { TheHub().fixedTickSystems.Add(tick); }
void AddLateTick(ILateTickSystem* tick) { TheHub().lateTickSystems.Add(tick); }
void RemoveTick(ITickSystem* tick) { TheHub().tickSystems.Remove(tick); }
void RemoveFixedTick(IFixedTickSystem* tick) { TheHub().fixedTickSystems.Remove(tick); }
void RemoveLateTick(ILateTickSystem* tick) { TheHub().lateTickSystems.Remove(tick); }

void AddPauseCallback(const Action<bool>& callback) { MoveToEnd(onGamePause, callback); }
void AddFocusCallback(const Action<bool>& callback) { MoveToEnd(onGameFocus, callback); }
void AddQuitCallback(const Action<>& callback) { MoveToEnd(onGameQuit, callback); }
void RemovePauseCallback(const Action<bool>& callback) { onGamePause -= callback; }
void RemoveFocusCallback(const Action<bool>& callback) { onGameFocus -= callback; }
void RemoveQuitCallback(const Action<>& callback) { onGameQuit -= callback; }

float GetDeltaTime(TimeMode mode) { return mode == TimeMode::Normal ? Time::Delta() : Time::UnscaledDelta(); }
int FixedFrameCount() { return TheHub().fixedFrameCount; }
bool IsRuntimeInitialized() { return TheHub().isRuntimeInitialized; }

RoutineHandle RunCoroutine(Task<> routine) {
  GlobalComponent* runner = TheHub().global;
  // Without a runner nothing is started here, and the caller gets an empty handle.
  return runner ? StartRoutine(*runner, std::move(routine)) : RoutineHandle();
}

void EndCoroutine(const RoutineHandle& routine) { routine.Stop(); }

void RunOnMainThread(Action<> action) {
  // Refused on the calling thread, where the mistake was made, and not later in OnStep.
  if (!action.GetBody()) throw ArgumentNullError("action");
  queue.Push(std::move(action));
}

void EnableEngineDebugLog(bool isEnabled) { Log::SetEnabled(isEnabled); }

// The epoch stands for a date that was never stored; AutoInitialize relies on this to tell a first
// run.
DateTime GetAppInstallTimestamp() { return Storage::GetTime(APP_INSTALLATION_TIMESTAMP_PPKEY, UnixEpoch); }

void AutoInitialize() {
  if (IsRuntimeInitialized() || !Application::IsPlaying()) return;

  SceneObject& object = SceneObject::Create("Runtime");
  object.AddComponent<GlobalComponent>();
  // If this throws, the flag below stays false and the hub doesn't count as initialized.
  Data::Init();
  object.AddComponent<MyInput>();

  // Later starts find the stored date and keep it.
  if (GetAppInstallTimestamp() == UnixEpoch)
    Storage::SetTime(APP_INSTALLATION_TIMESTAMP_PPKEY, DateTime::Now());
  TheHub().isRuntimeInitialized = true;
  Log::Message("Runtime has been initialized!");
}

void RegisterHub() {
  RegisterEnum<UpdateMode>();
  RegisterEnum<TimeMode>();
  TypeOf<GlobalComponent>();  // Known to reflection, but not to assets.
  // Unlike the Hub, these events are not kept per world, so they have to be cleared along with it.
  ResetWithWorld(update, lateUpdate, fixedUpdate, waitForFixedUpdate, waitForEndOfFrame, editorUpdate,
                 updateOnceTime, lateUpdateOnceTime, fixedUpdateOnceTime, waitForFixedUpdateOnceTime,
                 waitForEndOfFrameOnceTime, editorUpdateOnceTime, onGamePause, onGameFocus, onGameQuit);
  AddStartupHook(Startup::AfterFirstScene, AutoInitialize);
}

}  // namespace Vandrel::Runtime
