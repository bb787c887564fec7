/*
 * Answers a start-up check with a scripted status, journals events, and can journal an uncaught
 * exception before the process ends. The per-world State keeps the terminate handler that was
 * replaced; a non-null one also means that reporting is on.
 */
#include "platform/sdk/cloud.h"

#include <exception>
#include <thread>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/per_world.h"
#include "platform/scene/routine.h"
#include "platform/sdk/event_journal.h"

namespace platform::sdk::Cloud {
namespace {

struct State {
  // The handler belongs to the whole process but reads per-world state, so it must not outlast the
  // world.
  ~State() {
    if (replacedHandler) std::set_terminate(replacedHandler);
  }

  DependencyStatus status = DependencyStatus::Available;
  std::terminate_handler replacedHandler = nullptr;
  std::thread::id mainThread = std::this_thread::get_id();
};

void RecordAndTerminate() {
  const State& state = PerWorld<State>();
  // Restored first, so that the std::terminate below reaches the earlier handler instead of this
  // one again.
  std::set_terminate(state.replacedHandler);
  // The journal belongs to the main thread.
  if (std::current_exception() && std::this_thread::get_id() == state.mainThread) {
    RecordEvent("fatal_exception", "crash");
  }
  std::terminate();
}

}  // namespace

std::string ToString(DependencyStatus status) {
  constexpr const char* kNames[] = {"Available", "UnavailableDisabled", "UnavailableOther"};
  return At(kNames, static_cast<int>(status));
}

Task<DependencyStatus> CheckAndFixDependencies() {
  co_await NextFrame();
  co_return PerWorld<State>().status;
}

void ScriptDependencyStatus(DependencyStatus status) { PerWorld<State>().status = status; }

void ReportUncaughtExceptionsAsFatal(bool report) {
  std::terminate_handler& replaced = PerWorld<State>().replacedHandler;
  // A repeated true must not save RecordAndTerminate as its own predecessor, or it would call
  // itself endlessly.
  if (report && !replaced) replaced = std::set_terminate(&RecordAndTerminate);
  if (!report && replaced) std::set_terminate(std::exchange(replaced, nullptr));
}

void LogEvent(std::string_view name, std::vector<Json::Member> parameters) {
  RecordEvent(name, "cloud", {{"parameters", Json::Object(std::move(parameters))}});
}

}  // namespace platform::sdk::Cloud
