// Where the analytics stand-ins put their events: analytics.jsonl in the data folder, one JSON object a line.
// Nothing leaves the machine.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace platform::sdk {

// A journal of this size becomes analytics.previous.jsonl, in place of the one before, and a new one begins.
inline constexpr std::uintmax_t kMaxJournalBytes = 512 * 1024;

// Writes `name`, `kind`, the UTC `time` and then `details`. An event that cannot be written is dropped, with
// the run's warning that it plays without saving.
void RecordEvent(std::string_view name, std::string_view kind, const std::vector<Json::Member>& details = {});

}  // namespace platform::sdk
