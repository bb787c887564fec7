// The update hub: the engine's beats as callback chains and tick lists that need no component of one's own,
// and the way into the main thread from any other. It catches nothing, so an error ends its beat.
#pragma once

#include <utility>

#include "framework/runtime/modes.h"
#include "framework/runtime/tick_systems.h"
#include "platform/core/date_time.h"
#include "platform/core/delegate.h"
#include "platform/scene/routine.h"

namespace Vandrel::Runtime {

// Each beat runs its tick list, then its chain, then its one-shot chain, which is emptied first. The
// per-frame beat runs each editor chain after its namesake, and the main-thread queue last.
inline platform::Event<> update, lateUpdate, fixedUpdate, waitForFixedUpdate, waitForEndOfFrame, editorUpdate;
inline platform::Event<> updateOnceTime, lateUpdateOnceTime, fixedUpdateOnceTime, waitForFixedUpdateOnceTime,
    waitForEndOfFrameOnceTime, editorUpdateOnceTime;
inline platform::Event<bool> onGamePause, onGameFocus;
inline platform::Event<> onGameQuit;

void Add(UpdateMode mode, const platform::Action<>& callback);
void Remove(UpdateMode mode, const platform::Action<>& callback);

// The lists are walked by index: an entry added meanwhile is reached in the same walk, and one that removes
// itself makes the next one miss it. An entry must be removed before it is freed.
void AddTick(ITickSystem* tick);
void AddFixedTick(IFixedTickSystem* tick);
void AddLateTick(ILateTickSystem* tick);
void RemoveTick(ITickSystem* tick);
void RemoveFixedTick(IFixedTickSystem* tick);
void RemoveLateTick(ILateTickSystem* tick);

// Adding a callback that is already there moves it to the end.
void AddPauseCallback(const platform::Action<bool>& callback);
void AddFocusCallback(const platform::Action<bool>& callback);
void AddQuitCallback(const platform::Action<>& callback);
void RemovePauseCallback(const platform::Action<bool>& callback);
void RemoveFocusCallback(const platform::Action<bool>& callback);
void RemoveQuitCallback(const platform::Action<>& callback);

float GetDeltaTime(TimeMode mode);
int FixedFrameCount();  // Physics steps since the runner started.
bool IsRuntimeInitialized();

// Runs a routine on the hub's runner. Without a runner nothing starts, and the handle is empty.
platform::RoutineHandle RunCoroutine(platform::Task<> routine);
void EndCoroutine(const platform::RoutineHandle& routine);

// From any thread: queues `action` for the next per-frame beat. Dropped while there is no runner.
void RunOnMainThread(platform::Action<> action);

// A callback that any thread may call. It queues `action` with copies of its arguments.
template <class... Args>
platform::Action<Args...> ToMainThread(platform::Action<Args...> action) {
  static const platform::Action<Args...> nothing = [](Args...) {};
  if (!action.GetBody()) return nothing;
  return [action](Args... args) { RunOnMainThread([action, args...]() mutable { action(args...); }); };
}
inline platform::Action<> ToMainThread(platform::Action<> action) {
  return ToMainThread<>(std::move(action));
}

void EnableEngineDebugLog(bool isEnabled);

inline constexpr char APP_INSTALLATION_TIMESTAMP_PPKEY[] = "APP_INSTALLATION_TIMESTAMP";
inline const platform::DateTime UnixEpoch = platform::DateTime::UnixEpoch();
// The local time of the first launch, or UnixEpoch when none is stored.
platform::DateTime GetAppInstallTimestamp();

// The start-up hook that runs after the first scene has loaded. It makes the runner.
void AutoInitialize();

// Installs the start-up hook, and has the chains emptied whenever a world ends.
void RegisterHub();

}  // namespace Vandrel::Runtime
