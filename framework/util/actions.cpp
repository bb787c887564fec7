/*
 * Runs callbacks synchronously on the caller's thread.
 */
#include "framework/util/actions.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/stopwatch.h"

namespace Vandrel::C {

using namespace platform;

void CallCacheCleanAction(Action<>& refAction) {
  refAction();
  // Also drops anything the callback itself has put into the slot.
  refAction = nullptr;
}

std::int64_t Measure(std::string_view operation, const Action<>& action, bool printResult) {
  const Stopwatch stopwatch;
  action();
  // Read before logging, so the log call isn't counted.
  const std::int64_t milliseconds = stopwatch.ElapsedMilliseconds();
  if (printResult) Log::Message(Format("{0}: {1}", operation, milliseconds));
  return milliseconds;
}

void Catch(std::exception_ptr& exception, const Action<>& action, const Action<>& finallyAction) {
  try {
    action();
  } catch (...) {
    if (!exception) exception = std::current_exception();
  }
  // Runs outside the try, so its own exception reaches the caller.
  finallyAction();
}

}  // namespace Vandrel::C
