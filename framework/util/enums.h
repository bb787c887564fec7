// Helpers for enumerations that the type registry knows.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/enum_text.h"
#include "platform/core/registry.h"

namespace Vandrel::C {
namespace detail {
std::int64_t NextEnumerator(const platform::Type& type, std::int64_t value);
}

// The member with the next larger number, read as unsigned, and the first after the last. A value that is
// no member, or no enumeration at all, stays as it is.
template <class T>
T GetNextEnum(T val) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(detail::NextEnumerator(platform::TypeOf<T>(), static_cast<std::int64_t>(val)));
  } else {
    return val;
  }
}

template <class T>
void ShiftEnum(T& val) {
  val = GetNextEnum(val);
}

// Case matters. Text that does not parse gives the default.
template <class T>
T ParseEnumType(std::string_view value) {
  return static_cast<T>(
      platform::TryParseEnum(platform::TypeOf<T>(), value, platform::LetterCase::Exact).value_or(0));
}

// The number, boxed as the enumeration's underlying type; null for anything that is no enumeration.
platform::Value ToEnumsNumericType(const platform::Value& e);

}  // namespace Vandrel::C
