/*
 * Keeps three JSON objects for each world: the defaults, the last fetched one and the active one.
 * Fetch reads a text from the network or a file and Receive parses it, but the getters see the
 * result only after Activate copies it over. The readers report trouble by throwing, and Fetch
 * turns that into a status, a reason and an outcome. Waits yield a frame at a time, so a slow
 * answer doesn't hold up the game.
 */
#include "platform/sdk/remote_values.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/core/text.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/scene/application.h"
#include "platform/scene/routine.h"
#include "platform/sdk/service_settings.h"

namespace platform::sdk::RemoteValues {
namespace {

namespace fs = std::filesystem;

constexpr int kTooManyRequests = 429;
constexpr double kThrottleSeconds = 60;

struct State {
  FetchSettings settings;
  FetchInfo info;
  Json defaults, fetched, active;
  std::weak_ptr<void> runningFetch;  // Held by the task, so it also lapses when that is stopped.
};

// A type of its own, so that Fetch can tell it from other failed downloads and note when the
// throttling ends.
class ThrottledError : public Exception {
 public:
  ThrottledError() : Exception("the server asks for fewer requests") {}
};

// The arguments are taken by value because a coroutine can outlive the call that starts it: a
// reference could dangle after the first wait.
Task<std::string> Download(std::string url, FetchSettings settings) {
  if (InternetReachability() == Reachability::NotReachable) throw IoError("there is no network");
  // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5, not 1.
  const HttpRequest request(url, {settings.fetchTimeoutMilliseconds / 1000.0, kMaxBytes});
  while (!request.IsDone()) co_await NextFrame();
  const HttpResponse& response = request.Response();
  // Tested before the result, or a throttled answer that doesn't count as a success would be
  // reported as a plain I/O error.
  if (response.status == kTooManyRequests) throw ThrottledError();
  if (response.result != HttpResult::Success) throw IoError(response.error);
  co_return response.body;
}

// Asking for the size first also turns away pipes and devices, which might never end.
std::string ReadSmallFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kMaxBytes)
    throw IoError(file.string() + ": " + (error ? error.message() : "too large"));
  return ReadFile(file).value_or("");
}

// The future from std::async waits for its thread when destroyed, so stopping this task early
// still waits for the read to end.
Task<std::string> ReadLocal(fs::path file) {
  std::future<std::string> text = std::async(std::launch::async, ReadSmallFile, file);
  while (text.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
  // Rethrows here what ReadSmallFile threw on its thread, so that it reaches the handlers in
  // Fetch.
  co_return text.get();
}

Task<std::string> Read(std::string address, FetchSettings settings) {
  if (address.starts_with("http://") || address.starts_with("https://")) return Download(address, settings);
  constexpr std::string_view kFileScheme = "file://";
  if (address.starts_with(kFileScheme)) address.erase(0, kFileScheme.size());
  return ReadLocal(fs::path(Application::DataFolder()) / address);
}

// The longer of the two spans counts: an expiration of 0 with a minimum of 5000 ms keeps values
// for 5 seconds. With both at 0 nothing is fresh. A negative age, after the clock was set back,
// also calls for a new fetch.
bool IsFresh(const State& state, TimeSpan cacheExpiration) {
  const double age = (DateTime::Now() - state.info.fetchTime).TotalSeconds();
  return state.info.lastFetchStatus == FetchStatus::Success && age >= 0 &&
         age < std::max(cacheExpiration.TotalSeconds(),
                        state.settings.minimumFetchIntervalMilliseconds / 1000.0);
}

// Leaves fetchTime and the fetched object alone, so the last good values can still be activated.
TaskOutcome Fail(FetchInfo& info, FailureReason reason, const Exception& error) {
  Log::Warning("The remote values were not fetched: " + Escape(error.Message()));
  info.lastFetchStatus = FetchStatus::Failure;
  info.lastFetchFailureReason = reason;
  return TaskOutcome::Faulted;
}

// Null when there is no value of that kind.
const Json* Find(std::string_view key, Json::Kind kind) {
  // The result points into the state, so it holds only until Activate or SetDefaults replaces that
  // object. With "3" active and 3 as the default, asking for an integer warns and finds the
  // default.
  const State& state = PerWorld<State>();
  for (const Json* values : {&state.active, &state.defaults}) {
    const Json* value = values->Find(key);
    if (value && value->GetKind() == kind) return value;
    if (value)
      Log::Warning("The remote value \"" + std::string(key) + "\" is of the wrong type and is ignored");
  }
  return nullptr;
}

}  // namespace

Task<> SetDefaults(Json defaults) {
  PerWorld<State>().defaults = std::move(defaults);
  co_await NextFrame();
}

// A download under way keeps its old timeout, since it has its own copy of the settings.
Task<> SetSettings(FetchSettings settings) {
  PerWorld<State>().settings = settings;
  co_await NextFrame();
}

void Receive(std::string_view answer) {
  Json values = Json::Parse(answer);
  if (!values.IsObject()) throw FormatError("they are not a JSON object");
  PerWorld<State>().fetched = std::move(values);
}

Task<TaskOutcome> Fetch(TimeSpan cacheExpiration) {
  State& state = PerWorld<State>();
  if (!state.runningFetch.expired()) co_return TaskOutcome::Canceled;
  if (IsFresh(state, cacheExpiration)) co_return TaskOutcome::Completed;
  // Only the lifetime of this object matters, not its value. There is no wait between the check
  // above and the next line, so two fetches can't both get past it.
  const auto running = std::make_shared<bool>();
  state.runningFetch = running;
  // If the task is stopped while reading, this status stays, and IsFresh then lets the next call
  // fetch again.
  state.info.lastFetchStatus = FetchStatus::Pending;
  try {
    const std::string address = Services().remoteConfigAddress;
    std::string text = "{}";
    if (!address.empty()) text = co_await Read(address, state.settings);
    Receive(text);
  } catch (const ThrottledError& error) {
    state.info.throttledEndTime = DateTime::Now().AddSeconds(kThrottleSeconds);
    co_return Fail(state.info, FailureReason::Throttled, error);
  } catch (const FormatError& error) {
    co_return Fail(state.info, FailureReason::Invalid, error);
  } catch (const IoError& error) {
    co_return Fail(state.info, FailureReason::Error, error);
  }
  state.info.lastFetchStatus = FetchStatus::Success;
  // Taken after the answer has been accepted, so the time spent waiting for it doesn't count
  // towards its age.
  state.info.fetchTime = DateTime::Now();
  co_return TaskOutcome::Completed;
}

const FetchInfo& Info() { return PerWorld<State>().info; }

// Copies rather than moves, so activating twice without a new fetch gives the same values.
Task<> Activate() {
  PerWorld<State>().active = PerWorld<State>().fetched;
  co_await NextFrame();
}

std::int64_t GetInteger(std::string_view key) {
  const Json* value = Find(key, Json::Kind::Integer);
  return value ? value->AsInteger() : 0;
}

bool GetBool(std::string_view key) {
  const Json* value = Find(key, Json::Kind::Bool);
  return value && value->AsBool();
}

}  // namespace platform::sdk::RemoteValues
