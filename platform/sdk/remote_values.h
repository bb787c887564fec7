// The cloud stand-in's remote values: one JSON object, fetched from the address in the service settings.
// A value is read from the activated object, and from the defaults when that lacks it or has the wrong type.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/task.h"

namespace platform::sdk::RemoteValues {

enum class FetchStatus { Success, Failure, Pending };
enum class FailureReason { Invalid, Throttled, Error };

struct FetchSettings {
  int fetchTimeoutMilliseconds = 60'000;
  // A successful fetch is reused for at least this long.
  int minimumFetchIntervalMilliseconds = 0;
};

struct FetchInfo {
  FetchStatus lastFetchStatus = FetchStatus::Pending;
  FailureReason lastFetchFailureReason = FailureReason::Invalid;
  DateTime throttledEndTime;
  DateTime fetchTime;  // Of the last success.
};

enum class TaskOutcome { Completed, Faulted, Canceled };

inline constexpr std::size_t kMaxBytes = 64 * 1024;

Task<> SetDefaults(Json defaults);
Task<> SetSettings(FetchSettings settings);

// Reads the address off the main thread, unless the last success is younger than `cacheExpiration`. With no
// address it succeeds with no values. A failure is logged. While another fetch runs, this one is canceled.
Task<TaskOutcome> Fetch(TimeSpan cacheExpiration);
// The last step of a fetch. Anything but a JSON object is the format error, and changes nothing.
void Receive(std::string_view answer);
const FetchInfo& Info();
// Puts the fetched values in force.
Task<> Activate();

// 0 and false for a key that has no default either.
std::int64_t GetInteger(std::string_view key);
bool GetBool(std::string_view key);

}  // namespace platform::sdk::RemoteValues
