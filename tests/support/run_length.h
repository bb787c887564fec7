// Endurance tests are short unless the environment asks for more; docs/testing.md lists the variables.
#pragma once

#include <cstdlib>

#include "platform/core/parse.h"

namespace test {

inline int RunLength(const char* variable, int shortForm) {
  const char* text = std::getenv(variable);
  return text ? platform::ParseInt(text) : shortForm;
}

}  // namespace test
