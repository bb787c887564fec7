// The stand-in for a cloud service: its start-up check, crash reports and analytics events. Both of the last
// go to the event journal. Remote values are in remote_values.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/task.h"

namespace platform::sdk::Cloud {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
std::string ToString(DependencyStatus status);

Task<DependencyStatus> CheckAndFixDependencies();
// What the check will find; it is Available unless a test says otherwise.
void ScriptDependencyStatus(DependencyStatus status);

// Whether an exception that nothing catches, and that so ends the process, is recorded as "fatal_exception".
void ReportUncaughtExceptionsAsFatal(bool report);

void LogEvent(std::string_view name, std::vector<Json::Member> parameters);

}  // namespace platform::sdk::Cloud
