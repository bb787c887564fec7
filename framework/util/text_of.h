// The text form of a value of any type, for logs and messages.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/core/value_text.h"

namespace Vandrel {

// A type's own ToString where it has one; otherwise what the registry knows of it. Null is the empty text.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_same_v<T, platform::Value>) {
    return platform::ValueText(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return platform::ToText(value);
  } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
    return value ? value : "";
  } else if constexpr (platform::kIsRef<T> || std::is_pointer_v<T>) {
    return value ? TextOf(*value) : std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else if constexpr (std::is_base_of_v<platform::Object, T>) {
    return value.Name();
  } else {
    const std::shared_ptr<void> borrowed(std::shared_ptr<void>(), const_cast<T*>(&value));
    return platform::ValueText(platform::Value(platform::TypeOf<T>(), borrowed));
  }
}

}  // namespace Vandrel
