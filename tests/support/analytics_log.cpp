/*
 * Reads the analytics file from the data folder incrementally: each call parses one JSON value per
 * line from the point where the previous one stopped. NewNames goes through NewEvents, so both
 * advance the same mark.
 */
#include "tests/support/analytics_log.h"

#include <sstream>
#include <utility>

#include "platform/core/file.h"
#include "platform/scene/application.h"

namespace test {

using namespace platform;

std::vector<Json> AnalyticsLog::NewEvents() {
  const std::string text = ReadFile(Application::DataFolder() + "/analytics.jsonl").value_or("");
  // The exchange returns the old mark while storing the new one: after a read of 120 bytes, a file
  // of 200 is parsed from byte 120.
  std::istringstream lines(text.substr(std::exchange(bytesRead_, text.size())));
  std::vector<Json> events;
  for (std::string line; std::getline(lines, line);) events.push_back(Json::Parse(line));
  return events;
}

std::vector<std::string> AnalyticsLog::NewNames() {
  std::vector<std::string> names;
  for (const Json& event : NewEvents()) names.push_back(event["name"].AsText());
  return names;
}

}  // namespace test
