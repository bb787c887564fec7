// Ways to run a callback: once, timed, or with its error kept for later.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/core/delegate.h"

namespace Vandrel::C {

// Calls it, then empties the slot. A callback that throws stays.
void CallCacheCleanAction(platform::Action<>& refAction);

// Whole milliseconds of real time; logged as "<operation>: <milliseconds>" when asked.
std::int64_t Measure(std::string_view operation, const platform::Action<>& action, bool printResult = true);

// Keeps the error of `action` in the slot, unless the slot already holds one. `finallyAction` always runs.
void Catch(std::exception_ptr& exception, const platform::Action<>& action,
           const platform::Action<>& finallyAction = {});

}  // namespace Vandrel::C
