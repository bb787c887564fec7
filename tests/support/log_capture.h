#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace test {

// Collects the log's lines, in place of printing them, until the end of the scope.
class LogCapture {
 public:
  LogCapture() : previous_(platform::Log::SetSink({this, &LogCapture::Add})) {}
  ~LogCapture() { platform::Log::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> messages;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  void Add(platform::LogLevel level, std::string_view text) {
    using enum platform::LogLevel;
    (level == Error ? errors : level == Warning ? warnings : messages).emplace_back(text);
  }

  platform::Log::Sink previous_;
};

}  // namespace test
