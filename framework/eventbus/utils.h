// Two small tests on types and references.
#pragma once

#include "platform/core/registry.h"

namespace Vandrel::EventBus::Utils {

template <class T>
bool Implements(const platform::Type& type) {
  return type.IsA(platform::TypeOf<T>());
}

// Whether nothing was ever assigned: a Ref to a destroyed object is not null.
template <class T>
bool IsNull([[maybe_unused]] const T& value) {
  if constexpr (platform::kIsRef<T>) {
    return !value.GetHandle().IsSet();
  } else if constexpr (
      requires { value == nullptr; } && !requires { value.c_str(); }) {
    return value == nullptr;
  } else {
    return false;
  }
}

}  // namespace Vandrel::EventBus::Utils
