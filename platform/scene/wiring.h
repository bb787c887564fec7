// Handlers that a file ties to an event by name. Unlike those added by code, they are copied with their
// object.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/registry.h"

namespace platform {

struct Wire {
  Ref<Object> target;
  const MethodInfo* method = nullptr;
  // Without any, the method gets as many of the event's own arguments as it takes.
  std::optional<std::vector<Value>> arguments;
};

void Connect(Instance event, const Wire& wire);
std::vector<Wire> WiresOf(Instance event);

}  // namespace platform
