/*
 * Sends each line of the log to an installed sink, or else to the terminal: messages to stdout,
 * the other two levels to stderr behind a prefix. The level functions all end in Write, which
 * shares one mutex with the two setters, so neither the switch nor the sink can change in the
 * middle of a line.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace platform::Log {
namespace {

// Recursive because the sink runs with the lock held: a sink that logs in turn on the same thread
// would deadlock on a plain mutex.
std::recursive_mutex mutex;
Sink sink;
bool enabled = true;

void Write(LogLevel level, std::string_view text, const char* prefix) {
  const std::lock_guard lock(mutex);
  if (!enabled) return;
  if (sink) return sink(level, text);
  std::FILE* stream = level == LogLevel::Message ? stdout : stderr;
  std::fprintf(stream, "%s%s\n", prefix, std::string(text).c_str());
  std::fflush(stream);
}

}  // namespace

void Message(std::string_view text) { Write(LogLevel::Message, text, ""); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text, "warning: "); }
void Error(std::string_view text) { Write(LogLevel::Error, text, "error: "); }

void CurrentException() { Error(CurrentExceptionText()); }

std::string CurrentExceptionText() {
  try {
    // Rethrows the exception being handled to find out its type. With none being handled, this
    // ends the program through std::terminate.
    throw;
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "An exception of an unknown kind was thrown.";
  }
}

void SetEnabled(bool isEnabled) {
  const std::lock_guard lock(mutex);
  enabled = isEnabled;
}

Sink SetSink(Sink newSink) {
  const std::lock_guard lock(mutex);
  return std::exchange(sink, std::move(newSink));
}

}  // namespace platform::Log
