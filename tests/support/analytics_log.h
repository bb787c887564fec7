// Reads the world's analytics.jsonl.
#pragma once

#include <string>
#include <vector>

#include "platform/core/json.h"

namespace test {

class AnalyticsLog {
 public:
  // Each gives what has been written since either was last called.
  std::vector<platform::Json> NewEvents();
  std::vector<std::string> NewNames();

 private:
  std::size_t bytesRead_ = 0;
};

}  // namespace test
