// Calling a caller's function, whatever its kind, without allocating.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/error.h"

namespace Vandrel {

// function(arguments...), or the null-reference error for a null pointer, as an empty Delegate gives.
template <class Function, class... Arguments>
decltype(auto) CheckedCall(const Function& function, const Arguments&... arguments) {
  if constexpr (std::is_pointer_v<Function> || std::is_member_pointer_v<Function>) {
    if (!function) platform::ThrowNullReference();
  }
  return std::invoke(function, arguments...);
}

}  // namespace Vandrel
