// The three-level log. Any thread may write to it.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/delegate.h"

namespace platform {

enum class LogLevel { Message, Warning, Error };

namespace Log {

void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// Inside a catch block: logs the exception being handled as an error.
void CurrentException();
// Inside a catch block: the message of the exception being handled.
std::string CurrentExceptionText();

// While it is off, every line is dropped.
void SetEnabled(bool isEnabled);

using Sink = Action<LogLevel, std::string_view>;
// Sends the lines to `sink` (to the terminal when it is empty) and returns the previous one.
Sink SetSink(Sink sink);

}  // namespace Log

// Runs `work`. An exception that leaves it is logged and gives false.
template <class Work>
bool Guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Log::CurrentException();
    return false;
  }
}

}  // namespace platform
